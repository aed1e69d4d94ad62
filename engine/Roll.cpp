/*
 * Throws the dice that are not held. cmdRoll_Click counts the held tray, places the divider and
 * restarts hot dice. AnimateRoll then draws the faces, TagDice tags them, the observer hears the
 * faces and EvaluateRoll shows what the turn may do next. Actions and the turn score are saved
 * only after that evaluation, so taking back a selection returns to this point of the turn.
 */
#include <algorithm>
#include <vector>

#include "engine/GameObserver.h"
#include "engine/GameState.h"
#include "engine/Nesting.h"
#include "engine/Pacing.h"
#include "engine/Rules.h"
#include "engine/Scoring.h"
#include "engine/Seams.h"
#include "engine/Settings.h"
#include "engine/TurnState.h"

namespace {
void HideMarkers() {
  if (!Settings.MarkScorers) return;
  for (int i = 0; i < kDice; ++i) TheTable().ShowMarker(i, false);
}
}  // namespace

// Example: two dice held gives 545 + 600 = 1145 twips, while zero or six held give 0 and the
// divider is hidden.
int DividerLeft(int heldAtRoll) {
  return heldAtRoll >= 1 && heldAtRoll <= 5 ? 545 + 600 * (heldAtRoll - 1) : 0;
}

void cmdRoll_Click() {
  NestingScope scope;
  Table& table = TheTable();
  table.HideDivider();
  HideMarkers();
  table.ShowStatus(MessageId::Rolling);

  int held = 0;
  for (int k = 0; k < kDice; ++k) held += table.ShowsDie(10 + k);
  if (const int left = DividerLeft(held)) {
    table.ShowDivider(left);
  } else {
    table.HideDivider();
  }
  GameState.HeldAtRoll = static_cast<std::uint8_t>(held);

  if (held == kDice) {  // hot dice: all six are thrown again and the turn's points stay
    for (int k = 0; k < kDice; ++k) {
      table.SetDie(10 + k, 0);
      GameState.HeldFilled[k] = false;
    }
    // With held at 0, all six roll-tray slots are thrown below.
    held = 0;
  }

  const int thrown = kDice - held;
  // Slots 0 to thrown - 1 take this roll's dice; the rest are out of play.
  for (int i = 0; i < kDice; ++i) GameState.DieInPlay[i] = i < thrown;
  AnimateRoll(thrown);
  TagDice(thrown);
  if (Settings.MarkScorers) {
    for (int i = 0; i < thrown; ++i) {
      if (!IsNoScoreTag(GameState.DieTag[i])) table.ShowMarker(i, true);
    }
  }
  if (GameObserver* record = TheObserver()) {
    record->Rolled(
        std::vector<int>(GameState.DieValue.begin(), GameState.DieValue.begin() + thrown));
  }
  table.RollShown();
  EvaluateRoll();
  // Saved after EvaluateRoll so that the undo point includes the Actions this roll produced.
  GameState.UndoActions = GameState.Actions;
  GameState.UndoTurnScore = GameState.TurnScore;
}

void AnimateRoll(int diceThrown) {
  Table& table = TheTable();
  // The clamp keeps a count of 0 or above 6 inside the 1..6 rows of the frame tables.
  const int d = std::clamp(diceThrown, 1, kDice);
  for (int i = 0; i < kDice; ++i) {
    table.SetDie(i, 0);
    GameState.DieValue[i] = kNoDie;
  }

  if (Pacing::AnimatesRoll(Pacing::CurrentSpeed(), CurrentIsComputer())) {
    PlaySound(d == 1 ? Sound::OneDieRolls : Sound::DiceRoll);
    for (int frame = 0; frame < Pacing::kRollFrames[d]; ++frame) {
      for (int j = 0; j < d; ++j) {
        const int face = GetDie2();
        GameState.DieValue[j] = static_cast<std::int16_t>(face);
        table.SetDie(j, face);
        TheHost().Pause(Pacing::kRollFramePause[d]);
      }
    }
  }

  // The final faces alternate generators: even slots come from RandomDie(6), odd ones from
  // GetDie2.
  for (int i = 0; i < d; ++i) {
    const int face = i % 2 == 0 ? RandomDie(6) : GetDie2();
    GameState.DieValue[i] = static_cast<std::int16_t>(face);
    table.SetDie(i, face);
  }
  // Bubble reorders DieValue only, so the pictures are redrawn from it afterwards.
  if (Settings.SortDice) Bubble(d);
  for (int i = 0; i < d; ++i) table.SetDie(i, GameState.DieValue[i]);
}

void EvaluateRoll() { ShowTurnState(Moment::AfterRoll); }
