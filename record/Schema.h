// The record's tables and their versions. The version is kept in PRAGMA user_version and the
// file is marked as ours by PRAGMA application_id. A new file is made by the same steps that
// bring an old one up to date, so the two can never differ.
#pragma once

#include <cstdint>

#include "record/Sqlite.h"

constexpr int kRecordVersion = 3;
// The first version that keeps each seat's turns added up (turns, farkles, banked_points,
// best_turn, hot_dice in seats).
constexpr int kTalliedVersion = 3;
// "TFkR": a file with another application id is no record of ours.
constexpr std::int32_t kRecordApplicationId = 0x54466B52;

// Brings a record of version `from` (0: an empty file) to version `to`, inside the caller's
// transaction, and writes the version and the application id.
void MigrateRecord(Database& db, int from, int to);

// Whether every table and index of the given version is there.
bool HasRecordTables(Database& db, int version);
