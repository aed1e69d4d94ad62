// A record of real games, for the statistics window's benchmark, its end-to-end test and anyone
// who wants to look at it with many games: all-computer games played headless through the rules
// at full speed, told to a GameRecorder as the table tells it. Some seats are recorded as
// persons (players who happen to play as a computer style does), so that the statistics and the
// coach have persons to show; a few games are abandoned part-way, and the last is left open, in
// progress.
#pragma once

#include <cstdint>
#include <string>

struct SampleRecord {
  long games = 0;
  long turns = 0;
};

// Writes that many games into a new record at path (an existing file there is replaced).
SampleRecord WriteSampleRecord(const std::string& path, long games, std::uint64_t seed);
