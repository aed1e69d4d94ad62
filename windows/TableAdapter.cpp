#include "windows/TableAdapter.h"

#include <vector>

#include "engine/GameState.h"
#include "engine/Scoring.h"
#include "engine/Seat.h"
#include "engine/Settings.h"
#include "platform/Boxes.h"
#include "windows/Accessibility.h"
#include "windows/Bitmaps.h"
#include "windows/DiePicture.h"
#include "windows/SpokenText.h"
#include "windows/Twips.h"
#include "windows/frmMain.h"
#include "windows/frmScorePad.h"

namespace {
QPushButton* ButtonOf(const frmMain& window, Button button) {
  return button == Button::Roll ? window.RollButton() : window.PassButton();
}
}  // namespace

void TableAdapter::SetDie(int index, int face) {
  if (DiePicture* d = window_.Die(index)) {
    d->SetHinted(false);  // a hint is about the dice it was given for
    const bool valid = face >= 1 && face <= 6;
    d->SetFace(valid ? face : 0, valid ? Bitmaps::DieFace(Settings.DieColorBase, face) : 0);
    // A die that lands in the roll tray is being thrown, or put back by an undo.
    if (valid && index < kDice) diceAtRest_ = false;
    RefreshDiceNames();
  }
}

void TableAdapter::RefreshDieName(int index) {
  DiePicture* d = window_.Die(index);
  const bool held = index >= 10;
  const int slot = held ? index - 10 : index;
  const bool scores =
      !held && diceAtRest_ && GameState.DieInPlay[slot] && IsScoringTag(GameState.DieTag[slot]);
  const QString name = Spoken::DieName(held, slot, d->Face(), scores);
  Accessibility::Rename(d, name);
}

void TableAdapter::RefreshDiceNames() {
  std::vector<int> held;
  bool rollTrayEmpty = true;
  for (int i = 0; i < kDice; ++i) {
    RefreshDieName(i);
    RefreshDieName(10 + i);
    if (const int face = window_.Die(10 + i)->Face()) held.push_back(face);
    if (window_.Die(i)->Face()) rollTrayEmpty = false;
  }
  Accessibility::Redescribe(window_.Tray(2), Spoken::HeldSummary(held));
  // An empty roll tray no longer shows the last roll.
  if (rollTrayEmpty) Accessibility::Announce(window_.Tray(1), QString());
}

void TableAdapter::RollShown() {
  diceAtRest_ = true;
  RefreshDiceNames();
  std::vector<int> faces;
  std::vector<std::string> tags;
  for (int i = 0; i < kDice; ++i) {
    const int face = window_.Die(i)->Face();
    if (!GameState.DieInPlay[i] || !face) continue;
    faces.push_back(face);
    tags.push_back(GameState.DieTag[i]);
  }
  // Every roll is told, even one that gives what the last one gave.
  Accessibility::Announce(window_.Tray(1), Spoken::RollSummary(faces, tags), true);
}

bool TableAdapter::ShowsDie(int index) const {
  const DiePicture* d = window_.Die(index);
  return d && d->Face() != 0;
}

void TableAdapter::ShowMarker(int slot, bool visible) {
  if (slot >= 0 && slot < kDice) window_.Marker(slot)->setVisible(visible);
}

void TableAdapter::ShowDivider(int leftTwips) {
  QLabel* divider = window_.Divider();
  divider->move(Twips::ToPixels(leftTwips), 0);
  divider->show();
  divider->update();
}

void TableAdapter::HideDivider() { window_.Divider()->hide(); }

void TableAdapter::SetEnabled(Button button, bool enabled) {
  ButtonOf(window_, button)->setEnabled(enabled);
}

bool TableAdapter::IsEnabled(Button button) const { return ButtonOf(window_, button)->isEnabled(); }

void TableAdapter::ShowStatus(std::string_view text) {
  ShowStatusStep(text);
  // A new message: the dice lie where the rules put them, and the message is read out.
  diceAtRest_ = true;
  RefreshDiceNames();
  Accessibility::Announce(window_.StatusLabel(), window_.StatusLabel()->text());
}

void TableAdapter::ShowStatusStep(std::string_view text) {
  QLabel* status = window_.StatusLabel();
  status->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  // On the screen before the game pauses or lets input through, whichever comes first (the host
  // paints what waits as every pause begins); texts that follow each other sooner are painted once.
  status->update();
}

void TableAdapter::SetTurnScoreText(const std::string& text) {
  QLabel* score = window_.TurnScoreLabel();
  score->setText(QString::fromStdString(text));
  score->update();  // as the status line
  Accessibility::Announce(score, Spoken::TurnScore(score->text()));
}

void TableAdapter::SetPlayerText(const std::string& text) {
  QLabel* player = window_.PlayerLabel();
  player->setText(QString::fromStdString(text));
  const int seat = IsSeat(GameState.CurrentPlayer) ? GameState.CurrentPlayer : -1;
  Accessibility::Announce(
      player,
      Spoken::CurrentPlayer(seat, player->text(), seat >= 0 && GameState.PlayerIsComputer[seat]));
}

void TableAdapter::SetLastRound(bool lastRound) { window_.ShowLastRound(lastRound); }

void TableAdapter::SetBusy(bool busy) {
  if (busy)
    window_.setCursor(Qt::WaitCursor);
  else
    window_.unsetCursor();
}

void TableAdapter::FocusTable() {
  window_.activateWindow();
  window_.setFocus();
}

void TableAdapter::PadSetScore(int seat, std::int32_t score) {
  window_.ScorePad()->SetScore(seat, score);
}
void TableAdapter::PadSetCurrent(int seat, bool current) {
  window_.ScorePad()->SetCurrent(seat, current);
}
void TableAdapter::PadSetComputer(int seat, bool computer) {
  window_.ScorePad()->SetComputer(seat, computer);
}
void TableAdapter::PadRepaint() { window_.ScorePad()->update(); }  // as the status line
void TableAdapter::PadShowAndPlace() { window_.ScorePad()->ShowBeside(&window_); }

void TableAdapter::Message(const std::string& text, const std::string& title) {
  Boxes().Message(QString::fromStdString(text), QString::fromStdString(title));
}

std::optional<std::string> TableAdapter::Input(const std::string& prompt, const std::string& answer,
                                               const std::string& title) {
  const std::optional<QString> typed =
      Boxes().Input(QString::fromStdString(prompt), QString::fromStdString(answer),
                    QString::fromStdString(title));
  if (!typed) return std::nullopt;
  return typed->toStdString();
}

void TableAdapter::ShowWinner() { window_.ShowWinner(); }

void TableAdapter::HideNewGameDialog() { window_.HideNewGameDialog(); }
