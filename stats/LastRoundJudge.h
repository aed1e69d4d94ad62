// What a move is worth in the last round, where only winning counts: each move's chance to win.
// The coach asks through LastRoundJudge, so that how that chance is worked out lives in one place.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "computer/TurnAdvice.h"

// The table as a last-round turn began: every seat's banked score, whose turn it is, the seat
// that went out, the goal.
struct CoachTable {
  std::vector<std::int32_t> scores;
  int seat = 0;
  int out = -1;
  std::int32_t goal = 0;
};

// Every move allowed at the position with its chance to win, the best first, as ChoicesAt gives
// them; a bank that cannot win is left out (it wins nothing).
using LastRoundJudge =
    std::function<std::vector<TurnChoice>(const TurnPosition& position, const CoachTable& table)>;

// The chance to win of each move, with every seat still to play after this one playing for its
// own chance to win, as the hint and the Optimal player weigh the last round.
std::vector<TurnChoice> ChancesToWin(const TurnPosition& position, const CoachTable& table);
