// The computer styles as fixed policies over the solver's states, and their exact expected points
// per turn, to set beside the best play (TurnSolver).
//
// StyleMoveFor follows the drivers step by step (BotDriver, ChooseDice, BotSimple): the choice
// routine's take-all limit and its preference for a 1, then a 5, then three 2s; the selection
// rule at "rs"/"rsp"; the banking rule at "rp" with the dice up as CountDiceUp counts them (three
// 2s taken by one click still count as three dice up); the first bank taken at once; Simple's
// bank above 350. It reads the same constants (BotStyleFor, kSimpleBanksAbove). The last round is
// not modelled: these are the values of an ordinary turn.
#pragma once

#include <cstdint>

#include "computer/TurnSolver.h"

// What a driver does with one roll, until it rolls again or banks.
struct StyleMove {
  bool farkle = false;
  std::int32_t turnScore = 0;  // the turn's points after its choice
  int diceLeft = 0;            // dice in the roll tray then; 0 when all six must roll again
  bool bank = false;           // it banks (else it rolls diceLeft, or six)
};

// driver: 1 Normal, 2 Cautious, 3 Fearless, 4 Simple.
StyleMove StyleMoveFor(int driver, std::int32_t turnScore, bool entered, const RollClass& roll);

// The expected points banked in one turn from its start: style 1..4 as its driver plays, 5
// (Random) the four drivers with equal chances, as the Random seat draws one for every turn.
// Solved like the best play, backwards from the same cap, once for each style and seat.
double StyleTurnValue(int style, bool entered);
