// The one loop of every computer turn, and what sets a style's turn apart inside it.
//
// At the top of each pass the loop pauses (BotLoop at the current speed), reads Actions, asks
// the plan for a move and makes it, then yields. Across each yield it keeps the copy of Actions
// taken at the top of the pass and the move decided from it, so a move chosen before a yield is
// still made after it; the game number is checked after every yield and pause instead.
#pragma once

#include <cstdint>
#include <string>

#include "computer/BotStyle.h"

class TurnPlan {
 public:
  virtual ~TurnPlan() = default;

  // The move for Actions as read at the top of a pass.
  virtual BotMove Decide(std::string_view actions) const = 0;
  // Rolling and choosing dice; each returns false when the game it ran in is gone.
  virtual bool Roll(std::uint32_t game) const = 0;
  virtual bool Choose(std::uint32_t game) const = 0;
  // The weighing styles count the dice they click (BotPicked) and yield before as well as after
  // each move; Simple keeps no count and yields once a pass, after its move.
  virtual bool Weighs() const = 0;
};

// Plays the current seat's turn by the plan until the turn is passed, or returns at once when
// the game it started in is replaced (or the program ends) meanwhile.
void PlayTurn(const TurnPlan& plan);
