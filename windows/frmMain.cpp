#include "windows/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWindowStateChangeEvent>

#include "app/LabelColors.h"
#include "computer/TurnAdvice.h"
#include "engine/GameState.h"
#include "engine/Rules.h"
#include "engine/Scoring.h"
#include "engine/Seat.h"
#include "engine/Settings.h"
#include "platform/Boxes.h"
#include "platform/PictureFile.h"
#include "platform/QtHost.h"
#include "platform/SoundPlayer.h"
#include "windows/Accessibility.h"
#include "windows/Bitmaps.h"
#include "windows/CrispPicture.h"
#include "windows/DiePicture.h"
#include "windows/HelpViewer.h"
#include "windows/KeyMap.h"
#include "windows/Look.h"
#include "windows/Placement.h"
#include "windows/SpokenText.h"
#include "windows/Twips.h"
#include "windows/frmAbout.h"
#include "windows/frmCongrats.h"
#include "windows/frmNewGame.h"
#include "windows/frmOptions.h"
#include "windows/frmScenery.h"
#include "windows/frmScorePad.h"

namespace {

frmMain* theMainWindow = nullptr;

constexpr int kStatusTop = 2700;
constexpr int kStatusTopLastRound = 2545;
constexpr int kMarkerBitmap = 199;
constexpr int kDividerBitmap = 198;
// The background picture is stretched to this size, in twips.
constexpr int kBackgroundWidth = 3855;
constexpr int kBackgroundHeight = 4815;

// Runs a handler of the window with the handler depth raised, so that posted work waits for it.
template <class F>
void Handle(F&& handler) {
  HandlerScope scope;
  handler();
}

}  // namespace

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
  qApp->installEventFilter(this);
  Form_Load();
  // The client area keeps its design size; the only changes of size are minimising and restoring.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

frmMain::~frmMain() {
  qApp->removeEventFilter(this);
  delete scorePad_;
  if (theMainWindow == this) theMainWindow = nullptr;
}

void frmMain::BuildControls() {
  area_ = new TableArea(this);
  area_->setFixedSize(Twips::ToPixels(3855), Twips::ToPixels(4740));
  setCentralWidget(area_);

  auto tray = [this](int top) {
    auto* t = new QWidget(area_);
    Twips::Place(t, 100, top, 3645, 630);
    t->setAutoFillBackground(true);
    return t;
  };
  picTray1_ = tray(195);
  picTray2_ = tray(840);
  // The roll tray tells what each roll gave; the held tray what has been set aside.
  Accessibility::MakeLive(picTray1_, QAccessible::Grouping);
  Accessibility::Describe(picTray1_, QStringLiteral("Roll tray"));
  Accessibility::Describe(picTray2_, QStringLiteral("Held tray"), Spoken::HeldSummary({}));
  for (int i = 0; i < kDice; ++i) {
    rollDice_[i] = new DiePicture(i, picTray1_);
    heldDice_[i] = new DiePicture(10 + i, picTray2_);
    Twips::Place(rollDice_[i], 60 + 600 * i, 45, 495, 615);
    Twips::Place(heldDice_[i], 60 + 600 * i, 45, 495, 615);
    for (DiePicture* d : {rollDice_[i], heldDice_[i]}) {
      Accessibility::MakePressable(d, QAccessible::Graphic);
      connect(d, &DiePicture::Clicked, this, [this](int index) {
        ClearHint();
        Handle([index] { Picture1_Click(index); });
      });
    }
  }
  pctDivider_ = new CrispPicture(picTray2_);
  Twips::Place(pctDivider_, 540, 0, 75, 630);
  Accessibility::Describe(
      pctDivider_, QStringLiteral("Divider"),
      QStringLiteral("The dice left of it were set aside before the last roll"));
  for (int i = 0; i < kDice; ++i) {
    markers_[i] = new CrispPicture(area_);
    Twips::Place(markers_[i], 385 + 600 * i, 75, 50, 50);
    Accessibility::Describe(markers_[i], QStringLiteral("Scoring mark over die %1").arg(i + 1));
  }
  SetTrayColor(Look::kDarkGreen);

  auto button = [this](const char* text, int l, int t, int w, int h, qreal points) {
    auto* b = new QPushButton(QString::fromLatin1(text), area_);
    Twips::Place(b, l, t, w, h);
    b->setFont(Look::Sans(points));
    return b;
  };
  cmdRoll_ = button("Roll Dice", 240, 1655, 1575, 735, 12);
  cmdPassDice_ = button("Pass Dice", 2040, 1655, 1575, 735, 12);
  cmdOptions_ = button("Options", 240, 4155, 975, 375, 8.25);
  cmdSkins_ = button("Scenery", 1440, 4155, 975, 375, 8.25);
  cmdExit_ = button("Exit", 2640, 4155, 975, 375, 8.25);
  Accessibility::Describe(cmdRoll_, cmdRoll_->text(),
                          QStringLiteral("Throws the dice in the roll tray (key R)"));
  Accessibility::Describe(cmdPassDice_, cmdPassDice_->text(),
                          QStringLiteral("Banks the points of this turn and hands on the dice "
                                         "(key P)"));
  Accessibility::Describe(
      cmdOptions_, cmdOptions_->text(),
      QStringLiteral("Dice colour, sound, computer speed, sorting and marking"));
  Accessibility::Describe(cmdSkins_, cmdSkins_->text(),
                          QStringLiteral("The picture behind the table"));
  Accessibility::Describe(cmdExit_, cmdExit_->text(), QStringLiteral("Leaves the game"));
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

  auto label = [this](const char* text, int l, int t, int w, int h, qreal points, bool centred) {
    auto* lbl = new QLabel(QString::fromLatin1(text), area_);
    Twips::Place(lbl, l, t, w, h);
    lbl->setFont(Look::Sans(points));
    lbl->setAttribute(Qt::WA_TranslucentBackground);
    lbl->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return lbl;
  };
  lblStatus_ = label("", 120, kStatusTop, 3615, 255, 9.75, true);
  Accessibility::MakeLive(lblStatus_, QAccessible::StatusBar);
  lblLastRoll_ = label("(Last Roll)", 120, 2760, 3615, 255, 9.75, true);
  lblLastRoll_->hide();
  label1_ = label("Current Player:", 240, 3360, 1455, 255, 8.25, false);
  lblPlayer_ = label("", 1920, 3360, 1695, 255, 8.25, false);
  Accessibility::MakeLive(lblPlayer_, QAccessible::StaticText);
  Accessibility::Announce(lblPlayer_, Spoken::CurrentPlayer(-1, {}, false));
  lblTurnScoreLabel_ = label("Score this Turn:", 240, 3600, 1575, 255, 8.25, false);
  lblTurnScore_ = label("0", 1920, 3600, 615, 255, 8.25, false);
  Accessibility::MakeLive(lblTurnScore_, QAccessible::StaticText);
  Accessibility::Announce(lblTurnScore_, Spoken::TurnScore(lblTurnScore_->text()));
  SetTableLabelColor(kLabelsOverPicture);
}

void frmMain::BuildMenus() {
  QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
  auto item = [this](QMenu* menu, const char* caption, auto action) {
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    connect(a, &QAction::triggered, this, [action] { Handle(action); });
    return a;
  };
  item(game, "&New Game   (F2)", [this] { NewGameCommand(); });
  item(game, "&Hint", [this] { HintCommand(); });
  item(game, "&Scenery...", [this] { cmdSkins_Click(); });
  item(game, "&Options...", [this] { cmdOptions_Click(); });
  game->addSeparator();
  item(game, "E&xit", [this] { ExitCommand(); });
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  item(help, "&Help...", [this] { mnuGoHelp_Click(); });
  item(help, "&About Tarnwick Farkle...", [this] { mnuAbout_Click(); });
}

void frmMain::Form_Load() {
  setWindowTitle(QStringLiteral(" Tarnwick Farkle"));
  ShowStatus("Press \"F2\" to start a game.");
  const QPixmap marker = Bitmaps::Load(kMarkerBitmap);
  for (QLabel* m : markers_) {
    m->setPixmap(marker);
    if (!marker.isNull()) m->setFixedSize(marker.size());
    m->hide();
  }
  const QPixmap divider = Bitmaps::Load(kDividerBitmap);
  pctDivider_->setPixmap(divider);
  if (!divider.isNull()) pctDivider_->setFixedSize(divider.size());
  pctDivider_->hide();
  cmdPassDice_->setEnabled(false);
  cmdRoll_->setEnabled(false);
  RefreshDiceNames();
}

DiePicture* frmMain::Die(int index) const {
  if (index >= 0 && index < kDice) return rollDice_[index];
  if (index >= 10 && index < 10 + kDice) return heldDice_[index - 10];
  return nullptr;
}

void frmMain::SetDie(int index, int face) {
  if (DiePicture* d = Die(index)) {
    d->SetHinted(false);  // a hint is about the dice it was given for
    const bool valid = face >= 1 && face <= 6;
    d->SetFace(valid ? face : 0, valid ? Bitmaps::DieFace(Settings.DieColorBase, face) : 0);
    // A die that lands in the roll tray is being thrown, or put back by an undo.
    if (valid && index < kDice) diceAtRest_ = false;
    RefreshDiceNames();
  }
}

void frmMain::RefreshDieName(int index) {
  DiePicture* d = Die(index);
  const bool held = index >= 10;
  const int slot = held ? index - 10 : index;
  const bool scores =
      !held && diceAtRest_ && GameState.DieInPlay[slot] && IsScoringTag(GameState.DieTag[slot]);
  const QString name = Spoken::DieName(held, slot, d->Face(), scores);
  Accessibility::Rename(d, name);
}

void frmMain::RefreshDiceNames() {
  std::vector<int> held;
  bool rollTrayEmpty = true;
  for (int i = 0; i < kDice; ++i) {
    RefreshDieName(i);
    RefreshDieName(10 + i);
    if (heldDice_[i]->Face()) held.push_back(heldDice_[i]->Face());
    if (rollDice_[i]->Face()) rollTrayEmpty = false;
  }
  Accessibility::Redescribe(picTray2_, Spoken::HeldSummary(held));
  // An empty roll tray no longer shows the last roll.
  if (rollTrayEmpty) Accessibility::Announce(picTray1_, QString());
}

void frmMain::RollShown() {
  diceAtRest_ = true;
  RefreshDiceNames();
  std::vector<int> faces;
  std::vector<std::string> tags;
  for (int i = 0; i < kDice; ++i) {
    if (!GameState.DieInPlay[i] || !rollDice_[i]->Face()) continue;
    faces.push_back(rollDice_[i]->Face());
    tags.push_back(GameState.DieTag[i]);
  }
  // Every roll is told, even one that gives what the last one gave.
  Accessibility::Announce(picTray1_, Spoken::RollSummary(faces, tags), true);
}

bool frmMain::ShowsDie(int index) const {
  const DiePicture* d = Die(index);
  return d && d->Face() != 0;
}

void frmMain::ShowMarker(int slot, bool visible) {
  if (slot >= 0 && slot < kDice) markers_[slot]->setVisible(visible);
}

void frmMain::ShowDivider(int leftTwips) {
  pctDivider_->move(Twips::ToPixels(leftTwips), 0);
  pctDivider_->show();
  pctDivider_->update();
}

void frmMain::HideDivider() { pctDivider_->hide(); }

void frmMain::SetEnabled(Button button, bool enabled) {
  (button == Button::Roll ? cmdRoll_ : cmdPassDice_)->setEnabled(enabled);
}

bool frmMain::IsEnabled(Button button) const {
  return (button == Button::Roll ? cmdRoll_ : cmdPassDice_)->isEnabled();
}

void frmMain::ShowStatus(std::string_view text) {
  ShowStatusStep(text);
  // A new message: the dice lie where the rules put them, and the message is read out.
  diceAtRest_ = true;
  RefreshDiceNames();
  Accessibility::Announce(lblStatus_, lblStatus_->text());
}

void frmMain::ShowStatusStep(std::string_view text) {
  lblStatus_->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  // On the screen before the game pauses or lets input through, whichever comes first (the host
  // paints what waits as every pause begins); texts that follow each other sooner are painted once.
  lblStatus_->update();
}

void frmMain::SetTurnScoreText(const std::string& text) {
  lblTurnScore_->setText(QString::fromStdString(text));
  lblTurnScore_->update();  // as the status line
  Accessibility::Announce(lblTurnScore_, Spoken::TurnScore(lblTurnScore_->text()));
}

void frmMain::SetPlayerText(const std::string& text) {
  lblPlayer_->setText(QString::fromStdString(text));
  const int seat = IsSeat(GameState.CurrentPlayer) ? GameState.CurrentPlayer : -1;
  Accessibility::Announce(lblPlayer_,
                          Spoken::CurrentPlayer(seat, lblPlayer_->text(),
                                                seat >= 0 && GameState.PlayerIsComputer[seat]));
}

void frmMain::SetLastRound(bool lastRound) {
  lblStatus_->move(lblStatus_->x(), Twips::ToPixels(lastRound ? kStatusTopLastRound : kStatusTop));
  lblLastRoll_->setVisible(lastRound);
}

void frmMain::SetBusy(bool busy) {
  if (busy)
    setCursor(Qt::WaitCursor);
  else
    unsetCursor();
}

void frmMain::FocusTable() {
  activateWindow();
  setFocus();
}

frmNewGame* frmMain::NewGameDialog() const { return newGame_; }

frmScorePad* frmMain::ScorePad() {
  if (!scorePad_) scorePad_ = new frmScorePad(this);
  return scorePad_;
}

void frmMain::PadSetScore(int seat, std::int32_t score) { ScorePad()->SetScore(seat, score); }
void frmMain::PadSetCurrent(int seat, bool current) { ScorePad()->SetCurrent(seat, current); }
void frmMain::PadSetComputer(int seat, bool computer) { ScorePad()->SetComputer(seat, computer); }
void frmMain::PadRepaint() { ScorePad()->update(); }  // as the status line
void frmMain::PadShowAndPlace() { ScorePad()->ShowBeside(this); }

void frmMain::Message(const std::string& text, const std::string& title) {
  Boxes().Message(QString::fromStdString(text), QString::fromStdString(title));
}

std::optional<std::string> frmMain::Input(const std::string& prompt, const std::string& answer,
                                          const std::string& title) {
  const std::optional<QString> typed =
      Boxes().Input(QString::fromStdString(prompt), QString::fromStdString(answer),
                    QString::fromStdString(title));
  if (!typed) return std::nullopt;
  return typed->toStdString();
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
  return Boxes().Question(QStringLiteral("Are you sure you want to quit the current game?"),
                          QStringLiteral("Quit?"));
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
  if (hint.text.empty()) return;
  ClearHint();
  ShowStatus(hint.text);
  for (int i = 0; i < kDice; ++i) rollDice_[i]->SetHinted(hint.setAside & (1u << i));
}

void frmMain::ClearHint() {
  for (DiePicture* d : rollDice_) d->SetHinted(false);
}

void frmMain::ExitCommand() {
  if (GameState.CurrentPlayer != kNobody && !AskQuit()) return;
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
      // A key held while another window took over ends there, or outside the program.
      pressedHere_.clear();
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

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (w && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int code = VirtualKeyOf(key->key(), key->modifiers() & Qt::KeypadModifier);
    // Key preview: every key of the table window, whichever control has the focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    const bool inTable = w == target && w->window() == this;
    if (event->type() == QEvent::KeyPress) {
      if (inTable && code) pressedHere_.insert(code);
    } else if (code && !key->isAutoRepeat()) {
      // Each key acts once, on the release that ends a press the table itself received: the
      // release of an Esc that closed a dialog or a menu arrives here, and must do nothing.
      if (inTable) {
        if (pressedHere_.erase(code)) Handle([this, code] { Form_KeyUp(code); });
        // Consumed, so that the release does not travel on to the parents and act again.
        return true;
      }
      if (w->window() != this) pressedHere_.erase(code);  // that press ended elsewhere
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmMain::Form_KeyUp(int keyCode) {
  const KeyAction action = KeyActionOf(keyCode);
  if (action.command != KeyCommand::Hint && action.command != KeyCommand::None) ClearHint();
  switch (action.command) {
    case KeyCommand::TakeBack:
      TakeBackSelection();
      break;
    case KeyCommand::Leave:
      ending_ = true;
      TheHost().EndProgram();
      break;
    case KeyCommand::TakeDie:
      TakeDieShowing(action.face);
      break;
    case KeyCommand::Pass:
      if (cmdPassDice_->isEnabled()) cmdPassDice_Click();
      break;
    case KeyCommand::Roll:
      if (cmdRoll_->isEnabled()) cmdRoll_Click();
      break;
    case KeyCommand::NewGame:
      NewGameCommand();
      break;
    case KeyCommand::Help:
      mnuGoHelp_Click();
      break;
    case KeyCommand::Hint:
      HintCommand();
      break;
    case KeyCommand::None:
      break;
  }
}
