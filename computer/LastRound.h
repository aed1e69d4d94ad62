// The last round, played exactly for any number of seats.
//
// Once a seat has gone out, every other seat plays one more turn, in turn order from the seat
// after it, and the highest score wins; a tie goes to the seat met first from the seat that went
// out. So a seat wins only by ending strictly above the best score so far (the running best), and
// at or above every seat still to play after it. Each of them plays for its own best chance to
// win, and so, from the last seat backwards:
//   L_j(x) = the chance that none of the seats j, j+1, ... ends above x, the running best x;
//   L_j(x) = P(seat j ends at or below x, playing its best for x) * L_{j+1}(x), L after the last =
//   1; the seat before them, with a running best M, plays its turn for the worth L_j(total) of a
//   bank that takes its total above M (a bank at or below M, and a Farkle, lose).
// Seat j's chance of ending above x, P_j(x), comes from its own turn solved for those worths:
// above the line (x less its banked score) the turn is the same for every x, below it nothing can
// be banked. Where that chance and the part the seats after it play are both so small that their
// product is below 1e-10, P_j(x) is the chance of gathering the line at all, which it lies within
// that product of; and L is 1 (to 1e-16) where no seat can still gather enough to pass x. Each x
// is a turn of its own: they are worked out on two threads where the machine has two cores.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "computer/TurnSolver.h"

// A table at a moment of a game, as the computer players weigh it.
struct TableScores {
  std::vector<std::int32_t> scores;  // banked, in seat order (2 to 8 seats)
  int seat = 0;                      // whose turn it is
  int out = -1;                      // the seat that went out, -1 before anybody has
  std::int32_t goal = 10000;
};

// The banked scores of the seats that play after the seat to move in the last round, in their
// order (the seats from it up to the seat before the one that went out); with nobody out, of
// every other seat in turn order, as they would play if the seat to move went out now.
std::vector<std::int32_t> StillToPlay(const TableScores& table);

// The score to beat in the last round: the best of the seat that went out and of the seats that
// have played their last turn.
std::int32_t BestSoFar(const TableScores& table);

// L for a row of seats still to play, from a running best of `from` up.
class NoneAbove {
 public:
  NoneAbove(const std::vector<std::int32_t>& banked, std::int32_t from);
  // The chance that none of the seats ends above x (x >= from, on the steps of 50).
  double At(std::int32_t x) const;
  // From here on the chance is 1: nobody can gather enough.
  std::int32_t Top() const { return top_; }
  std::int32_t From() const { return from_; }

 private:
  std::int32_t from_ = 0, top_ = 0;
  std::vector<double> chance_;  // per step of 50 from `from`
};

// The chance that none of the seats still to play ends above x, shared between the turns of one
// last round (and between the moves of a turn): worked out once for each row of seats.
std::shared_ptr<const NoneAbove> NoneAboveFor(const std::vector<std::int32_t>& banked,
                                              std::int32_t from);

// The last turn of a seat with `banked` points that must end above `best`, the seats `later`
// (banked, in order) still to play after it: its worths are chances to win.
std::shared_ptr<const SolvedTurn> LastTurn(std::int32_t banked, std::int32_t best,
                                           const std::vector<std::int32_t>& later);

// The turn of the seat to move, played for its chance to win, in the last round.
std::shared_ptr<const SolvedTurn> LastTurnAt(const TableScores& table);

// Works out LastTurnAt(table) on a thread of its own, for the seat that plays next in the last
// round: with the rows of every seat after it, that is most of the work of the whole round, and
// the pauses before that seat's first roll leave time for it. LastTurnAt asked sooner waits for
// it. Nothing for a table outside the last round.
void PrepareLastTurn(const TableScores& table);

// A turn worked out ahead, and the table it was worked out for.
struct PreparedTurn {
  TableScores table;
  std::shared_ptr<const SolvedTurn> turn;
};
// Waits until no turn is being worked out ahead, and gives the last one worked out since the
// previous call, if any.
std::optional<PreparedTurn> TakePreparedTurn();
