// The Simple style: takes every scorer, rolls on until "rp" holds more than 350 points, and then
// banks, whatever the dice up, the other scores or the round.
#include "computer/BotDriver.h"
#include "computer/BotSteps.h"
#include "computer/Computer.h"
#include "engine/GameState.h"
#include "engine/Rules.h"
#include "engine/Scoring.h"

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
  if (actions == "s" || actions == "rs" || actions == "sp" || actions == "rsp") {
    return BotMove::Choose;
  }
  if (actions == "r") return BotMove::Roll;
  if (actions == "p") return BotMove::Pass;
  if (actions == "rp") {
    return GameState.TurnScore > kSimpleBanksAbove ? BotMove::Pass : BotMove::Roll;
  }
  return BotMove::Nothing;
}

void Bot_Simple() { PlayTurn(SimplePlan()); }
