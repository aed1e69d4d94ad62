// The Simple style: takes every scorer, rolls on until "rp" holds more than 350 points, and then
// banks, whatever the dice up, the other scores or the round.
#include <string>

#include "computer/BotSteps.h"
#include "computer/Computer.h"
#include "engine/GameState.h"
#include "engine/Nesting.h"
#include "engine/Rules.h"
#include "engine/Scoring.h"
#include "engine/Seams.h"

namespace {

constexpr std::int32_t kSimpleBanksAbove = 350;

void SimplePass() {
  GameState.TurnDone = true;  // first: the pass may start the next seat's turn
  cmdPassDice_Click();
}

bool SimpleRoll(std::uint32_t game) {
  cmdRoll_Click();
  return BotPause(AfterRollPause(), game);
}

// Clicks every slot whose tag is not "0"; clicks on empty or already kept slots change nothing.
bool SimpleTakeScorers(std::uint32_t game) {
  for (int slot = 0; slot < kDice; ++slot) {
    if (GameState.DieTag[slot] == kNoScoreTag) continue;
    Picture1_Click(slot);
    if (!BotPause(AfterClickPause(), game)) return false;
  }
  return true;
}

}  // namespace

void Bot_Simple() {
  const NestingScope nesting;
  const std::uint32_t game = GameState.GameNumber;
  GameState.TurnDone = false;
  while (!GameState.TurnDone) {
    if (!BotPause(LoopPause(), game)) return;
    const std::string actions = GameState.Actions;
    bool same = true;
    if (actions == "s" || actions == "rs" || actions == "sp" || actions == "rsp") {
      same = SimpleTakeScorers(game);
    } else if (actions == "r") {
      same = SimpleRoll(game);
    } else if (actions == "p") {
      SimplePass();
    } else if (actions == "rp") {
      if (GameState.TurnScore > kSimpleBanksAbove) {
        SimplePass();
      } else {
        same = SimpleRoll(game);
      }
    }
    if (!same || !BotYield(game)) return;
  }
}
