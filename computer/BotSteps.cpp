/*
 * Wraps the host's yield and pause so that each reports whether the game number still matches the
 * caller's, and reads each computer pause length from Pacing at the current speed.
 */
#include "computer/BotSteps.h"

#include "engine/GameState.h"
#include "engine/Pacing.h"
#include "engine/Seams.h"

bool BotYield(std::uint32_t game) {
  TheHost().Yield();
  return GameState.GameNumber == game;
}

bool BotPause(int ms, std::uint32_t game) {
  if (ms > 0) TheHost().Pause(ms);
  return GameState.GameNumber == game;
}

int LoopPause() { return Pacing::BotLoopAt(Pacing::CurrentSpeed()); }
int AfterClickPause() { return Pacing::AfterBotClickAt(Pacing::CurrentSpeed()); }
int AfterRollPause() { return Pacing::AfterBotRollAt(Pacing::CurrentSpeed()); }

std::int32_t BankedScore(int seat) {
  return seat >= 0 && seat < kSeatSlots ? GameState.PlayerScore[seat] : 0;
}
