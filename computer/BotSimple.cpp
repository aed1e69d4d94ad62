// The Simple style: takes every scorer, rolls on until "rp" holds more than 350 points, and then
// banks, whatever the dice up, the other scores or the round.
#include "computer/BotDriver.h"
#include "computer/BotSteps.h"
#include "computer/Computer.h"
#include "engine/GameState.h"
#include "engine/Rules.h"
#include "engine/Scoring.h"
#include "engine/TurnState.h"

namespace {

class SimplePlan final : public TurnPlan {
 public:
  BotMove Decide(std::string_view actions) const override { return DecideSimple(actions); }

  bool Roll(std::uint32_t game) const override {
    cmdRoll_Click();
    return BotPause(AfterRollPause(), game);
  }

  // Clicks every slot whose tag is not "0"; clicks on empty or already kept slots change nothing.
  bool Choose(std::uint32_t game) const override {
    for (int slot = 0; slot < kDice; ++slot) {
      if (IsNoScoreTag(GameState.DieTag[slot])) continue;
      Picture1_Click(slot);
      if (!BotPause(AfterClickPause(), game)) return false;
    }
    return true;
  }

  bool Weighs() const override { return false; }
};

}  // namespace

BotMove DecideSimple(std::string_view actions) {
  const AllowedMoves allowed = Allowed(actions);
  if (!allowed.known) return BotMove::Nothing;
  if (allowed.select) return BotMove::Choose;
  if (allowed.roll && allowed.pass) {
    return GameState.TurnScore > kSimpleBanksAbove ? BotMove::Pass : BotMove::Roll;
  }
  return allowed.roll ? BotMove::Roll : BotMove::Pass;
}

void Bot_Simple() { PlayTurn(SimplePlan()); }
