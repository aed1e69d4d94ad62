#include "engine/TurnState.h"

#include "engine/GameState.h"
#include "engine/Rules.h"
#include "engine/Scoring.h"
#include "engine/Seams.h"
#include "engine/Seat.h"

namespace {

// What the rows ask about the turn, read afresh each time.
struct Facts {
  bool everyInPlayScores = true;  // no die in play shows "0"
  bool anyInPlay = false;
  bool anyInPlayScores = false;  // a die in play shows anything but "0"
  bool noScorer = true;          // no slot carries a scoring tag: a Farkle after a roll
  bool mayBank = false;          // banked and turn points allow a bank
  bool heldEmpty = true;         // nothing in the held tray
};

Facts ReadFacts() {
  const auto& g = GameState;
  Facts f;
  for (int i = 0; i < kDice; ++i) {
    const std::string& tag = g.DieTag[i];
    if (IsScoringTag(tag)) f.noScorer = false;
    if (g.HeldFilled[i]) f.heldEmpty = false;
    if (!g.DieInPlay[i]) continue;
    f.anyInPlay = true;
    if (IsNoScoreTag(tag)) {
      f.everyInPlayScores = false;
    } else {
      f.anyInPlayScores = true;
    }
  }
  f.mayBank = MayBank(CurrentScore(), GameState.TurnScore);
  return f;
}

// A condition: the fact must hold (Y), must not (N), or does not matter (x).
enum class If { x, Y, N };
// A button: turned off (Off), turned on for a person and left alone for a computer (On), or left
// as it is (Keep).
enum class Press { Keep, Off, On };

struct Row {
  Moment moment;
  If everyInPlayScores, anyInPlay, anyInPlayScores, noScorer, mayBank, heldEmpty;
  Press roll, pass;
  const char* actions;
  MessageId status;      // None: the Farkle shows its own
  MessageId undoStatus;  // shown when an undo puts Actions back to the row's
  bool farkle = false;   // the Farkle (Bust) comes before Actions is set
};

using M = Moment;
using Id = MessageId;
using P = Press;
constexpr If x = If::x, Y = If::Y, N = If::N;

// The conditions, in the order of Facts: every die in play scores, any die in play, any die in
// play scores, no scorer at all, the seat may bank, the held tray is empty.
// clang-format off
constexpr Row kRows[] = {
  // moment            conditions         Roll    Pass     Actions
  {M::AfterRoll,       Y, x, x, x, x, x,  P::Off, P::Off,  "s",
   Id::SelectDice,                        Id::SelectDiceUndo},
  {M::AfterRoll,       x, x, x, Y, x, x,  P::Off, P::Off,  "p",
   Id::None,Id::PassTheDiceUndo, true},
  {M::AfterRoll,       x, x, x, x, Y, N,  P::Off, P::Keep, "sp",
   Id::SelectOrPass,           Id::SelectOrPassUndo},
  {M::AfterRoll,       x, x, x, x, x, x,  P::Off, P::Off,  "s",
   Id::SelectDice,                        Id::SelectDiceUndo},

  {M::AfterSelection,  Y, Y, x, x, x, x,  P::Off, P::Off,  "s",
   Id::SelectDice,                        Id::SelectDiceUndo},
  {M::AfterSelection,  x, N, x, x, x, x,  P::On,  P::Off,  "r",
   Id::AllDiceScore,     Id::RollTheDiceUndo},
  {M::AfterSelection,  x, x, N, x, N, x,  P::On,  P::Off,  "r",
   Id::RollTheDice,                      Id::RollTheDiceUndo},
  {M::AfterSelection,  x, x, N, x, x, x,  P::On,  P::On,   "rp",
   Id::RollOrPass,              Id::RollOrPassUndo},
  {M::AfterSelection,  x, x, x, x, N, x,  P::On,  P::Off,  "rs",
   Id::SelectOrRoll,                Id::SelectOrRollUndo},
  {M::AfterSelection,  x, x, x, x, x, x,  P::On,  P::On,   "rsp",
   Id::RollSelectOrPass,     Id::RollSelectOrPassUndo},
};
// clang-format on

bool Holds(If condition, bool fact) { return condition == If::x || (condition == If::Y) == fact; }

bool Matches(const Row& row, Moment moment, const Facts& f) {
  return row.moment == moment && Holds(row.everyInPlayScores, f.everyInPlayScores) &&
         Holds(row.anyInPlay, f.anyInPlay) && Holds(row.anyInPlayScores, f.anyInPlayScores) &&
         Holds(row.noScorer, f.noScorer) && Holds(row.mayBank, f.mayBank) &&
         Holds(row.heldEmpty, f.heldEmpty);
}

void SetButton(Button button, Press press, bool person) {
  if (press == Press::Off || (press == Press::On && person)) {
    TheTable().SetEnabled(button, press == Press::On);
  }
}

}  // namespace

void ShowTurnState(Moment moment) {
  const Facts facts = ReadFacts();
  if (moment == Moment::AfterRoll) GameState.Farkled = facts.noScorer;
  for (const Row& row : kRows) {
    if (!Matches(row, moment, facts)) continue;
    const bool person = !CurrentIsComputer();
    if (row.status != MessageId::None) TheTable().ShowStatus(row.status);
    SetButton(Button::Roll, row.roll, person);
    SetButton(Button::Pass, row.pass, person);
    if (row.farkle) {
      Bust();
      // A person's Farkle passes the dice inside Bust, and the next seat's turn then begins
      // with "r"; only a computer, whose driver makes the pass, is left with the row's Actions.
      if (person || GameState.CurrentPlayer == kNobody) return;
    }
    SetText(GameState.Actions, row.actions);
    return;
  }
}

MessageId UndoStatus(std::string_view actions) {
  for (const Row& row : kRows) {
    if (actions == row.actions) return row.undoStatus;
  }
  return MessageId::None;
}

AllowedMoves Allowed(std::string_view actions) {
  // The texts the rows set are the letters "r", "s", "p", each at most once and in that order.
  AllowedMoves moves;
  std::size_t at = 0;
  const auto take = [&](char letter) {
    const bool here = at < actions.size() && actions[at] == letter;
    at += here ? 1 : 0;
    return here;
  };
  moves.roll = take('r');
  moves.select = take('s');
  moves.pass = take('p');
  moves.known = at > 0 && at == actions.size();
  if (!moves.known) moves = {};
  return moves;
}
