// farkle-sim --merge: the results of runs written with --format json, added up as one run.
#pragma once

#include <string>
#include <vector>

#include "tools/farkle-sim/Report.h"
#include "tools/farkle-sim/Tournament.h"

// Reads the files and adds up their games. They must be runs of the same line-up, goal, seed,
// speed, seating and dice, whose games neither overlap nor leave a gap: then the totals are those
// of one run of all the games, and `options` describes that run. False, with one line naming the
// file and what is wrong, otherwise.
bool MergeResults(const std::vector<std::string>& files, TournamentOptions& options,
                  TournamentTotals& totals, RunFacts& facts, std::string& error);
