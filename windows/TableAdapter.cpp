#include "windows/TableAdapter.h"

#include <vector>

#include "app/Words.h"
#include "engine/GameState.h"
#include "engine/Pacing.h"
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
std::vector<int> HeldFaces(const frmMain& window, int upTo = kDice) {
  std::vector<int> faces;
  for (int k = 0; k < upTo; ++k)
    if (const int face = window.Die(10 + k)->Face()) faces.push_back(face);
  return faces;
}
}  // namespace

namespace {
// A computer's turn told at once is told to assistive technology at once too: the live regions
// tell what changed when the turn is over.
void HoldWhileTheComputerPlaysAtOnce() {
  Accessibility::HoldChanges(CurrentIsComputer() &&
                             Pacing::CurrentSpeed() != Pacing::Speed::Normal);
}
}  // namespace

TableAdapter::TableAdapter(frmMain& window)
    : window_(window),
      speech_([&window](const QString& text) { Accessibility::Say(&window, text); }) {}

void TableAdapter::SetDie(int index, int face) {
  if (DiePicture* d = window_.Die(index)) {
    d->SetHinted(false);  // a hint is about the dice it was given for
    const bool valid = face >= 1 && face <= 6;
    d->SetFace(valid ? face : 0, valid ? Bitmaps::DieFace(Settings.DieColorBase, face) : 0);
    // A die that lands in the roll tray is being thrown, or put back by an undo: the dice are
    // named once they are at rest, not at every frame of the tumble.
    if (valid && index < kDice) diceAtRest_ = false;
    // Renamed where the move ends (the turn's points, the status line), not at each step of a
    // die sliding along the held tray.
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
  Accessibility::Announce(window_.Tray(2), Spoken::HeldSummary(held));
  // An empty roll tray no longer shows the last roll.
  if (rollTrayEmpty) Accessibility::Announce(window_.Tray(1), QString());
}

void TableAdapter::RollShown() {
  HoldWhileTheComputerPlaysAtOnce();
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
  // Roll Dice goes grey once the dice are read: a person who pressed it with the keyboard is
  // taken to the dice first, where the keyboard goes on, rather than on to Options.
  if (window_.RollButton()->hasFocus() && APersonPlays())
    FocusHome()->setFocus(Qt::OtherFocusReason);
  speech_.Rolled(faces, tags, HeldFaces(window_));
}

QWidget* TableAdapter::FocusHome() const {
  DiePicture* firstDie = nullptr;
  for (int i = 0; i < kDice; ++i) {
    DiePicture* d = window_.Die(i);
    if (GameState.DieInPlay[i] && IsScoringTag(GameState.DieTag[i]) && d->Face()) return d;
    if (!firstDie && d->Face()) firstDie = d;
  }
  return firstDie ? firstDie : window_.Die(0);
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
  QPushButton* b = ButtonOf(window_, button);
  // Qt would hand the focus of a button going grey to the next control, Options.
  if (!enabled && b->hasFocus()) FocusHome()->setFocus(Qt::OtherFocusReason);
  b->setEnabled(enabled);
}

bool TableAdapter::IsEnabled(Button button) const { return ButtonOf(window_, button)->isEnabled(); }

void TableAdapter::ShowStatus(std::string_view text) { Status(text, false); }

std::string TableAdapter::Words(const ::Message& message) const {
  return ::Words(message).toStdString();
}

void TableAdapter::ShowHint(std::string_view text) { Status(text, true); }

void TableAdapter::Status(std::string_view text, bool sayEvenIfSame) {
  HoldWhileTheComputerPlaysAtOnce();
  ShowStatusStep(text);
  // A new message: the dice lie where the rules put them, and the message is read out.
  diceAtRest_ = true;
  RefreshDiceNames();
  const QString shown = window_.StatusLabel()->text();
  const bool same = Accessibility::LiveText(window_.StatusLabel()) == shown;
  Accessibility::Announce(window_.StatusLabel(), shown);
  speech_.Status(shown, same && !sayEvenIfSame);
}

void TableAdapter::Refused(Button button) {
  if (button == Button::Roll)
    speech_.RefusedRoll();
  else
    speech_.RefusedPass();
}

void TableAdapter::ShowStatusStep(std::string_view text) {
  QLabel* status = window_.StatusLabel();
  status->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  // A translation longer than the line wraps onto a second line below it (there is room above the
  // player's name); every English text keeps to its one line.
  const char* const lineHeight = "farkleLineHeight";
  if (!status->property(lineHeight).isValid()) status->setProperty(lineHeight, status->height());
  const bool wide = status->fontMetrics().horizontalAdvance(status->text()) > status->width();
  if (wide != status->wordWrap()) {
    status->setWordWrap(wide);
    status->resize(status->width(), wide ? status->heightForWidth(status->width())
                                         : status->property(lineHeight).toInt());
  }
  // On the screen before the game pauses or lets input through, whichever comes first (the host
  // paints what waits as every pause begins); texts that follow each other sooner are painted once.
  status->update();
}

void TableAdapter::SetTurnScoreText(const std::string& text) {
  HoldWhileTheComputerPlaysAtOnce();
  QLabel* score = window_.TurnScoreLabel();
  score->setText(QString::fromStdString(text));
  score->update();  // as the status line
  Accessibility::Announce(score, Spoken::TurnScore(score->text()));
  RefreshDiceNames();
  bool rollTrayHoldsDice = false;
  for (int i = 0; i < kDice; ++i) rollTrayHoldsDice = rollTrayHoldsDice || window_.Die(i)->Face();
  // The dice set aside before the last roll (all of them once six were, the roll emptied the
  // held tray).
  const int before = GameState.HeldAtRoll < kDice ? GameState.HeldAtRoll : 0;
  speech_.TurnPoints(score->text().toLongLong(), HeldFaces(window_), HeldFaces(window_, before),
                     rollTrayHoldsDice);
}

void TableAdapter::SetPlayerText(const std::string& text) {
  // The hand-over is told as it happens: what the last turn changed first, then whose turn it is.
  Accessibility::HoldChanges(false);
  QLabel* player = window_.PlayerLabel();
  player->setText(QString::fromStdString(text));
  const int seat = IsSeat(GameState.CurrentPlayer) ? GameState.CurrentPlayer : -1;
  Accessibility::Announce(
      player,
      Spoken::CurrentPlayer(seat, player->text(), seat >= 0 && GameState.PlayerIsComputer[seat]));
  speech_.Player(seat);
}

void TableAdapter::SetLastRound(bool lastRound) {
  window_.ShowLastRound(lastRound);
  speech_.LastRound(lastRound);
}

void TableAdapter::SetBusy(bool busy) {
  if (busy)
    window_.setCursor(Qt::WaitCursor);
  else
    window_.unsetCursor();
}

void TableAdapter::FocusTable() {
  window_.activateWindow();
  RefreshDiceNames();  // the trays were emptied for a new game, or the game is over
  // A person's turn starts at Roll Dice; otherwise the keyboard is where it is at start-up.
  (window_.RollButton()->isEnabled() ? window_.RollButton() : window_.OptionsButton())
      ->setFocus(Qt::OtherFocusReason);
}

void TableAdapter::PadSetScore(int seat, std::int32_t score) {
  frmScorePad* pad = window_.ScorePad();
  const qlonglong before = IsSeat(seat) ? pad->ScoreLabel(seat)->text().toLongLong() : 0;
  pad->SetScore(seat, score);
  // A bank: the seat whose turn it is gets the turn's points.
  if (seat == GameState.CurrentPlayer && GameState.TurnScore > 0 &&
      score == AddPoints(std::int32_t(before), GameState.TurnScore))
    speech_.Banked(seat, GameState.TurnScore, score);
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
