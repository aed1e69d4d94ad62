/*
 * Turns what the table has just shown into sentences for a screen reader and hands each non-empty
 * one to say_. It reads GameState for the current seat, its name, and whether a computer plays it.
 * Player resets the per-turn record at each change of turn. Rolled then records the held tray and
 * counts the roll, and TurnPoints compares each new held tray with the last one shown to tell what
 * was set aside or taken back. At the faster speeds a computer's set-aside dice gather in
 * setAside_ until Banked, or a farkled roll, tells the whole turn in one sentence.
 */
#include "windows/TableSpeech.h"

#include <algorithm>

#include "engine/GameState.h"
#include "engine/Pacing.h"
#include "engine/Scoring.h"
#include "engine/Seat.h"
#include "windows/SpokenText.h"

namespace {

QString NameOf(int seat) { return QString::fromStdString(GameState.PlayerName[seat]); }

// What is in `after` and not in `before`, both multisets of faces.
std::vector<int> Without(std::vector<int> after, std::vector<int> before) {
  std::sort(after.begin(), after.end());
  std::sort(before.begin(), before.end());
  std::vector<int> rest;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                      std::back_inserter(rest));
  return rest;
}

// Gathers what the refusal sentences need; with no seat in play only game=false is set. A die out
// of play with a scoring tag marks a set-aside this roll. everyInPlayScores starts true and falls
// at the first in-play die without a scoring tag. It is also false when no die is in play at all.
Spoken::TurnFacts Facts() {
  const auto& g = GameState;
  Spoken::TurnFacts f;
  f.game = IsSeat(g.CurrentPlayer);
  if (!f.game) return f;
  if (g.PlayerIsComputer[g.CurrentPlayer]) f.computer = NameOf(g.CurrentPlayer);
  f.everyInPlayScores = true;
  for (int i = 0; i < kDice; ++i) {
    f.heldAny = f.heldAny || g.HeldFilled[i];
    const std::string& tag = g.DieTag[i];
    if (!g.DieInPlay[i]) {
      if (IsScoringTag(tag)) f.setAsideThisRoll = true;
      continue;
    }
    f.anyInPlay = true;
    if (!IsScoringTag(tag)) f.everyInPlayScores = false;
  }
  if (!f.anyInPlay) f.everyInPlayScores = false;
  f.mayBank = MayBank(CurrentScore(), g.TurnScore);
  f.turn = g.TurnScore;
  return f;
}

}  // namespace

QString TableSpeech::ComputerPlaying() {
  const int seat = GameState.CurrentPlayer;
  return IsSeat(seat) && GameState.PlayerIsComputer[seat] ? NameOf(seat) : QString();
}

bool TableSpeech::TellsTurnAtOnce() {
  return !ComputerPlaying().isEmpty() && Pacing::CurrentSpeed() != Pacing::Speed::Normal;
}

void TableSpeech::Say(const QString& text) {
  if (!text.isEmpty()) say_(text);
}

// A repeated text returns at once. In a computer's turn the status line is said only at Normal
// speed, and then only when it begins with FARKLE.
void TableSpeech::Status(const QString& text, bool repeated) {
  if (repeated) return;
  // The status line speaks to the person; in a computer's turn its steps are told instead, and
  // at Normal speed its Farkle is shown and said as for a person.
  if (!ComputerPlaying().isEmpty() &&
      (TellsTurnAtOnce() || !text.startsWith(QStringLiteral("FARKLE"))))
    return;
  Say(text);
}

void TableSpeech::Rolled(const std::vector<int>& faces, const std::vector<std::string>& tags,
                         const std::vector<int>& held) {
  heldTold_ = heldShown_ = held;
  const QString computer = ComputerPlaying();
  ++rolls_;
  // none_of over an empty tag list is true, so a throw with no tags counts as a farkle.
  const bool farkle = std::none_of(tags.begin(), tags.end(),
                                   [](const std::string& tag) { return IsScoringTag(tag); });
  if (!TellsTurnAtOnce()) {
    // rolls_ > 1 tells RollSummary that this is not the turn's first roll.
    Say(Spoken::RollSummary(faces, tags, computer, rolls_ > 1));
  } else if (farkle) {
    Say(Spoken::ComputerTurn(computer, rolls_, setAside_, true, 0, CurrentScore()));
  }
}

void TableSpeech::TurnPoints(std::int64_t turn, const std::vector<int>& held,
                             const std::vector<int>& heldBeforeRoll, bool rollTrayHoldsDice) {
  const std::vector<int> added = Without(held, heldShown_);
  // Example: heldShown_ {1,5} and held {1} gives removed. A later call of the same undo finds
  // heldTold_ already equal to heldBeforeRoll, so back is empty and nothing more is said.
  const bool removed = !Without(heldShown_, held).empty();
  heldShown_ = held;
  if (removed) {
    // The trays were cleared (the turn is over), or an undo takes back every die set aside since
    // the roll, one by one: told at the first, for all of them.
    const std::vector<int> back = Without(heldTold_, heldBeforeRoll);
    if (rollTrayHoldsDice && !back.empty()) Say(Spoken::TakenBack(back, turn));
    heldTold_ = rollTrayHoldsDice ? heldBeforeRoll : held;
    return;
  }
  if (added.empty()) return;
  heldTold_ = held;
  const QString computer = ComputerPlaying();
  if (TellsTurnAtOnce()) {
    setAside_.insert(setAside_.end(), added.begin(), added.end());
    return;
  }
  Say(Spoken::SetAside(added, turn, computer));
}

void TableSpeech::Banked(int seat, std::int64_t points, std::int64_t score) {
  if (!IsSeat(seat)) return;
  if (TellsTurnAtOnce() && seat == GameState.CurrentPlayer) {
    Say(Spoken::ComputerTurn(NameOf(seat), rolls_, setAside_, false, points, score));
    return;
  }
  Say(Spoken::Banked(seat, NameOf(seat), points, score));
}

void TableSpeech::Player(int seat) {
  rolls_ = 0;
  setAside_.clear();
  heldTold_.clear();
  heldShown_.clear();
  if (!IsSeat(seat)) return;
  Say(Spoken::CurrentPlayer(seat, NameOf(seat), GameState.PlayerIsComputer[seat]));
}

void TableSpeech::LastRound(bool lastRound) {
  const auto& g = GameState;
  // Said only when every seat up to PlayerCount, at most kSeats, is played by a computer.
  if (!lastRound || !IsSeat(g.OutPlayer)) return;
  // Where a person plays, the box that tells it is read.
  for (int i = 0; i < g.PlayerCount && i < kSeats; ++i)
    if (!g.PlayerIsComputer[i]) return;
  Say(Spoken::GoneOut(g.OutPlayer, NameOf(g.OutPlayer), g.PlayerScore[g.OutPlayer]));
}

void TableSpeech::RefusedRoll() { Say(Spoken::RefusedRoll(Facts())); }

void TableSpeech::RefusedPass() { Say(Spoken::RefusedPass(Facts())); }
