// farkle-sim --advise: every move allowed at one moment of a turn, best first, with its worth, as
// the Optimal player or Expert weighs it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "computer/TurnAdvice.h"
#include "tools/farkle-sim/SimOptions.h"

// A move as the analyser shows it.
struct AdvisedMove {
  std::vector<int> setAside;  // the faces it adds to those set aside, ascending
  bool bank = false;          // then bank (else roll)
  int dice = 0;               // the dice then rolled (6 after all six are aside); 0 for a bank
  std::int32_t points = 0;    // what it adds to the turn
  double value = 0;
};

struct Advice {
  bool win = false;  // the values are chances to win (else points banked this turn, on average)
  std::vector<AdvisedMove> moves;
};

// The moves at the position the options give. False, with one line saying why, for a position
// that cannot occur: faces outside 1 to 6, more than six dice, held dice not among the roll or not
// a choice of its scoring combinations, turn points not a multiple of 50, a seat out of range,
// --out equal to --seat, an out seat below the goal, a banked score that cannot be, and the like.
bool Advise(const SimOptions& options, Advice& advice, std::string& error);

void PrintAdvice(std::FILE* out, SimFormat format, const Advice& advice);
