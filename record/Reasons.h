// What the player is told when the record cannot be written, in plain words.
#pragma once

#include <string>

#include "record/Sqlite.h"

// The one message of a run in which the record stopped: "Your games could not be recorded:
// <reason>."
std::string NotRecordedText(const std::string& reason);

// Why a system call on the record's file or folder failed.
std::string ErrnoReason(int error, const std::string& path);
// Why SQLite could not read or write the record at path.
std::string SqlReason(const SqlFailure& failure, const std::string& path);

// A file that is no record of ours was moved aside and a new record started.
std::string MovedAsideText(const std::string& path, const std::string& aside,
                           const std::string& why);
