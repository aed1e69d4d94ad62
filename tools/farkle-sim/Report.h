// farkle-sim's results as a person reads them (a table) or a notebook does (csv, json).
#pragma once

#include <cstdio>

#include "tools/farkle-sim/SimOptions.h"
#include "tools/farkle-sim/Stats.h"
#include "tools/farkle-sim/Tournament.h"

// How the run went: the workers and the wall time (left out of the csv, which holds the results
// alone, so that the same seed gives the same bytes).
struct RunFacts {
  int workers = 1;
  double seconds = 0;
};

// The mean of the games' lengths in turns, with its 95% interval.
struct MeanLength {
  double mean = 0, low = 0, high = 0;
};
MeanLength MeanTurns(const TournamentTotals& totals);

// The first seat's share less a fair share (1 / seats), with the interval moved alike.
Share FirstSeatEdge(const TournamentTotals& totals, int seats);

void PrintReport(std::FILE* out, const SimOptions& options, const TournamentTotals& totals,
                 const RunFacts& facts);

// --turn-values: every player's exact expected points per turn, entered and not, and its share of
// the best play's, in the chosen format.
void PrintTurnValues(std::FILE* out, const SimOptions& options);
