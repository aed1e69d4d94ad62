#include "record/RecordReader.h"

#include "record/Reasons.h"
#include "record/Schema.h"
#include "record/Sqlite.h"
#include "record/Store.h"

RecordReader::RecordReader(const std::string& path) {
  try {
    auto db = std::make_unique<Database>(path, SQLITE_OPEN_READONLY);
    sqlite3_busy_timeout(db->Handle(), 2000);
    const std::int64_t version = db->Int("PRAGMA user_version");
    if (db->Int("PRAGMA application_id") != kRecordApplicationId) {
      error_ = path + " is no record of games";
    } else if (version > kRecordVersion) {
      error_ = path + " was written by a newer version of Tarnwick Farkle";
    } else if (!HasRecordTables(*db, static_cast<int>(version))) {
      error_ = path + " is damaged";
    } else {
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
    error_ = failure.what();
    return {};
  }
}

std::optional<RecordedGame> RecordReader::Game(std::int64_t id) {
  if (!db_) return std::nullopt;
  try {
    return ReadGame(*db_, id);
  } catch (const SqlFailure& failure) {
    error_ = failure.what();
    return std::nullopt;
  }
}
