#include "windows/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWindowStateChangeEvent>
#include <cstdlib>
#include <string_view>

#include "app/LabelColors.h"
#include "app/PlayerRecord.h"
#include "assets/Catalogue.h"
#include "computer/TurnAdvice.h"
#include "engine/GameState.h"
#include "engine/NewGame.h"
#include "engine/Rules.h"
#include "engine/Seat.h"
#include "platform/Boxes.h"
#include "platform/PictureFile.h"
#include "platform/QtHost.h"
#include "platform/SoundPlayer.h"
#include "windows/Accessibility.h"
#include "windows/Bitmaps.h"
#include "windows/CrispPicture.h"
#include "windows/DiePicture.h"
#include "windows/GrowToFit.h"
#include "windows/HelpViewer.h"
#include "windows/Look.h"
#include "windows/Placement.h"
#include "windows/SpokenText.h"
#include "windows/TableAdapter.h"
#include "windows/TableKeys.h"
#include "windows/Twips.h"
#include "windows/frmAbout.h"
#include "windows/frmCongrats.h"
#include "windows/frmNewGame.h"
#include "windows/frmOptions.h"
#include "windows/frmScenery.h"
#include "windows/frmScorePad.h"
#include "windows/frmStatistics.h"

namespace {

frmMain* theMainWindow = nullptr;

// The table's controls: each one's name (its objectName; a die or a mark adds its index), where
// it stands in twips (in the client area, or in its tray) and the points of its face (0: the
// window's own). The dice and the scoring marks stand in rows of six.
struct ControlPlace {
  const char* name;
  int left, top, width, height;
  qreal points;
};
// clang-format off
constexpr ControlPlace kControls[] = {
  // name                left   top  width  height  points
  {"picTray1",            100,   195, 3645,  630,    0},
  {"picTray2",            100,   840, 3645,  630,    0},
  {"Picture1",             60,    45,  495,  615,    0},  // the first die of each tray
  {"pctDivider",          540,     0,   75,  630,    0},  // in the held tray
  {"picMarker",           385,    75,   50,   50,    0},  // over the first die
  {"cmdRoll",             240,  1655, 1575,  735,   12},
  {"cmdPassDice",        2040,  1655, 1575,  735,   12},
  {"cmdOptions",          240,  4155,  975,  375,    8.25},
  {"cmdSkins",           1440,  4155,  975,  375,    8.25},
  {"cmdExit",            2640,  4155,  975,  375,    8.25},
  {"lblStatus",           120,  2700, 3615,  255,    9.75},
  {"lblLastRoll",         120,  2760, 3615,  255,    9.75},
  {"Label1",              240,  3360, 1455,  255,    8.25},
  {"lblPlayer",          1920,  3360, 1695,  255,    8.25},
  {"lblTurnScoreLabel",   240,  3600, 1575,  255,    8.25},
  {"lblTurnScore",       1920,  3600,  615,  255,    8.25},
};
// clang-format on
constexpr int kRowStep = 600;              // from one die (or mark) of a row to the next
constexpr int kStatusTopLastRound = 2545;  // the status line's top in the last round
// The background picture is stretched to this size, in twips.
constexpr int kBackgroundWidth = 3855;
constexpr int kBackgroundHeight = 4815;

const ControlPlace& PlaceOf(std::string_view name) {
  for (const ControlPlace& place : kControls) {
    if (name == place.name) return place;
  }
  std::abort();  // a control the table does not place
}

// Names the control and puts it where the table says; the slot-th of a row (0..5) stands
// kRowStep twips right of the row's first and is named for its index.
template <class W>
W* Laid(W* control, const char* name, int index = -1, int slot = 0) {
  const ControlPlace& place = PlaceOf(name);
  control->setObjectName(index < 0 ? QString::fromLatin1(name)
                                   : QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
  Twips::Place(control, place.left + kRowStep * slot, place.top, place.width, place.height);
  if (place.points > 0) control->setFont(Look::Sans(place.points));
  return control;
}

// Runs a handler of the window with the handler depth raised, so that posted work waits for it.
template <class F>
void Handle(F&& handler) {
  HandlerScope scope;
  handler();
}

}  // namespace

bool APersonPlays() {
  return IsSeat(GameState.CurrentPlayer) && !GameState.PlayerIsComputer[GameState.CurrentPlayer];
}

// The client area: paints the background picture stretched over its design size.
class TableArea : public QWidget {
 public:
  explicit TableArea(QWidget* parent) : QWidget(parent) {}
  QPixmap picture;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (picture.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(Twips::Rect(0, 0, kBackgroundWidth, kBackgroundHeight), picture);
  }
};

frmMain* MainWindow() { return theMainWindow; }

frmMain::frmMain() {
  theMainWindow = this;
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowIcon(Bitmaps::ProgramIcon());
  BuildControls();
  BuildMenus();
  table_ = std::make_unique<TableAdapter>(*this);
  keys_ = std::make_unique<TableKeys>(*this);
  Form_Load();
  // The client area keeps its design size; the only changes of size are minimising and restoring.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

frmMain::~frmMain() {
  keys_.reset();
  delete scorePad_;
  if (theMainWindow == this) theMainWindow = nullptr;
}

void frmMain::BuildControls() {
  area_ = new TableArea(this);
  area_->setFixedSize(Twips::ToPixels(3855), Twips::ToPixels(4740));
  setCentralWidget(area_);

  picTray1_ = Laid(new QWidget(area_), "picTray1");
  picTray2_ = Laid(new QWidget(area_), "picTray2");
  for (QWidget* tray : {picTray1_, picTray2_}) tray->setAutoFillBackground(true);
  // The roll tray tells what each roll gave; the held tray what has been set aside.
  Accessibility::MakeLive(picTray1_, QAccessible::Grouping);
  Accessibility::Describe(picTray1_, QCoreApplication::translate("frmMain", "Roll tray"));
  Accessibility::MakeLive(picTray2_, QAccessible::Grouping);
  Accessibility::Describe(picTray2_, QCoreApplication::translate("frmMain", "Held tray"));
  Accessibility::Announce(picTray2_, Spoken::HeldSummary({}));
  for (int i = 0; i < kDice; ++i) {
    rollDice_[i] = Laid(new DiePicture(i, picTray1_), "Picture1", i, i);
    heldDice_[i] = Laid(new DiePicture(10 + i, picTray2_), "Picture1", 10 + i, i);
    for (DiePicture* d : {rollDice_[i], heldDice_[i]}) {
      Accessibility::MakePressable(d, QAccessible::Graphic);
      // Reached by Tab and the arrow keys; Space or Enter presses the die with the focus.
      d->setFocusPolicy(Qt::StrongFocus);
      connect(d, &DiePicture::Clicked, this, [this](int index) {
        if (!APersonPlays()) return;
        ClearHint();
        Handle([index] { Picture1_Click(index); });
      });
      connect(d, &DiePicture::Arrow, this, [this](int index, int key) {
        const bool held = index >= 10;
        int slot = held ? index - 10 : index;
        if (key == Qt::Key_Left || key == Qt::Key_Right)
          slot = (slot + (key == Qt::Key_Left ? kDice - 1 : 1)) % kDice;
        const bool toHeld = key == Qt::Key_Up || key == Qt::Key_Down ? !held : held;
        Die((toHeld ? 10 : 0) + slot)->setFocus(Qt::OtherFocusReason);
      });
    }
  }
  pctDivider_ = Laid(new CrispPicture(picTray2_), "pctDivider");
  Accessibility::Describe(
      pctDivider_, QCoreApplication::translate("frmMain", "Divider"),
      QCoreApplication::translate("frmMain",
                                  "The dice left of it were set aside before the last roll"));
  for (int i = 0; i < kDice; ++i) {
    markers_[i] = Laid(new CrispPicture(area_), "picMarker", i, i);
    Accessibility::Describe(
        markers_[i], QCoreApplication::translate("frmMain", "Scoring mark over die %1").arg(i + 1));
  }
  SetTrayColor(Look::kDarkGreen);

  const struct {
    QPushButton* frmMain::*control;
    const char* name;
    const char* text;
    const char* help;  // what a screen reader tells of it
  } buttons[] = {
      {&frmMain::cmdRoll_, "cmdRoll", QT_TRANSLATE_NOOP("frmMain", "Roll Dice"),
       QT_TRANSLATE_NOOP("frmMain", "Throws the dice in the roll tray (key R)")},
      {&frmMain::cmdPassDice_, "cmdPassDice", QT_TRANSLATE_NOOP("frmMain", "Pass Dice"),
       QT_TRANSLATE_NOOP("frmMain", "Banks the points of this turn and hands on the dice (key P)")},
      {&frmMain::cmdOptions_, "cmdOptions", QT_TRANSLATE_NOOP("frmMain", "Options"),
       QT_TRANSLATE_NOOP("frmMain", "Dice colour, sound, computer speed, sorting and marking")},
      {&frmMain::cmdSkins_, "cmdSkins", QT_TRANSLATE_NOOP("frmMain", "Scenery"),
       QT_TRANSLATE_NOOP("frmMain", "The picture behind the table")},
      {&frmMain::cmdExit_, "cmdExit", QT_TRANSLATE_NOOP("frmMain", "Exit"),
       QT_TRANSLATE_NOOP("frmMain", "Leaves the game")},
  };
  for (const auto& b : buttons) {
    QPushButton* button =
        Laid(new QPushButton(QCoreApplication::translate("frmMain", b.text), area_), b.name);
    Accessibility::Describe(button, button->text(), QCoreApplication::translate("frmMain", b.help));
    this->*b.control = button;
  }
  connect(cmdRoll_, &QPushButton::clicked, this, [this] {
    ClearHint();
    Handle(cmdRoll_Click);
  });
  connect(cmdPassDice_, &QPushButton::clicked, this, [this] {
    ClearHint();
    Handle(cmdPassDice_Click);
  });
  connect(cmdExit_, &QPushButton::clicked, this, [this] { Handle([this] { ExitCommand(); }); });
  connect(cmdOptions_, &QPushButton::clicked, this,
          [this] { Handle([this] { cmdOptions_Click(); }); });
  connect(cmdSkins_, &QPushButton::clicked, this, [this] { Handle([this] { cmdSkins_Click(); }); });

  const struct {
    QLabel* frmMain::*control;
    const char* name;
    const char* text;
    bool centred;
  } labels[] = {
      {&frmMain::lblStatus_, "lblStatus", "", true},
      {&frmMain::lblLastRoll_, "lblLastRoll", QT_TRANSLATE_NOOP("frmMain", "(Last Roll)"), true},
      {&frmMain::label1_, "Label1", QT_TRANSLATE_NOOP("frmMain", "Current Player:"), false},
      {&frmMain::lblPlayer_, "lblPlayer", "", false},
      {&frmMain::lblTurnScoreLabel_, "lblTurnScoreLabel",
       QT_TRANSLATE_NOOP("frmMain", "Score this Turn:"), false},
      {&frmMain::lblTurnScore_, "lblTurnScore", "0", false},
  };
  for (const auto& l : labels) {
    QLabel* label = Laid(
        new QLabel(*l.text ? QCoreApplication::translate("frmMain", l.text) : QString(), area_),
        l.name);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAlignment((l.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    this->*l.control = label;
  }
  // Its messages are said by the table's speech, which knows whose turn it is.
  Accessibility::MakeLive(lblStatus_, QAccessible::StatusBar);
  lblLastRoll_->hide();
  Accessibility::MakeLive(lblPlayer_, QAccessible::StaticText);
  Accessibility::Announce(lblPlayer_, Spoken::CurrentPlayer(-1, {}, false));
  Accessibility::MakeLive(lblTurnScore_, QAccessible::StaticText);
  Accessibility::Announce(lblTurnScore_, Spoken::TurnScore(lblTurnScore_->text()));
  SetTableLabelColor(kLabelsOverPicture);

  // Tab goes Roll Dice, Pass Dice, the roll tray's dice, the held tray's, Options, Scenery, Exit.
  QWidget* previous = cmdRoll_;
  for (QWidget* next : std::initializer_list<QWidget*>{
           cmdPassDice_, rollDice_[0], rollDice_[1], rollDice_[2], rollDice_[3], rollDice_[4],
           rollDice_[5], heldDice_[0], heldDice_[1], heldDice_[2], heldDice_[3], heldDice_[4],
           heldDice_[5], cmdOptions_, cmdSkins_, cmdExit_}) {
    setTabOrder(previous, next);
    previous = next;
  }
  // Between games the keyboard starts at Options, not on an empty die.
  cmdOptions_->setFocus(Qt::OtherFocusReason);
  GrowToFit(area_);  // a longer translation widens its control within the table
}

void frmMain::BuildMenus() {
  menuBar()->setObjectName(QStringLiteral("menuBar"));
  QMenu* game = menuBar()->addMenu(QCoreApplication::translate("frmMain", "&Game"));
  auto item = [this](QMenu* menu, const char* caption, auto action) {
    QAction* a = menu->addAction(QCoreApplication::translate("frmMain", caption));
    connect(a, &QAction::triggered, this, [action] { Handle(action); });
    return a;
  };
  item(game, QT_TRANSLATE_NOOP("frmMain", "&New Game   (F2)"), [this] { NewGameCommand(); });
  mnuResumeGame_ =
      item(game, QT_TRANSLATE_NOOP("frmMain", "&Resume Game"), [this] { ResumeGameCommand(); });
  mnuResumeGame_->setEnabled(false);  // until the record offers a game
  connect(game, &QMenu::aboutToShow, this, [this] { RefreshResumeGame(); });
  item(game, QT_TRANSLATE_NOOP("frmMain", "&Hint"), [this] { HintCommand(); });
  item(game, QT_TRANSLATE_NOOP("frmMain", "S&tatistics..."), [] { ShowStatistics(); });
  item(game, QT_TRANSLATE_NOOP("frmMain", "&Scenery..."), [this] { cmdSkins_Click(); });
  item(game, QT_TRANSLATE_NOOP("frmMain", "&Options..."), [this] { cmdOptions_Click(); });
  game->addSeparator();
  item(game, QT_TRANSLATE_NOOP("frmMain", "E&xit"), [this] { ExitCommand(); });
  QMenu* help = menuBar()->addMenu(QCoreApplication::translate("frmMain", "&Help"));
  item(help, QT_TRANSLATE_NOOP("frmMain", "&Help..."), [this] { mnuGoHelp_Click(); });
  item(help, QT_TRANSLATE_NOOP("frmMain", "&About Tarnwick Farkle..."),
       [this] { mnuAbout_Click(); });
}

void frmMain::Form_Load() {
  setWindowTitle(QStringLiteral(" Tarnwick Farkle"));
  table_->ShowStatus(MessageId::PressF2);
  const QPixmap marker = Bitmaps::Load(Assets::kMarker.id);
  for (QLabel* m : markers_) {
    m->setPixmap(marker);
    if (!marker.isNull()) m->setFixedSize(marker.size());
    m->hide();
  }
  const QPixmap divider = Bitmaps::Load(Assets::kDivider.id);
  pctDivider_->setPixmap(divider);
  if (!divider.isNull()) pctDivider_->setFixedSize(divider.size());
  pctDivider_->hide();
  cmdPassDice_->setEnabled(false);
  cmdRoll_->setEnabled(false);
  table_->RefreshDiceNames();
}

Table& frmMain::AsTable() { return *table_; }

DiePicture* frmMain::Die(int index) const {
  if (index >= 0 && index < kDice) return rollDice_[index];
  if (index >= 10 && index < 10 + kDice) return heldDice_[index - 10];
  return nullptr;
}

void frmMain::ShowLastRound(bool lastRound) {
  const int top = lastRound ? kStatusTopLastRound : PlaceOf("lblStatus").top;
  lblStatus_->move(lblStatus_->x(), Twips::ToPixels(top));
  lblLastRoll_->setVisible(lastRound);
}

frmNewGame* frmMain::NewGameDialog() const { return newGame_; }

frmScorePad* frmMain::ScorePad() {
  if (!scorePad_) scorePad_ = new frmScorePad(this);
  return scorePad_;
}

void frmMain::ShowWinner() {
  QPointer<frmCongrats> winner = new frmCongrats(this);
  winner->exec();
  delete winner;
  // The table acts on a wish to play again once every handler has returned, whether or not the
  // window system tells it that it became active again.
  if (GameState.PlayAgain) TheHost().Post([this] { CheckPlayAgain(); });
}

void frmMain::HideNewGameDialog() {
  // Hidden and kept with its entries, as after OK.
  if (newGame_ && newGame_->isVisible()) newGame_->accept();
}

bool frmMain::SetBackground(const QString& path) {
  const PictureRead read = ReadPicture(path, BackgroundPixelSize());
  if (read.problem != PictureRead::Problem::None) return false;
  ShowBackground(read.image);
  return true;
}

void frmMain::ShowBackground(const QImage& picture) {
  area_->picture = QPixmap::fromImage(picture);
  area_->update();
}

QSize frmMain::BackgroundPixelSize() const {
  return Twips::Rect(0, 0, kBackgroundWidth, kBackgroundHeight).size() * devicePixelRatioF();
}

void frmMain::ClearBackground() {
  area_->picture = QPixmap();
  area_->update();
}

const QPixmap& frmMain::Background() const { return area_->picture; }

QList<QLabel*> frmMain::TableLabels() const {
  return {lblStatus_, lblLastRoll_, label1_, lblPlayer_, lblTurnScoreLabel_, lblTurnScore_};
}

void frmMain::SetTableLabelColor(const QColor& color) {
  for (QLabel* l : TableLabels()) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
  }
}

void frmMain::SetTrayColor(const QColor& color) {
  for (QWidget* t : {picTray1_, picTray2_}) {
    QPalette pal = t->palette();
    pal.setColor(QPalette::Window, color);
    t->setPalette(pal);
  }
  for (int i = 0; i < kDice; ++i) {
    rollDice_[i]->SetBackColor(color);
    heldDice_[i]->SetBackColor(color);
  }
}

bool frmMain::AskQuit() {
  TheHost().Beep();
  return Boxes().Question(
      QCoreApplication::translate("frmMain", "Are you sure you want to quit the current game?"),
      QCoreApplication::translate("frmMain", "Quit?"));
}

void frmMain::NewGameCommand() {
  // The sounds of the game are readied while the player sets it up, not at start-up.
  TheSoundPlayer().Prepare();
  if (GameState.CurrentPlayer != kNobody && !AskQuit()) return;
  if (!newGame_) newGame_ = new frmNewGame(this);
  QPointer<frmNewGame> dialog = newGame_;
  // OK hides the dialog and keeps it with its entries; the close box destroys it, so that the
  // next opening starts afresh.
  if (dialog->exec() != QDialog::Accepted) delete dialog;
}

void frmMain::UseRecord(PlayerRecord* record) {
  if (record_) disconnect(record_, nullptr, this, nullptr);
  record_ = record;
  if (record_) {
    connect(record_, &PlayerRecord::OfferChanged, this, [this] { RefreshResumeGame(); });
    connect(record_, &QObject::destroyed, this, [this] { UseRecord(nullptr); });
    // The statistics read the same file and follow the game this run records, pass by pass.
    connect(record_, &PlayerRecord::RecordChanged, this,
            [](qint64 game) { StatisticsRecordChanged(game); });
    SetStatisticsSource({QString::fromStdString(record_->Path()),
                         [record] { return record->Recorder().GameInProgress(); }});
  } else {
    SetStatisticsSource({});
  }
  RefreshResumeGame();
}

void frmMain::RefreshResumeGame() {
  // Not between the games of a test run either: they are no games of the record's.
  mnuResumeGame_->setEnabled(record_ && record_->Offer() && GameState.CurrentPlayer == kNobody &&
                             !GameState.TestMode);
}

void frmMain::ResumeGameCommand() {
  if (!record_ || !record_->Offer()) return;
  TheSoundPlayer().Prepare();
  if (GameState.CurrentPlayer != kNobody && !AskQuit()) return;
  // A copy: the offer goes as the game begins.
  const std::optional<NewGameSetup> setup = record_ ? record_->Offer() : std::nullopt;
  if (!setup) return;
  SetUpNewGame(*setup);
  // The first computer turn starts as soon as this handler has returned.
  BeginNewGame();
}

void frmMain::cmdOptions_Click() {
  QPointer<frmOptions> dialog = new frmOptions(this);
  dialog->exec();
  delete dialog;
}

void frmMain::cmdSkins_Click() {
  QPointer<frmScenery> dialog = new frmScenery(this);
  dialog->exec();
  delete dialog;
}

void frmMain::HintCommand() {
  const Hint hint = HintNow();  // nothing between games or while the computer plays
  if (hint.message.Empty()) return;
  ClearHint();
  table_->ShowHint(table_->Words(hint.message));
  for (int i = 0; i < kDice; ++i) rollDice_[i]->SetHinted(hint.setAside & (1u << i));
}

void frmMain::RefusedKey(Button button) { table_->Refused(button); }

void frmMain::ClearHint() {
  for (DiePicture* d : rollDice_) d->SetHinted(false);
}

void frmMain::ExitCommand() {
  if (GameState.CurrentPlayer != kNobody && !AskQuit()) return;
  LeaveAtOnce();
}

void frmMain::LeaveAtOnce() {
  ending_ = true;
  TheHost().EndProgram();
}

void frmMain::mnuGoHelp_Click() { ShowHelp(1); }

void frmMain::mnuAbout_Click() {
  QPointer<frmAbout> about = new frmAbout(this);
  about->exec();
  delete about;
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (ending_ || QtHost::Ending()) {
    event->accept();
    return;
  }
  bool quit = true;
  Handle([&] { quit = GameState.CurrentPlayer == kNobody || AskQuit(); });
  if (!quit) {
    event->ignore();
    return;
  }
  event->accept();
  ending_ = true;
  TheHost().EndProgram();
}

void frmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    Form_Resize();
  } else if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) {
      // Waits for the handlers on the stack (the end of a game) to finish first.
      TheHost().Post([this] { CheckPlayAgain(); });
    } else {
      keys_->ForgetPresses();
    }
  }
}

void frmMain::CheckPlayAgain() {
  if (!GameState.PlayAgain) return;
  GameState.PlayAgain = false;
  NewGameCommand();
}

void frmMain::Form_Resize() {
  if (!GameState.GameStarted || !scorePad_) return;
  if (isMinimized()) {
    const QPoint at = Placement::OuterFrame(scorePad_).topLeft();
    GameState.PadLeft = Twips::FromPixels(at.x());
    GameState.PadTop = Twips::FromPixels(at.y());
    scorePad_->hide();
  } else {
    // A window manager that minimises the table minimises its pad with it, and a pad shown again
    // while still marked minimised would take the table down with it once more.
    scorePad_->setWindowState(scorePad_->windowState() & ~Qt::WindowMinimized);
    scorePad_->show();
    Placement::MoveOuterTo(
        scorePad_, QPoint(Twips::ToPixels(GameState.PadLeft), Twips::ToPixels(GameState.PadTop)));
    scorePad_->repaint();
  }
}
