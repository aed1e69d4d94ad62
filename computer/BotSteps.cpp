#include "computer/BotSteps.h"

#include "engine/GameState.h"
#include "engine/Pacing.h"
#include "engine/Seams.h"
#include "engine/Settings.h"

bool BotYield(std::uint32_t game) {
  TheHost().Yield();
  return GameState.GameNumber == game;
}

bool BotPause(int ms, std::uint32_t game) {
  if (ms > 0) TheHost().Pause(ms);
  return GameState.GameNumber == game;
}

int LoopPause() { return Settings.ComputerSpeed < 2 ? Pacing::kBotLoop : 0; }

int AfterClickPause() {
  switch (Settings.ComputerSpeed) {
    case 0:
      return Pacing::kAfterBotClickNormal;
    case 1:
      return Pacing::kAfterBotClickFast;
    default:
      return 0;
  }
}

int AfterRollPause() { return Settings.ComputerSpeed == 0 ? Pacing::kAfterBotRoll : 0; }

std::int32_t BankedScore(int seat) {
  return seat >= 0 && seat < kSeatSlots ? GameState.PlayerScore[seat] : 0;
}
