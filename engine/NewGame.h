// The state and table steps of starting a game, shared by the New Game dialog's OK and the test
// mode. The caller hides the dialog, shows and places the score pad, yields, focuses the table and
// starts the computer's turn when seat 0 is a computer.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/GameState.h"

struct SeatSetup {
  std::string Name;
  bool Computer = false;
  std::uint8_t Style = 1;  // 1 Normal, 2 Cautious, 3 Fearless, 4 Simple, 5 Random
};

struct NewGameSetup {
  std::array<SeatSetup, kSeats> Seats{};
  int Count = 1;             // seats chosen, 1..8; a game for one is played by two seats
  std::int16_t Goal = 5000;  // 5000 or 10000
};

// Seat 0 is to play a fresh turn afterwards: names, flags, styles and scores of all eight rows,
// empty trays, "Roll the dice.", Actions "r", Roll enabled only for a person in seat 0, Pass
// disabled, nobody gone out. Raises GameNumber, so work posted by an earlier game does nothing.
void SetUpNewGame(const NewGameSetup& setup);

// The table as a game starts on it: all twelve die boxes empty, no scoring marks, no divider (an
// abandoned turn's would otherwise stand over the empty held tray). Part of SetUpNewGame, and of
// each test game's set-up.
void EmptyTableTrays();
