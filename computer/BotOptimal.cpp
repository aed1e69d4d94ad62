// The best play of a turn as a computer player: after each roll it sets aside what the solved
// turn says, then banks or rolls on; in the last round it plays for the best chance of beating
// the best score. A reference for the other styles; the New Game dialog does not offer it.
#include <string_view>
#include <vector>

#include "computer/BotDriver.h"
#include "computer/BotSteps.h"
#include "computer/Computer.h"
#include "computer/TurnAdvice.h"
#include "computer/TurnSolver.h"
#include "engine/GameState.h"
#include "engine/Rules.h"

namespace {

// The best move at this moment of the turn; false when there is no choice to make here.
bool BestNow(TurnPosition& position, TurnChoice& best) {
  if (!PositionNow(position)) return false;
  const std::vector<TurnChoice> choices = ChoicesAt(position);
  if (choices.empty()) return false;
  best = choices.front();
  return true;
}

class OptimalPlan final : public TurnPlan {
 public:
  BotMove Decide(std::string_view actions) const override {
    if (actions == "p") return BotMove::Pass;
    if (actions == "r") return BotMove::Roll;
    TurnPosition position;
    TurnChoice best;
    if (!BestNow(position, best)) return BotMove::Nothing;
    if (best.setAside != 0) return BotMove::Choose;
    return best.bank ? BotMove::Pass : BotMove::Roll;
  }

  bool Roll(std::uint32_t) const override {
    BotRollDice();
    return true;  // the yield after the move checks the game
  }

  // One click on a die of each combination to keep takes the whole combination.
  bool Choose(std::uint32_t game) const override {
    TurnPosition position;
    TurnChoice best;
    if (!BestNow(position, best)) return true;
    std::uint8_t inPlay = 0;
    for (int i = 0; i < kDice; ++i) {
      if (!position.tag[i].empty()) inPlay |= static_cast<std::uint8_t>(1u << i);
    }
    for (const ScoringUnit& unit : UnitsOf(position.tag, inPlay)) {
      if ((unit.slotMask & best.setAside) != unit.slotMask) continue;
      int first = 0;
      while (!(unit.slotMask & (1u << first))) ++first;
      Picture1_Click(first);
      if (!BotPause(AfterClickPause(), game)) return false;
    }
    return true;
  }

  bool Weighs() const override { return false; }
};

}  // namespace

void Bot_Optimal() { PlayTurn(OptimalPlan()); }
