#include "computer/BotDriver.h"

#include <string>

#include "computer/BotSteps.h"
#include "computer/Computer.h"
#include "engine/GameState.h"
#include "engine/Nesting.h"
#include "engine/Rules.h"
#include "engine/Scoring.h"
#include "engine/Seams.h"
#include "engine/TurnState.h"

namespace {

// False when the game is gone.
bool Perform(BotMove move, const TurnPlan& plan, std::uint32_t game) {
  switch (move) {
    case BotMove::Pass:
      BotPassDice();
      return true;
    case BotMove::Roll:
      return plan.Roll(game);
    case BotMove::Choose:
      return plan.Choose(game);
    case BotMove::Nothing:
      return true;
  }
  return true;
}

// While the computer yields, a person may take back what it set aside since its last roll (a
// click on the held tray): those dice are in play again, and the computer forgets having clicked
// them. Otherwise its next choice skips them, finds nothing to keep and ends the program, or
// finds nothing forever. In a turn nobody disturbs, a slot it clicked is never in play.
void ForgetUndoneClicks() {
  for (int slot = 0; slot < kDice; ++slot) {
    if (GameState.DieInPlay[slot]) GameState.BotPicked[slot] = false;
  }
}

// Normal, Cautious and Fearless: the weighing decisions and dice choice of their BotStyle.
class WeighingPlan final : public TurnPlan {
 public:
  explicit WeighingPlan(int code) : style_(*BotStyleFor(code)) {}

  BotMove Decide(std::string_view actions) const override {
    const AllowedMoves allowed = Allowed(actions);
    if (!allowed.known) return BotMove::Nothing;
    if (allowed.select && !allowed.roll) return BotMove::Choose;  // never a pass at "sp"
    if (allowed.select) return DecideAtRollOrSelect(style_);      // "rs", "rsp"
    if (allowed.roll && allowed.pass) return DecideAtRollOrPass(style_);
    return allowed.roll ? BotMove::Roll : BotMove::Pass;
  }
  bool Roll(std::uint32_t) const override {
    BotRollDice();
    return true;  // the yield after the move checks the game
  }
  bool Choose(std::uint32_t) const override { return ChooseDice(style_); }
  bool Weighs() const override { return true; }

 private:
  const BotStyle& style_;
};

}  // namespace

void PlayTurn(const TurnPlan& plan) {
  const NestingScope nesting;
  const std::uint32_t game = GameState.GameNumber;
  GameState.TurnDone = false;
  while (!GameState.TurnDone) {
    if (!BotPause(LoopPause(), game)) return;
    if (plan.Weighs()) ForgetUndoneClicks();
    const std::string actions = GameState.Actions;
    const BotMove move = plan.Decide(actions);
    if (plan.Weighs()) {
      if (move == BotMove::Nothing) continue;
      if (!BotYield(game)) return;
    }
    if (!Perform(move, plan, game) || !BotYield(game)) return;
  }
}

std::uint8_t CountDiceUp() {
  std::uint8_t up = 0;
  for (int slot = 0; slot < kDice; ++slot) {
    if (!IsNotRolledTag(GameState.DieTag[slot]) && !GameState.BotPicked[slot]) ++up;
  }
  return up;
}

void BotPassDice() {
  // Set first: the pass may start the next seat's turn.
  GameState.TurnDone = true;
  cmdPassDice_Click();
}

void BotRollDice() {
  GameState.BotPicked.fill(false);
  cmdRoll_Click();
  const int pause = AfterRollPause();
  if (pause > 0) TheHost().Pause(pause);
}

void Bot_Normal() { PlayTurn(WeighingPlan(kNormal)); }
void Bot_Cautious() { PlayTurn(WeighingPlan(kCautious)); }
void Bot_Fearless() { PlayTurn(WeighingPlan(kFearless)); }
