// What the player is told when the record cannot be written, in plain words: messages, worded
// in the player's language by the windows.
#pragma once

#include <string>

#include "engine/Message.h"
#include "record/Sqlite.h"

// The one message of a run in which the record stopped: "Your games could not be recorded:
// <reason>."
Message NotRecordedText(const Message& reason);

// Why a system call on the record's file or folder failed.
Message ErrnoReason(int error, const std::string& path);
// Why SQLite could not read or write the record at path.
Message SqlReason(const SqlFailure& failure, const std::string& path);

// A file that is no record of ours was moved aside and a new record started.
Message MovedAsideText(const std::string& path, const std::string& aside, const Message& why);
