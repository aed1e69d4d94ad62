/*
 * Wraps SQLite's connection, statement and transaction handles so that each is released in its
 * destructor. Every result other than the expected one goes through Database::Fail, which throws
 * an SqlFailure with the connection's extended code, errno and message. A Statement or Transaction
 * keeps a reference to its Database and works on its handle, so the Database must outlive both. A
 * Transaction begins at construction and is rolled back by its destructor unless Commit went
 * through.
 */
#include "record/Sqlite.h"

Database::Database(const std::string& path, int flags) {
  // sqlite3_open_v2 can hand back a handle even when it fails, so the details are read from that
  // handle before it is closed; with no handle, only rc's own text is left.
  const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    const int code = db_ ? sqlite3_extended_errcode(db_) : rc;
    const int system = db_ ? sqlite3_system_errno(db_) : 0;
    const std::string what = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw SqlFailure(code, system, what);
  }
  // From here on the rc that each call returns is the extended code too, matching what Fail
  // reports; SqlFailure::Primary masks it back down to the primary code.
  sqlite3_extended_result_codes(db_, 1);
}

Database::~Database() { sqlite3_close_v2(db_); }

Database& Database::operator=(Database&& other) noexcept {
  if (this != &other) {
    sqlite3_close_v2(db_);
    db_ = other.db_;
    other.db_ = nullptr;
  }
  return *this;
}

void Database::Fail(int rc) const {
  // A default-constructed or moved-from Database has no handle to ask for details.
  if (!db_) throw SqlFailure(rc, 0, sqlite3_errstr(rc));
  throw SqlFailure(sqlite3_extended_errcode(db_), sqlite3_system_errno(db_), sqlite3_errmsg(db_));
}

void Database::Exec(const char* sql) {
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) Fail(rc);
}

std::string Database::Text(const char* sql) {
  Statement statement(*this, sql);
  return statement.Step() ? statement.Text(0) : std::string();
}

std::int64_t Database::Int(const char* sql) {
  Statement statement(*this, sql);
  return statement.Step() ? statement.Int(0) : 0;
}

Statement::Statement(const Database& db, const char* sql) : db_(db) {
  const int rc = sqlite3_prepare_v2(db.Handle(), sql, -1, &stmt_, nullptr);
  if (rc != SQLITE_OK) db.Fail(rc);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::Bind(int index, std::int64_t value) {
  const int rc = sqlite3_bind_int64(stmt_, index, value);
  if (rc != SQLITE_OK) db_.Fail(rc);
  return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
  const int rc =
      sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (rc != SQLITE_OK) db_.Fail(rc);
  return *this;
}

Statement& Statement::BindNull(int index) {
  const int rc = sqlite3_bind_null(stmt_, index);
  if (rc != SQLITE_OK) db_.Fail(rc);
  return *this;
}

Statement& Statement::BindTextOrNull(int index, std::string_view text) {
  return text.empty() ? BindNull(index) : Bind(index, text);
}

Statement& Statement::BindIntOrNull(int index, std::int64_t value) {
  return value < 0 ? BindNull(index) : Bind(index, value);
}

bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Fail is [[noreturn]], so control never reaches the end of this bool function.
  db_.Fail(rc);
}

void Statement::Run() {
  while (Step()) {
  }
}

void Statement::Reset() {
  // sqlite3_reset alone would keep the last bindings; clearing them means a parameter left unbound
  // on the next use is NULL, not the previous row's value.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Statement::Text(int column) const {
  const auto* text = sqlite3_column_text(stmt_, column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

bool Statement::IsNull(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

Transaction::Transaction(Database& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  // A failed statement or commit may have ended the transaction already.
  if (open_ && !sqlite3_get_autocommit(db_.Handle()))
    sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
  // If COMMIT throws, for instance on a busy file, open_ stays true and the destructor rolls back
  // whatever transaction is still open.
  db_.Exec("COMMIT");
  open_ = false;
}
