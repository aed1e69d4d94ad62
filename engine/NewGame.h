// The start of a game from a description of it: the New Game dialog's game, each game of the
// test run, and a game taken up again where it was left (banked scores, whose turn it is, the seat
// that went out). The caller hides the dialog it came from between the two steps.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/GameState.h"

struct SeatSetup {
  std::string Name;
  bool Computer = false;
  std::uint8_t Style =
      1;  // a PlayerStyle code: 1 Normal, 2 Cautious, 3 Fearless, 4 Simple, 5 Random
  std::int32_t Score = 0;  // banked points
};

struct NewGameSetup {
  std::array<SeatSetup, kSeats> Seats{};
  // The rows of Seats that are written into the game, from seat 0; the seats after them keep
  // what they hold.
  int Rows = kSeats;
  int Count = 1;             // seats that play, 1..8; a game for one is played by two seats
  std::int16_t Goal = 5000;  // 5000 or 10000
  // Whose turn it is: that seat plays a fresh turn. A seat that does not play means seat 0.
  std::uint8_t CurrentPlayer = 0;
  // The seat that went out, when the last round is under way; kNobody (or a seat that does not
  // play) when nobody has.
  std::uint8_t OutPlayer = kNobody;
  // A game taken up again where it was left: its id in the player's record. 0: a new game.
  std::int64_t Continues = 0;
};

// The game as the description says, on the record and the table, with the current seat to play a
// fresh turn: names, flags, styles and scores of the rows, empty trays, "Roll the dice.", Actions
// "r", Roll enabled only for a person, Pass disabled, the last round shown when someone went
// out. Raises GameNumber, so work posted by an earlier game does nothing. The observer hears that
// the game running until now was given up, and how this one starts.
void SetUpNewGame(const NewGameSetup& setup);

// The game set up begins: the score pad is shown beside the table, pending input and painting
// are let through, the table takes the focus, and a computer's turn is started once every
// handler has returned.
void BeginNewGame();

// The table as a game starts on it: all twelve die boxes empty, no scoring marks, no divider (an
// abandoned turn's would otherwise stand over the empty held tray). Part of SetUpNewGame.
void EmptyTableTrays();
