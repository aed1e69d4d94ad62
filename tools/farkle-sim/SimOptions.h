// farkle-sim's command line.
#pragma once

#include <string>
#include <vector>

#include "tools/farkle-sim/Tournament.h"

enum class SimFormat { Table, Csv, Json };

struct SimOptions {
  TournamentOptions tournament;
  int threads = 1;  // worker processes
  SimFormat format = SimFormat::Table;
  bool help = false;
  bool turnValues = false;  // print each player's exact expected points per turn; no games
};

// The number of workers used when --threads is not given: every core.
int DefaultThreads();

// Reads the arguments (without the program's name). False, with one line saying what is wrong,
// for an unknown option, a missing or malformed value, a value out of range or an unknown style.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error);

// The text of --help.
std::string SimUsage();
