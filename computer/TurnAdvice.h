// The best move at a moment of a turn, with the worth of every move allowed there, from a solved
// turn (TurnSolver): the most points outside the last round, the chance to win in it
// (LastRound); and the hint a person gets from it, in plain words.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "computer/LastRound.h"
#include "computer/TurnSolver.h"
#include "engine/Message.h"

// A moment of a turn at which the player chooses: right after a roll, or after setting aside
// some of its dice.
struct TurnPosition {
  std::int32_t turnScore = 0;  // the turn's points so far, dice set aside from this roll included
  bool entered = false;        // the seat has banked points, so any turn may be banked
  // The tags of this roll's dice still in the roll tray (as the engine tagged the roll); any other
  // text ("", "99") for a slot without one.
  std::array<std::string, 6> tag{};
  bool tookFromRoll = false;    // dice of this roll have been set aside already
  bool heldBeforeRoll = false;  // dice were set aside before this roll (a pass right after it)
  // What the turn is played for: none, the most points (TurnSolver::Points); else a turn solved
  // for the seat's chance to win (the last round, Expert), whose worths the moves then have.
  std::shared_ptr<const SolvedTurn> aim;
  // The last round: the turn points that take the seat above the best score; 0 outside it.
  std::int32_t target = 0;
};

// The moment right after a roll of faces (1..6 each, one to six of them) with turnScore points
// set aside before it; fewer than six faces means dice were set aside before the roll.
TurnPosition PositionAfterRoll(const std::vector<int>& faces, std::int32_t turnScore, bool entered);

// A move: set some dice aside (perhaps none), then bank or roll.
struct TurnChoice {
  std::uint8_t setAside = 0;  // roll-tray slots to set aside (bit i = slot i)
  std::int32_t points = 0;    // what they add
  int diceToRoll = 0;         // the dice the roll throws (6 once all six are aside); 0 for a bank
  bool bank = false;          // bank the turn (else roll)
  // The worth of the move, played on at its best: the points banked this turn on average, or
  // the chance to win when the turn is played for that (a bank that cannot win is worth 0).
  double value = 0;
};

// Every move allowed at the position, the best first (of equal worth: a bank before a roll, and
// the bigger bank first).
// Moves that end alike (the same points, the same dice to roll) are given once, with the
// leftmost dice. Empty after a Farkle.
std::vector<TurnChoice> ChoicesAt(const TurnPosition& position);

// The position of the current seat's turn as the game record holds it, played for what the
// Optimal player plays for: the most points, or in the last round the chance to win; false when
// the turn is at no such moment (before its first roll, after six dice set aside, after a
// Farkle, no game).
bool PositionNow(TurnPosition& position);

// The table as the game record holds it; the seat to move is CurrentPlayer.
TableScores TableNow();

// What the Optimal player plays a turn for at the table: the most points (none), or in the last
// round the chance to win.
std::shared_ptr<const SolvedTurn> OptimalAim(const TableScores& table);

// What the hint says and shows.
struct Hint {
  Message message;            // none: no hint here
  std::string text;           // the message in English
  std::uint8_t setAside = 0;  // roll-tray slots of the dice it would set aside
};

// The hint at a moment of choice; empty after a Farkle.
Hint HintAt(const TurnPosition& position);

// The hint for a person's turn; empty during a computer's turn, without a game, or after a Farkle.
// Examples: "Set aside the 1 and roll 5 dice", "Bank 1,050", "Roll 6 dice"; in the last round,
// short of what wins, "You need 850 more to win: roll 6 dice".
Hint HintNow();
