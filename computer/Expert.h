// Expert: a computer player that plays every turn for its chance to win the game.
//
// Two seats. W(a, b) is the chance to win of the seat about to start its turn with a banked points
// against b, both seats playing this way (banked scores are 0 or 500 up, below the goal). Its turn
// is one turn solved exactly (SolvedTurn) for these worths:
//   a bank that leaves it below the goal:  1 - W(b, a + t)   (the other seat moves next);
//   a bank that takes it to the goal:      the chance that the other seat, in its last turn, does
//                                           not end above it (LastRound: ties go to the seat that
//                                           went out);
//   a Farkle:                               1 - W(b, a).
// W(a, b) is then that turn's worth from its start. Every bank raises the sum a + b, so the table
// is solved from the highest sums down; at each sum the two seats' chances hang on each other only
// through a Farkle, and that pair is solved by Newton's method on the Farkle's worth (a turn's
// worth is piecewise linear in it, its slope the chance of a Farkle), to the last digit.
// The tables for the goals 5000 and 10000 are solved by tools/expert-tables, which writes
// computer/ExpertTables.cpp.
//
// Three or more seats, before the last round, an approximation: the seat plays as if the game
// were a two-seat game between it and the other seat with the best score, that seat moving next:
// a bank to x below the goal is worth 1 - W(best, x), a Farkle 1 - W(best, a). A bank that takes
// it to the goal is worth the chance that none of the others passes it in the last round, each
// trying alone (the product of 1 - the chance that each gathers what it needs). Against four
// Optimal players it wins 21.7% of games (8,000 games, 95% interval 20.8% to 22.7%) where a fair
// share is 20%; weighing every other seat (the product of 1 - W over them) won 18.9%, their
// geometric mean 20.6%. In the last round it plays exactly, as every computer player does
// (LastRound).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "computer/LastRound.h"
#include "computer/TurnSolver.h"

// The two-seat table of one goal.
class TwoSeatTable {
 public:
  // The table of the game's goals, 5000 and 10000, as tools/expert-tables solved them; nullptr
  // for any other goal.
  static const TwoSeatTable* Of(std::int32_t goal);
  // Solves the table for a goal (a multiple of 50, at least 550): a few seconds for 5000, a minute
  // for 10000, a fraction of a second for 1000.
  static TwoSeatTable Solve(std::int32_t goal);
  TwoSeatTable(std::int32_t goal, std::vector<double> chances);

  std::int32_t Goal() const { return goal_; }
  // The banked scores of a seat, 0 and 500 up to the goal less 50, by index.
  int Scores() const { return scores_; }
  static int IndexOf(std::int32_t score) { return score < kEntry ? 0 : (score - kEntry) / 50 + 1; }
  static std::int32_t ScoreAt(int index) { return index == 0 ? 0 : kEntry + (index - 1) * 50; }
  // W(mine, theirs).
  double Win(std::int32_t mine, std::int32_t theirs) const;
  const std::vector<double>& Chances() const { return chances_; }

 private:
  static constexpr std::int32_t kEntry = 500;
  std::int32_t goal_;
  int scores_;
  std::vector<double> chances_;  // [IndexOf(mine) * scores_ + IndexOf(theirs)]
};

// The worths of the turn of the seat with `mine` against `theirs` in a two-seat game; the Farkle's
// worth as given (Solve varies it; play uses 1 - W(theirs, mine)).
TurnEnds TwoSeatEnds(const TwoSeatTable& table, std::int32_t mine, std::int32_t theirs,
                     double farkle);

// What Expert plays the turn of the seat to move for: its chance to win as above; nullptr
// (Optimal's play, the most points) where it has no table for the goal.
std::shared_ptr<const SolvedTurn> ExpertAim(const TableScores& table);

// Plays the current seat's turn as Expert (the game's seat code 7).
void Bot_Expert();
