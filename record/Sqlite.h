// A thin layer over SQLite's C API for the record. A failure becomes an SqlFailure carrying
// SQLite's code and the system's errno; a statement takes every value as a bound parameter.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct SqlFailure : std::runtime_error {
  SqlFailure(int code, int systemError, const std::string& what)
      : std::runtime_error(what), code(code), systemError(systemError) {}
  int code;         // SQLite's extended result code
  int systemError;  // errno of the system call that failed, 0 when none did
  int Primary() const { return code & 0xff; }
};

// One connection. Opening never creates the file: the record makes it itself, owner-only.
class Database {
 public:
  Database() = default;
  Database(const std::string& path, int flags);  // SQLITE_OPEN_* flags; throws SqlFailure
  ~Database();
  Database(Database&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }
  Database& operator=(Database&& other) noexcept;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  sqlite3* Handle() const { return db_; }
  explicit operator bool() const { return db_ != nullptr; }
  // Runs statements that hold no values (schema, pragmas without arguments).
  void Exec(const char* sql);
  // The first column of the first row of a statement without values: a pragma's answer.
  std::string Text(const char* sql);
  std::int64_t Int(const char* sql);
  // Throws the connection's last failure, which rc is.
  [[noreturn]] void Fail(int rc) const;

 private:
  sqlite3* db_ = nullptr;
};

class Statement {
 public:
  Statement(const Database& db, const char* sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1, as SQLite's do.
  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, std::string_view text);
  Statement& BindNull(int index);
  // Text, or NULL when empty.
  Statement& BindTextOrNull(int index, std::string_view text);
  // A value, or NULL when negative.
  Statement& BindIntOrNull(int index, std::int64_t value);

  bool Step();  // true when a row is ready
  void Run();   // steps to the end
  void Reset();

  std::int64_t Int(int column) const;
  std::string Text(int column) const;  // "" for NULL
  bool IsNull(int column) const;

 private:
  const Database& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// BEGIN IMMEDIATE: the write lock is taken at the start, so a busy file is met here, within the
// busy timeout, and never half-way through. Rolled back unless committed.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();

 private:
  Database& db_;
  bool open_ = true;
};
