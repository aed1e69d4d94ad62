/*
 * Handles clicks on the die pictures and their keyboard equivalents. A click on a scoring die in
 * the roll tray sets it aside with its whole combination, adds the tag's points to the turn score,
 * tells the observer and evaluates the selection. A click on a held die set aside since the last
 * roll puts those dice back and restores the turn score and Actions saved at the roll.
 * MoveToHeldTray does the moving: it draws the face at the far end of the held tray and slides it
 * left to the first free slot, which HeldFilled then marks.
 */
#include <string>
#include <vector>

#include "engine/GameObserver.h"
#include "engine/GameState.h"
#include "engine/Nesting.h"
#include "engine/Pacing.h"
#include "engine/Rules.h"
#include "engine/Scoring.h"
#include "engine/Seams.h"
#include "engine/Seat.h"
#include "engine/Settings.h"
#include "engine/TurnState.h"

namespace {

// The faces one click set aside, in the order taken.
struct Taken {
  int faces[kDice] = {};
  int count = 0;
};

void SetAside(int slot, bool pauseAfter, Taken& taken) {
  // faces holds at most six; any further die is moved but not recorded.
  if (taken.count < kDice) taken.faces[taken.count++] = GameState.DieValue[slot];
  MoveToHeldTray(slot);
  GameState.DieInPlay[slot] = false;
  if (pauseAfter) PausePaced(Pacing::kAfterSetDie);
}

void ClickRollTray(int i) {
  const std::string tag = GameState.DieTag[i];
  const bool inPlay = GameState.DieInPlay[i];
  // A non-scoring die still in play beeps, while a die already set aside is ignored silently.
  if (IsNoScoreTag(tag) && inPlay) {
    TheHost().Beep();
    return;
  }
  if (IsNoScoreTag(tag) || !inPlay) return;

  Taken taken;
  if (IsSingleTag(tag)) {
    SetAside(i, false, taken);
  } else if (IsOfAKindTag(tag)) {
    // A set is taken whole, in slot order. Its dice share one fate, so all are still in play.
    for (int j = 0; j < kDice; ++j) {
      if (GameState.DieTag[j] == tag && GameState.DieInPlay[j]) SetAside(j, true, taken);
    }
  } else if (IsWholeRollTag(tag)) {
    // All six dice, in ascending order of face, so the held tray shows them sorted.
    for (int face = 1; face <= 6; ++face) {
      for (int j = 0; j < kDice; ++j) {
        if (GameState.DieValue[j] == face && GameState.DieInPlay[j]) SetAside(j, true, taken);
      }
    }
  } else {
    return;
  }
  if (GameObserver* record = TheObserver()) {
    record->SetAside(std::vector<int>(taken.faces, taken.faces + taken.count));
  }
  // Points come once per click from the tag, not per die: three 4s tagged "d" add 400.
  GameState.TurnScore = AddPoints(GameState.TurnScore, TagPoints(tag));
  TheTable().SetTurnScoreText(std::to_string(GameState.TurnScore));
  EvaluateSelection();
}

void ClickHeldTray(int h) {
  auto& g = GameState;
  // HeldAtRoll 6 means hot dice whose held tray was emptied at the roll, so none of the held slots
  // counts as held before this roll.
  if (g.HeldAtRoll == 6) g.HeldAtRoll = 0;
  if (h < 10 || h > 15) return;  // no such picture
  bool anyInPlay = false;
  for (bool b : g.DieInPlay) anyInPlay = anyInPlay || b;
  // Only slots past those held at the roll can be taken back, and only while some die is still in
  // play. Example: with HeldAtRoll 2, slots 12 to 15 qualify.
  if (h <= 9 + g.HeldAtRoll || !g.HeldFilled[h - 10] || !anyInPlay) return;

  Table& table = TheTable();
  bool tookBack = false;
  // Every held slot filled since the roll goes back, each to an out-of-play roll slot with the
  // same face; break moves on to the next held slot.
  for (int gSlot = 10 + g.HeldAtRoll; gSlot <= 15; ++gSlot) {
    const int k = gSlot - 10;
    if (!g.HeldFilled[k]) continue;
    for (int m = 0; m < kDice; ++m) {
      if (g.DieValue[m] != g.HeldValue[k] || g.DieInPlay[m]) continue;
      table.SetDie(gSlot, 0);
      table.SetDie(m, g.HeldValue[k]);
      if (Settings.MarkScorers) table.ShowMarker(m, true);
      g.HeldFilled[k] = false;
      g.DieInPlay[m] = true;
      g.TurnScore = g.UndoTurnScore;
      table.SetTurnScoreText(std::to_string(g.TurnScore));
      g.Actions = g.UndoActions;
      if (const MessageId status = UndoStatus(g.Actions); status != MessageId::None)
        table.ShowStatus(status);
      PlaySound(Sound::Undo);
      table.SetEnabled(Button::Roll, false);
      tookBack = true;
      break;
    }
  }
  if (!tookBack) return;
  if (GameObserver* record = TheObserver()) record->TakenBack();
}

}  // namespace

void Picture1_Click(int index) {
  NestingScope scope;
  if (index >= 0 && index < kDice) {
    ClickRollTray(index);
  } else if (index > 5) {
    ClickHeldTray(index);
  }
}

void TakeDieShowing(int face) {
  for (int i = 0; i < kDice; ++i) {
    if (GameState.DieInPlay[i] && GameState.DieValue[i] == face) {
      // Going through Picture1_Click makes a key press act exactly as a click, beep included.
      Picture1_Click(i);
      return;
    }
  }
}

void TakeBackSelection() {
  // The first held picture taken back returns the whole selection, so the later calls find their
  // slots empty and do nothing.
  for (int h = 10; h <= 15; ++h) Picture1_Click(h);
}

void MoveToHeldTray(int slot) {
  if (slot < 0 || slot >= kDice) return;
  const int face = GameState.DieValue[slot];
  if (face < 1 || face > 6 || GameState.HeldFilled[kDice - 1]) return;  // no die, or no room
  Table& table = TheTable();
  if (Settings.MarkScorers) table.ShowMarker(slot, false);
  PausePaced(Pacing::kBeforeMove);
  PlaySound(Sound::SetAside);
  table.SetDie(slot, 0);
  table.SetDie(15, face);
  // The face starts at slot 15 and moves left one picture for each free slot among 10 to 14.
  // Example: with 10 and 11 filled, it passes 14 and 13 and lands at 12.
  int p = 15;
  for (int k = 4; k >= 0; --k) {
    if (!GameState.HeldFilled[k]) {
      table.SetDie(p, 0);
      --p;
      table.SetDie(p, face);
    }
  }
  GameState.HeldFilled[p - 10] = true;
  GameState.HeldValue[p - 10] = static_cast<std::int16_t>(face);
}

void EvaluateSelection() { ShowTurnState(Moment::AfterSelection); }
