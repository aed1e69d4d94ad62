// Opening the record for writing, on a machine that may be hostile or unlucky. A file that is no
// record of ours is never written over: it is moved aside with its side files. A folder or pipe
// in its place, a record of a newer version, or a folder that cannot be written leaves the
// record off for the run, untouched.
#pragma once

#include <string>

#include "engine/Message.h"
#include "record/Sqlite.h"

enum class JournalChoice {
  ByFileSystem,  // a write-ahead log, or a rollback journal where the log cannot work
  WriteAheadLog,
  RollbackJournal,
};

struct OpenOptions {
  int busyTimeoutMs = 2000;  // how long a statement waits for another copy that holds the file
  JournalChoice journal = JournalChoice::ByFileSystem;
};

struct OpenedRecord {
  Database db;          // open, up to date and ready to write; empty when the record is off
  Message message;      // for the player; none when all went well
  std::string journal;  // "wal" or "delete"
};

OpenedRecord OpenRecord(const std::string& path, const OpenOptions& options);

// Whether SQLite's write-ahead log works on a file system of this type (statfs's f_type): not on
// network file systems, whose processes on other machines cannot share its memory index.
bool WriteAheadLogWorksOn(long fileSystemType);
