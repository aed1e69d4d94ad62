// The loop of the weighing styles' turns. Across each yield it keeps the copy of Actions taken
// at the top of the pass and the move decided from it, so a move chosen before a yield is still
// made after it; the game number is checked after every yield and pause instead.
#include <string>

#include "computer/BotSteps.h"
#include "computer/BotStyle.h"
#include "computer/Computer.h"
#include "engine/GameState.h"
#include "engine/Nesting.h"
#include "engine/Rules.h"
#include "engine/Scoring.h"
#include "engine/Seams.h"

namespace {

BotMove DecideFrom(const std::string& actions, const BotStyle& style) {
  if (actions == "p") return BotMove::Pass;
  if (actions == "r") return BotMove::Roll;
  if (actions == "s" || actions == "sp") return BotMove::Choose;  // never a pass at "sp"
  if (actions == "rp") return DecideAtRollOrPass(style);
  if (actions == "rs" || actions == "rsp") return DecideAtRollOrSelect(style);
  return BotMove::Nothing;
}

// False when the game is gone.
bool Perform(BotMove move, const BotStyle& style) {
  switch (move) {
    case BotMove::Pass:
      BotPassDice();
      return true;
    case BotMove::Roll:
      BotRollDice();
      return true;
    case BotMove::Choose:
      return ChooseDice(style);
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

void PlayTurn(int code) {
  const NestingScope nesting;
  const BotStyle& style = *BotStyleFor(code);
  const std::uint32_t game = GameState.GameNumber;
  GameState.TurnDone = false;
  while (!GameState.TurnDone) {
    if (!BotPause(LoopPause(), game)) return;
    ForgetUndoneClicks();
    const std::string actions = GameState.Actions;
    const BotMove move = DecideFrom(actions, style);
    if (move == BotMove::Nothing) continue;
    if (!BotYield(game) || !Perform(move, style) || !BotYield(game)) return;
  }
}

}  // namespace

std::uint8_t CountDiceUp() {
  std::uint8_t up = 0;
  for (int slot = 0; slot < kDice; ++slot) {
    if (GameState.DieTag[slot] != kNotRolledTag && !GameState.BotPicked[slot]) ++up;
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

void Bot_Normal() { PlayTurn(kNormal); }
void Bot_Cautious() { PlayTurn(kCautious); }
void Bot_Fearless() { PlayTurn(kFearless); }
