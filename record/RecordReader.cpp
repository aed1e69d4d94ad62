/*
 * Opens the record read-only and classifies it once, in the constructor: a missing or blank file
 * sets empty_, a file of the wrong kind sets error_, and only a checked record keeps db_ and its
 * version. Each reading method returns nothing without db_, and turns any SqlFailure into error_
 * with an empty result. SeatTallies and EachGame clear error_ first, so it reports only their own
 * failure; Games and Game leave an earlier error standing.
 */
#include "record/RecordReader.h"

#include <sys/stat.h>

#include <cerrno>

#include "record/Reasons.h"
#include "record/Schema.h"
#include "record/Sqlite.h"
#include "record/Store.h"

RecordReader::RecordReader(const std::string& path) : path_(path) {
  // SQLite would wait on a pipe for a writer that never comes: only a plain file is opened.
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) {
      empty_ = true;
    } else {
      error_ = ErrnoReason(errno, path);
    }
    return;
  }
  if (S_ISDIR(st.st_mode)) {
    error_ = Message(MessageId::ReaderIsFolder).Text(path);
    return;
  }
  if (!S_ISREG(st.st_mode)) {
    error_ = Message(MessageId::ReaderNotPlainFile).Text(path);
    return;
  }
  try {
    // One thread reads through the connection at a time: SQLite need not lock it for each value.
    auto db = std::make_unique<Database>(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
    sqlite3_busy_timeout(db->Handle(), 2000);
    const std::int64_t version = db->Int("PRAGMA user_version");
    const std::int64_t application = db->Int("PRAGMA application_id");
    // No application id, version 0 and no schema objects mean a file made but never written into,
    // which counts as empty rather than foreign.
    if (application == 0 && version == 0 && db->Int("SELECT count(*) FROM sqlite_schema") == 0) {
      empty_ = true;  // made, and nothing written into it yet
    } else if (application != kRecordApplicationId) {
      error_ = Message(MessageId::ReaderNoRecord).Text(path);
    } else if (version > kRecordVersion) {
      error_ = Message(MessageId::ReaderNewer).Text(path);
    } else if (!HasRecordTables(*db, static_cast<int>(version))) {
      error_ = Message(MessageId::ReasonDamagedFile).Text(path);
    } else {
      version_ = static_cast<int>(version);
      // db_ is set only here, after every check passed, so Ok() is true only for a file that
      // passed them all.
      db_ = std::move(db);
    }
  } catch (const SqlFailure& failure) {
    error_ = SqlReason(failure, path);
  }
}

RecordReader::~RecordReader() = default;

std::vector<GameSummary> RecordReader::Games(int limit) {
  if (!db_) return {};
  try {
    return ReadGames(*db_, limit);
  } catch (const SqlFailure& failure) {
    error_ = SqlReason(failure, path_);
    return {};
  }
}

std::optional<RecordedGame> RecordReader::Game(std::int64_t id) {
  if (!db_) return std::nullopt;
  try {
    return ReadGame(*db_, id);
  } catch (const SqlFailure& failure) {
    error_ = SqlReason(failure, path_);
    return std::nullopt;
  }
}

std::vector<SeatTally> RecordReader::SeatTallies() {
  if (!db_) return {};
  error_ = {};
  try {
    // Records at kTalliedVersion or later are read with the flag true, older ones with false.
    return ReadSeatTallies(*db_, version_ >= kTalliedVersion);
  } catch (const SqlFailure& failure) {
    error_ = SqlReason(failure, path_);
    return {};
  }
}

bool RecordReader::EachGame(const std::function<bool(const RecordedGame&)>& take) {
  if (!db_) return false;
  error_ = {};
  try {
    return ReadEachGame(*db_, take);
  } catch (const SqlFailure& failure) {
    error_ = SqlReason(failure, path_);
    return false;
  }
}
