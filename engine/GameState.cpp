/*
 * Holds the single game record and its resets, and tells whether the seat to play is a computer.
 */
#include "engine/GameState.h"

#include "engine/Scoring.h"

GameStateRecord GameState;

void ResetGameState() {
  // The number survives the reset and is raised, so the old game's posted work stops.
  const std::uint32_t game = GameState.GameNumber;
  GameState = GameStateRecord{};
  GameState.GameNumber = game + 1;
}

void AbandonGame() { ++GameState.GameNumber; }

void ClearTrays() {
  for (int i = 0; i < kDice; ++i) {
    SetText(GameState.DieTag[i], kNoScoreTag);
    GameState.DieInPlay[i] = false;
    GameState.HeldFilled[i] = false;
  }
}

bool CurrentIsComputer() {
  const int seat = GameState.CurrentPlayer;
  // kNobody is outside the seat arrays, so it counts as not a computer.
  return seat < kSeatSlots && GameState.PlayerIsComputer[seat];
}
