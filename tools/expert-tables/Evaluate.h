// Exact chances to win of two-seat games between the Optimal player and Expert (or the best answer
// to Optimal), worked out over every roll by dynamic programming over the banked scores.
#pragma once

#include <cstdio>
#include <vector>

#include "computer/Expert.h"

// How one turn ends when it is played by the best moves of a solved turn (of equal worth, as the
// players choose: a bank before a roll, then the most points): the chance of a Farkle, and of a
// bank of each turn total (by steps of 50).
struct TurnOutcomes {
  double farkle = 0;
  std::vector<double> bank;
};
TurnOutcomes OutcomesOf(const SolvedTurn& turn);

// A game of two seats to a goal: a[e][o] with e the first player's banked score and o the second's
// (by TwoSeatTable indexes), the chance that the first player wins.
struct Duel {
  double firstMoves = 0;   // the first player starts the game
  double secondMoves = 0;  // the second player starts it
};

// Expert against Optimal; the best answer to Optimal (worked out here) against Optimal; Optimal
// against itself; Expert against itself.
void PrintEvaluation(std::FILE* out, const TwoSeatTable& table);
