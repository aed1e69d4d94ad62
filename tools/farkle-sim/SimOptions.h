// farkle-sim's command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/farkle-sim/Tournament.h"

enum class SimFormat { Table, Csv, Json };

// --advise: a moment of a turn to weigh, as the command line gives it (checked by Advise.h).
struct AdviseOptions {
  std::vector<std::int32_t> scores;  // --scores: banked, in seat order
  int seat = -1;                     // --seat: whose turn
  int out = -1;                      // --out: the seat that went out; -1 before
  std::int32_t turnPoints = 0;       // --turn-points: the turn's points before this roll
  std::vector<int> roll;             // --roll: the faces of this roll
  std::vector<int> held;             // --held: those of them already set aside
  bool expert = false;               // --style Expert (else Optimal)
};

struct SimOptions {
  TournamentOptions tournament;
  int threads = 1;  // worker processes
  SimFormat format = SimFormat::Table;
  bool help = false;
  bool turnValues = false;  // print each player's exact expected points per turn; no games
  bool advise = false;      // weigh the moves of one moment of a turn; no games
  AdviseOptions advice;
  std::vector<std::string> merge;  // --merge: add up these JSON results; no games
};

// The number of workers used when --threads is not given: every core.
int DefaultThreads();

// Reads the arguments (without the program's name). False, with one line saying what is wrong,
// for an unknown option, a missing or malformed value, a value out of range, an unknown style or
// options that do not go together.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error);

// The text of --help.
std::string SimUsage();
