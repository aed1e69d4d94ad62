/*
 * Builds and runs the New Game dialog, which has one row per seat (name box, computer check box,
 * style list), a radio group for the player count and two goal options. The constructor creates
 * the controls for every seat and then calls Form_Load, which selects one player and so lays out
 * the rows. Each show then runs Form_Activate, which places the dialog against the table and reads
 * the current goal from GameState. optNumPlayers_Click rewrites every row and resizes the window
 * through HeightTwips, and chkComputer_Click shows or hides one row's style list. OK collects all
 * rows into a NewGameSetup, hides the dialog and starts the game; a double click on the computer
 * label can open test mode.
 */
#include "windows/frmNewGame.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>

#include "computer/BotStyle.h"
#include "computer/Computer.h"
#include "computer/TestMode.h"
#include "engine/GameState.h"
#include "engine/NewGame.h"
#include "engine/Rules.h"
#include "engine/Seams.h"
#include "platform/Boxes.h"
#include "platform/Desktop.h"
#include "platform/QtHost.h"
#include "windows/Accessibility.h"
#include "windows/ControlNames.h"
#include "windows/GrowToFit.h"
#include "windows/Look.h"
#include "windows/Placement.h"
#include "windows/Twips.h"

namespace {
// Client width in twips, fixed in the constructor; only the height changes later, with the player
// count.
constexpr int kClientWidth = 4725;
// One caption per count button; the constructor reads kCounts[i] for every seat, so the table must
// hold at least kSeats entries.
const char* const kCounts[] = {
    QT_TRANSLATE_NOOP("frmNewGame", "One"),   QT_TRANSLATE_NOOP("frmNewGame", "Two"),
    QT_TRANSLATE_NOOP("frmNewGame", "Three"), QT_TRANSLATE_NOOP("frmNewGame", "Four"),
    QT_TRANSLATE_NOOP("frmNewGame", "Five"),  QT_TRANSLATE_NOOP("frmNewGame", "Six"),
    QT_TRANSLATE_NOOP("frmNewGame", "Seven"), QT_TRANSLATE_NOOP("frmNewGame", "Eight")};
}  // namespace

// Every seat's controls are made here once; rows past the chosen count are hidden rather than
// destroyed.
frmNewGame::frmNewGame(QWidget* table)
    : QDialog(table, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      table_(table) {
  setWindowTitle(QCoreApplication::translate("frmNewGame", " Start New Game"));
  // With no table the dialog gets an empty icon.
  setWindowIcon(table ? table->windowIcon() : QIcon());
  setFont(Look::Sans(8.25));

  auto* frame1 =
      new QGroupBox(QCoreApplication::translate("frmNewGame", "Number of Players:"), this);
  Twips::Place(frame1, 120, 120, 2295, 1455);
  auto* counts = new QButtonGroup(this);
  for (int i = 0; i < kSeats; ++i) {
    optNumPlayers_[i] =
        new QRadioButton(QCoreApplication::translate("frmNewGame", kCounts[i]), frame1);
    // The first four counts fill the left column and the rest the right, four rows each; for
    // example i = 5 gives left 1320 and top 360 + 240 × 1 = 600.
    Twips::Place(optNumPlayers_[i], i < 4 ? 240 : 1320, 360 + 240 * (i % 4), 900, 255);
    optNumPlayers_[i]->setFont(Look::Sans(8.25, false));
    // The group's id is the seat index, and the group keeps the count buttons exclusive.
    counts->addButton(optNumPlayers_[i], i);
    // clicked is emitted only by the user, not by setChecked, which is why Form_Load calls
    // optNumPlayers_Click itself.
    connect(optNumPlayers_[i], &QRadioButton::clicked, this, [this, i] { optNumPlayers_Click(i); });
  }
  auto* frame2 = new QGroupBox(this);
  Twips::Place(frame2, 2640, 720, 1935, 855);
  // The goal frame has no visible title, so its accessible name is set here instead.
  Accessibility::Describe(frame2, QCoreApplication::translate("frmNewGame", "Goal"));
  optPlayTo_[0] =
      new QRadioButton(QCoreApplication::translate("frmNewGame", "Play to 5000"), frame2);
  optPlayTo_[1] =
      new QRadioButton(QCoreApplication::translate("frmNewGame", "Play to 10000"), frame2);
  Twips::Place(optPlayTo_[0], 240, 240, 1575, 255);
  Twips::Place(optPlayTo_[1], 240, 480, 1575, 255);

  cmdPlay_ = new QPushButton(QCoreApplication::translate("frmNewGame", "OK"), this);
  Twips::Place(cmdPlay_, 2760, 240, 1815, 375);
  cmdPlay_->setDefault(true);
  cmdPlay_->setAutoDefault(true);
  Accessibility::Describe(cmdPlay_, cmdPlay_->text(),
                          QCoreApplication::translate("frmNewGame", "Starts the game"));
  connect(cmdPlay_, &QPushButton::clicked, this, [this] { cmdPlay_Click(); });

  auto* lblPlayerName = new QLabel(QCoreApplication::translate("frmNewGame", "Name"), this);
  Twips::Place(lblPlayerName, 120, 1920, 735, 255);
  lblComputer_ = new QLabel(QCoreApplication::translate("frmNewGame", "Computer Player?"), this);
  Twips::Place(lblComputer_, 1920, 1800, 975, 495);
  lblComputer_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblComputer_->setWordWrap(true);
  // The filter turns a double click on this label into lblComputer_DblClick.
  lblComputer_->installEventFilter(this);
  auto* lblStyle = new QLabel(QCoreApplication::translate("frmNewGame", "Computer Style"), this);
  Twips::Place(lblStyle, 3000, 1920, 1575, 255);

  for (int i = 0; i < kSeats; ++i) {
    txtPlayerName_[i] = new QLineEdit(this);
    Twips::Place(txtPlayerName_[i], 120, 2280 + 360 * i, 1695, 315);
    // The filter selects the whole name when the box gains focus.
    txtPlayerName_[i]->installEventFilter(this);
    chkComputer_[i] = new QCheckBox(this);
    Twips::Place(chkComputer_[i], 2280, 2355 + 360 * i, 195, 195);
    // Without this minimum the 195-twip box could come out smaller than the check box's own size
    // hint.
    chkComputer_[i]->setMinimumSize(chkComputer_[i]->sizeHint());
    // toggled fires on programmatic changes too, so every setChecked in optNumPlayers_Click that
    // changes a box also runs chkComputer_Click.
    connect(chkComputer_[i], &QCheckBox::toggled, this, [this, i] { chkComputer_Click(i); });
    cboStyle_[i] = new QComboBox(this);
    // SeatStyleAt returns null past the last style, which ends the loop; list row s is then style
    // s, the mapping cmdPlay_Click relies on.
    for (int s = 0; const SeatStyle* style = SeatStyleAt(s); ++s)
      cboStyle_[i]->addItem(QCoreApplication::translate("Styles", style->name));
    Twips::Place(cboStyle_[i], 3000, 2280 + 360 * i, 1575, 315);
    Accessibility::Describe(
        txtPlayerName_[i],
        QCoreApplication::translate("frmNewGame", "Name of player %1").arg(i + 1));
    Accessibility::Describe(
        chkComputer_[i],
        QCoreApplication::translate("frmNewGame", "Player %1 is a computer player").arg(i + 1));
    Accessibility::Describe(
        cboStyle_[i],
        QCoreApplication::translate("frmNewGame", "Computer style of player %1").arg(i + 1));
    Accessibility::MakeReadable(txtPlayerName_[i]);
    Accessibility::MakeReadable(cboStyle_[i]);
  }
  ControlNames::Name({{cmdPlay_, "cmdPlay"}, {lblComputer_, "lblComputer"}});
  ControlNames::NameRow(optNumPlayers_, "optNumPlayers");
  ControlNames::NameRow(optPlayTo_, "optPlayTo");
  ControlNames::NameRow(txtPlayerName_, "txtPlayerName");
  ControlNames::NameRow(chkComputer_, "chkComputer");
  ControlNames::NameRow(cboStyle_, "cboStyle");
  // Only the width is fixed here; SetOuterHeight sets the height from the player count.
  setFixedWidth(Twips::ToPixels(kClientWidth));
  Form_Load();
  GrowToFit(this);  // a longer translation widens its control within the window
}

// Outer heights in twips, indexed by player count and clamped to 0..kSeats, so the table needs
// kSeats + 1 entries. Counts 0 to 2 share 3435 because one player also shows the computer's row;
// for example 4 players gives 3805.
int frmNewGame::HeightTwips(int chosenPlayers) {
  static const int heights[] = {3435, 3435, 3435, 3805, 4200, 4550, 4900, 5220, 5600};
  return heights[qBound(0, chosenPlayers, kSeats)];
}

void frmNewGame::SetOuterHeight(int twips) {
  // The twips value includes the window frame; kFrameHeight is taken off before converting,
  // because setFixedHeight sizes only the client area.
  setFixedHeight(Twips::ToPixels(twips - Twips::kFrameHeight));
}

void frmNewGame::Form_Load() {
  TheHost().Beep();
  SetOuterHeight(HeightTwips(1));
  // Half an inch below and right of the centre of the screen.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->geometry();
    // The outer frame size is used so that the title bar is counted in the centring.
    const QSize outer = Placement::OuterFrame(this).size();
    Placement::MoveOuterTo(
        this, QPoint(s.left() + (s.width() - outer.width()) / 2 + Twips::ToPixels(500),
                     s.top() + (s.height() - outer.height()) / 2 + Twips::ToPixels(500)));
  }
  repaint();
  for (QLineEdit* name : txtPlayerName_) name->clear();
  optNumPlayers_[0]->setChecked(true);
  // setChecked does not emit clicked, so the rows are laid out by calling the handler directly.
  optNumPlayers_Click(0);
}

void frmNewGame::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void frmNewGame::Form_Activate() {
  if (table_) Placement::TopFromTable(this, table_, 350);
  (GameState.GoalScore == 5000 ? optPlayTo_[0] : optPlayTo_[1])->setChecked(true);
  // The keyboard starts at the number of players chosen, so that an arrow key moves on from it.
  optNumPlayers_[chosen_ - 1]->setFocus();
  repaint();
}

void frmNewGame::optNumPlayers_Click(int index) {
  // chosen_ is one-based: index 2 means three players.
  chosen_ = index + 1;
  for (int i = 0; i < kSeats; ++i) {
    // Rows 0..index are shown; index 2 shows rows 0, 1 and 2.
    const bool shown = i <= index;
    txtPlayerName_[i]->setVisible(shown);
    chkComputer_[i]->setVisible(shown);
    // Every row is unchecked, hidden ones included; a row that was checked then runs
    // chkComputer_Click, which hides its style list.
    chkComputer_[i]->setChecked(false);
    if (shown) {
      txtPlayerName_[i]->setEnabled(true);
      txtPlayerName_[i]->setText(QStringLiteral("Player%1").arg(i + 1));
      chkComputer_[i]->setEnabled(true);
      // A shown row's style list stays disabled until its computer box is checked.
      cboStyle_[i]->setEnabled(false);
    }
    cboStyle_[i]->setCurrentIndex(0);
  }
  // Row 1 is forced to be a locked computer seat; this is why HeightTwips gives one player the
  // same height as two.
  if (index == 0) {
    // A game for one is one person against one computer seat.
    txtPlayerName_[1]->setVisible(true);
    chkComputer_[1]->setVisible(true);
    txtPlayerName_[1]->setText(QStringLiteral("Computer"));
    // Checking the box runs chkComputer_Click, which shows and enables this row's style list.
    chkComputer_[1]->setChecked(true);
    txtPlayerName_[1]->setEnabled(false);
    chkComputer_[1]->setEnabled(false);
    cboStyle_[1]->setEnabled(true);
  }
  // Style lists end up visible exactly where the computer box is checked; hidden rows were
  // unchecked above, so theirs are hidden too.
  for (int i = 0; i < kSeats; ++i) cboStyle_[i]->setVisible(chkComputer_[i]->isChecked());
  SetOuterHeight(HeightTwips(chosen_));
}

void frmNewGame::chkComputer_Click(int index) {
  // The style list is shown and enabled together, so a visible list is always usable.
  const bool on = chkComputer_[index]->isChecked();
  cboStyle_[index]->setVisible(on);
  cboStyle_[index]->setEnabled(on);
}

void frmNewGame::cmdPlay_Click() {
  NewGameSetup setup;
  // Every row is copied, hidden ones included; setup.Count below tells how many of them the game
  // uses.
  for (int i = 0; i < kSeats; ++i) {
    setup.Seats[i].Name = txtPlayerName_[i]->text().toStdString();
    setup.Seats[i].Computer = chkComputer_[i]->isChecked();
    const SeatStyle* style = SeatStyleAt(cboStyle_[i]->currentIndex());
    // A null style (no current row, index -1) falls back to kNormal.
    setup.Seats[i].Style = static_cast<std::uint8_t>(style ? style->code : kNormal);
  }
  setup.Count = chosen_;
  setup.Goal = optPlayTo_[0]->isChecked() ? 5000 : 10000;
  SetUpNewGame(setup);
  // accept comes before BeginNewGame, so the dialog is already hidden when play begins.
  accept();  // hidden, kept with everything entered
  repaint();
  // The first computer turn starts as soon as this handler has returned.
  BeginNewGame();
}

void frmNewGame::lblComputer_DblClick() {
  // Nothing happens unless the Up arrow is held during the double click.
  if (!UpArrowDown()) return;
  if (!Boxes().Question(QCoreApplication::translate("frmNewGame", "Enter Test Mode ?"),
                        QCoreApplication::translate("frmNewGame", "Test Mode")))
    return;
  RunTestMode();
}

bool frmNewGame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblComputer_ && event->type() == QEvent::MouseButtonDblClick) {
    HandlerScope scope;
    lblComputer_DblClick();
    // Returning true consumes the double click so the label does not see it.
    return true;
  }
  if (event->type() == QEvent::FocusIn) {
    for (QLineEdit* name : txtPlayerName_) {
      // Typing replaces the whole name; selected after the click that gave the focus is done.
      if (watched == name) QtHost::Later(name, [name] { name->selectAll(); });
    }
  }
  // All other events go on to the default handling.
  return QDialog::eventFilter(watched, event);
}
