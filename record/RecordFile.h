// Where the record of games lives: games.sqlite in the player's data folder (record/DataHome.h),
// $XDG_DATA_HOME/tarnwick-farkle. No Qt.
#pragma once

#include <string>

// The record's path; "" when there is no home folder to put it in.
std::string RecordPath();

// The time now in UTC, as the record writes it: "2024-05-01T12:30:45.123Z".
std::string UtcNow();
// The time now in UTC for a file name: "20240501T123045Z".
std::string UtcStamp();
