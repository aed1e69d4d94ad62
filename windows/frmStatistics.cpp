/*
 * Shows the statistics window, which has a stack of two pages: a message page, or four tabs
 * (players, high scores, game story, coach) filled from a RecordReader on the record file. Reload
 * makes a new reader, ReadTallies fills the figures and the game list, and ShowChosen reads the
 * chosen game for the story and coach pages. Game changes reach the window through
 * StatisticsRecordChanged, are gathered by RecordChanged, and are handled in one batch by
 * RefreshNow when a single-shot timer fires. The talliesStale_ and chosenStale_ flags put off
 * reading until a page that needs it comes up. At most one window exists, held in theWindow and
 * deleted on close.
 */
#include "windows/frmStatistics.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Words.h"
#include "platform/Boxes.h"
#include "platform/QtHost.h"
#include "platform/SafeFiles.h"
#include "record/Reasons.h"
#include "record/RecordFile.h"
#include "stats/CsvExport.h"
#include "windows/Accessibility.h"
#include "windows/Bitmaps.h"
#include "windows/GrowToFit.h"
#include "windows/HelpViewer.h"
#include "windows/Placement.h"
#include "windows/StatisticsPages.h"
#include "windows/frmMain.h"
#include "windows/frmScorePad.h"

namespace {

constexpr int kStatisticsHelp = 12;  // the help page "Statistics and the coach"
QString NoGames() { return QCoreApplication::translate("frmStatistics", "No games recorded yet."); }
QString Title() {
  return QCoreApplication::translate("frmStatistics", "Tarnwick Farkle Statistics");
}
// The order matches the bytes array in ExportTo: games, turns, players.
const char* const kFiles[] = {"games.csv", "turns.csv", "players.csv"};
// The window is not made smaller than this to stand clear of the table and the score pad.
constexpr int kSmallestWidth = 360;
constexpr int kSmallestHeight = 320;

// The pointer becomes null once the window, deleted on close, is gone, so ShowStatistics then
// builds a new one.
QPointer<frmStatistics> theWindow;
// Kept so that a window made later starts from the last source set.
StatisticsSource theSource;

QString CannotRead(const Message& why) {
  return QCoreApplication::translate("frmStatistics",
                                     "The record of your games cannot be read: %1.")
      .arg(Words(why));
}

}  // namespace

frmStatistics::frmStatistics(StatisticsSource source) : source_(std::move(source)) {
  setWindowTitle(Title());
  setWindowIcon(Bitmaps::ProgramIcon());
  // An empty path falls back to RecordPath().
  if (source_.path.isEmpty()) source_.path = QString::fromStdString(RecordPath());
  games_ = new GameListModel(this);

  auto* layout = new QVBoxLayout(this);
  pages_ = new QStackedWidget(this);
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("message"));
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  message_->setTextFormat(Qt::PlainText);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  message_->setFocusPolicy(Qt::StrongFocus);
  Accessibility::MakeLive(message_, QAccessible::StaticText);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("tabs"));
  players_ = new PlayersPage(tabs_);
  highScores_ = new HighScoresPage(tabs_);
  story_ = new StoryPage(games_, tabs_);
  // The coach reads games through whatever reader_ holds when it asks, since Reload replaces the
  // reader; with no reader it gets nothing.
  coach_ = new CoachPage(
      games_, [this](std::int64_t id) { return reader_ ? reader_->Game(id) : std::nullopt; },
      tabs_);
  tabs_->addTab(players_, QCoreApplication::translate("frmStatistics", "&Players"));
  tabs_->addTab(highScores_, QCoreApplication::translate("frmStatistics", "&High scores"));
  tabs_->addTab(story_, QCoreApplication::translate("frmStatistics", "Game &story"));
  tabs_->addTab(coach_, QCoreApplication::translate("frmStatistics", "How &you played"));
  Accessibility::Describe(tabs_, QCoreApplication::translate("frmStatistics", "Statistics"));
  Accessibility::Describe(tabs_->tabBar(), QCoreApplication::translate("frmStatistics", "Pages"));
  // The message page is added first and the tabs second; each page is brought up with
  // setCurrentWidget.
  pages_->addWidget(message_);
  pages_->addWidget(tabs_);
  layout->addWidget(pages_, 1);

  auto* buttons = new QHBoxLayout;
  export_ = new QPushButton(QCoreApplication::translate("frmStatistics", "&Export..."), this);
  export_->setObjectName(QStringLiteral("export"));
  Accessibility::Describe(
      export_, QCoreApplication::translate("frmStatistics", "Export..."),
      QCoreApplication::translate("frmStatistics",
                                  "Writes the games and turns as CSV files into a folder"));
  auto* close = new QPushButton(QCoreApplication::translate("frmStatistics", "&Close"), this);
  close->setObjectName(QStringLiteral("close"));
  buttons->addWidget(export_);
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);

  refresh_ = new QTimer(this);
  refresh_->setSingleShot(true);
  refresh_->setInterval(kRefreshMs);
  connect(refresh_, &QTimer::timeout, this, [this] { RefreshNow(); });
  for (QComboBox* chooser : {story_->Chooser(), coach_->Chooser()}) {
    // An index of -1, sent when a chooser is emptied, is ignored.
    connect(chooser, &QComboBox::currentIndexChanged, this, [this](int index) {
      if (index >= 0) ChooseGame(index);
    });
  }
  // A page shows what changed while it was hidden as it comes up.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    if (talliesStale_ && tab <= 1) ReadTallies();
    if (chosenStale_ && tab >= 2) ShowChosen();
  });
  connect(export_, &QPushButton::clicked, this, [this] { Export(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  resize(780, 580);
  Reload();
  GrowToFit(this);  // a longer translation widens its control within the window
}

frmStatistics::~frmStatistics() = default;

void frmStatistics::SetSource(StatisticsSource source) {
  source_ = std::move(source);
  if (source_.path.isEmpty()) source_.path = QString::fromStdString(RecordPath());
  Reload();
}

// 0 when no callback was given.
std::int64_t frmStatistics::InProgress() const {
  return source_.gameInProgress ? source_.gameInProgress() : 0;
}

QString frmStatistics::Message() const {
  return pages_->currentWidget() == message_ ? message_->text() : QString();
}

// The tallies, game list and pages are emptied so that nothing from an earlier read stays behind
// the message, and Export is disabled because there is nothing to write.
void frmStatistics::ShowMessage(const QString& text) {
  message_->setText(text);
  Accessibility::Announce(message_, text);
  pages_->setCurrentWidget(message_);
  export_->setEnabled(false);
  tallies_.clear();
  games_->Fill({}, 0);
  story_->Show(nullptr);
  coach_->Show(nullptr, tallies_);
}

// Pending changes are dropped because the fresh read covers them. A record that fails because it
// is empty shows "No games recorded yet" rather than an error.
void frmStatistics::Reload() {
  changed_.clear();
  reader_ = std::make_unique<RecordReader>(source_.path.toStdString());
  if (!reader_->Ok()) {
    ShowMessage(reader_->Empty() ? NoGames() : CannotRead(reader_->ErrorMessage()));
    return;
  }
  ReadTallies();
}

void frmStatistics::ReadTallies() {
  tallies_ = reader_->SeatTallies();
  talliesStale_ = false;
  // A read error comes before the empty check, so a failed read is never reported as no games.
  if (!reader_->Error().empty()) return ShowMessage(CannotRead(reader_->ErrorMessage()));
  if (tallies_.empty()) return ShowMessage(NoGames());
  players_->Show(FiguresOf(tallies_));
  highScores_->Show(tallies_);
  int index = 0;
  {
    // The blockers stop setCurrentIndex from calling ChooseGame while the list is refilled.
    const QSignalBlocker quietStory(story_->Chooser());
    const QSignalBlocker quietCoach(coach_->Chooser());
    games_->Fill(tallies_, InProgress());
    // When not following index 0, the previously chosen id is looked up again; if that game is no
    // longer listed, IndexOf is negative and index 0 is used.
    if (!followNewest_) index = std::max(0, games_->IndexOf(chosen_));
    story_->Chooser()->setCurrentIndex(index);
    coach_->Chooser()->setCurrentIndex(index);
  }
  pages_->setCurrentWidget(tabs_);
  export_->setEnabled(true);
  chosen_ = games_->Games()[index].id;
  ShowChosen();
}

// Choosing in either chooser moves the other to match, without signalling again. Picking index 0
// turns following on, and any other index turns it off.
void frmStatistics::ChooseGame(int index) {
  if (index < 0 || index >= int(games_->Games().size())) return;
  followNewest_ = index == 0;
  for (QComboBox* chooser : {story_->Chooser(), coach_->Chooser()}) {
    const QSignalBlocker quiet(chooser);
    chooser->setCurrentIndex(index);
  }
  chosen_ = games_->Games()[index].id;
  ShowChosen();
}

std::int64_t frmStatistics::ChosenGame() const { return chosen_; }

void frmStatistics::ShowChosen() {
  // While the tabs show Players or High scores, the read is put off; when the message page is
  // showing, the pages are cleared now instead.
  chosenStale_ = tabs_->currentIndex() < 2 && pages_->currentWidget() == tabs_;
  if (chosenStale_) return;  // read when the story or the coach comes up
  const std::optional<RecordedGame> game = reader_ ? reader_->Game(chosen_) : std::nullopt;
  story_->Show(game ? &*game : nullptr);
  coach_->Show(game ? &*game : nullptr, tallies_);
}

// The timer is started only when idle, so a burst of changes within kRefreshMs is handled once,
// and later changes do not push it back.
void frmStatistics::RecordChanged(std::int64_t game) {
  changed_.push_back(game);
  if (!refresh_->isActive()) refresh_->start();
}

void frmStatistics::RefreshNow() {
  refresh_->stop();
  // Ids are taken and deduplicated: {5, 3, 5} becomes {3, 5}.
  std::vector<std::int64_t> changed = std::exchange(changed_, {});
  std::sort(changed.begin(), changed.end());
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  // With no usable reader or no games yet, for example when the first game is recorded after "No
  // games recorded yet", everything is read afresh.
  if (!reader_ || !reader_->Ok() || tallies_.empty()) return Reload();
  // A game begun or ended changes the list, the figures and the high scores: all are read again.
  // A turn changes its game's story and the turn figures, read when they show.
  bool chosen = false;
  for (std::int64_t id : changed) {
    const int index = games_->IndexOf(id);
    // ReadTallies also calls ShowChosen, so returning here refreshes the chosen game too.
    if (index < 0) return ReadTallies();
    const std::optional<RecordedGame> game = reader_->Game(id);
    if (game && game->ending != games_->Games()[index].ending) return ReadTallies();
    chosen = chosen || id == chosen_;
  }
  // Here only turns changed, so the tallies go stale: they are read now if their pages show,
  // otherwise when one comes up.
  talliesStale_ = true;
  if (tabs_->currentIndex() <= 1) return ReadTallies();
  if (chosen) ShowChosen();
}

// Returns "" on success, else the reason. Writing stops at the first file that fails, and files
// written before it stay in place.
QString frmStatistics::ExportTo(const QString& folder) {
  if (!reader_ || !reader_->Ok())
    return QCoreApplication::translate("frmStatistics", "there is no record of games to export");
  CsvFiles files;
  if (!ExportCsv(*reader_, files)) return Words(reader_->ErrorMessage());
  const std::string* bytes[] = {&files.games, &files.turns, &files.players};
  for (int i = 0; i < 3; ++i) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(kFiles[i]));
    const int error = ReplaceFile(path, QByteArray::fromStdString(*bytes[i]));
    if (error) return Words(ErrnoReason(error, path.toStdString()));
  }
  return {};
}

void frmStatistics::Export() {
  const QString folder = QFileDialog::getExistingDirectory(
      this, QCoreApplication::translate("frmStatistics", "Export the record as CSV files"),
      QDir::homePath());
  // An empty folder means the dialog was cancelled.
  if (folder.isEmpty()) return;
  QStringList there;
  for (const char* name : kFiles) {
    if (QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(name))))
      there << QString::fromLatin1(name);
  }
  // One question covers all the files already there; the singular and plural texts differ only in
  // grammar.
  if (!there.isEmpty() &&
      !Boxes().Question(
          (there.size() == 1
               ? QCoreApplication::translate("frmStatistics", "%1 is already in %2. Replace them?")
               : QCoreApplication::translate("frmStatistics",
                                             "%1 are already in %2. Replace them?"))
              .arg(there.join(QStringLiteral(", ")), folder),
          Title()))
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString why = ExportTo(folder);
  QApplication::restoreOverrideCursor();
  Boxes().Message(
      why.isEmpty()
          ? QCoreApplication::translate("frmStatistics",
                                        "Your games are in %1: games.csv, turns.csv and "
                                        "players.csv.")
                .arg(folder)
          : QCoreApplication::translate("frmStatistics", "Your games could not be exported: %1.")
                .arg(why),
      Title());
}

// Escape closes the window and F1 opens its help page; other keys go to QWidget.
void frmStatistics::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (event->key() == Qt::Key_F1) {
    ShowHelp(kStatisticsHelp);
    return;
  }
  QWidget::keyPressEvent(event);
}

void ShowStatistics() {
  // No window is made or shown while the program is ending.
  if (QtHost::Ending()) return;
  const bool fresh = !theWindow;
  if (fresh) {
    theWindow = new frmStatistics(theSource);
    theWindow->setAttribute(Qt::WA_DeleteOnClose);
  }
  // A minimized window is restored rather than merely shown.
  if (theWindow->isMinimized()) {
    theWindow->showNormal();
  } else {
    theWindow->show();
  }
  // Only a new window is placed clear of the main window and every score pad, at no less than the
  // smallest size; a reused window keeps its place.
  if (fresh) {
    QVector<const QWidget*> clear{MainWindow()};
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<frmScorePad*>(w)) clear << w;
    }
    Placement::PlaceClearOf(theWindow, clear, QSize(kSmallestWidth, kSmallestHeight));
  }
  theWindow->raise();
  theWindow->activateWindow();
}

// Null when no statistics window is open.
frmStatistics* TheStatistics() { return theWindow; }

void SetStatisticsSource(StatisticsSource source) {
  // Copied here first so that a later window starts from this source; the argument is then moved
  // into the open window.
  theSource = source;
  if (theWindow) theWindow->SetSource(std::move(source));
}

void StatisticsRecordChanged(std::int64_t game) {
  // With no window the change is dropped; a new window reads the whole record anyway.
  if (theWindow) theWindow->RecordChanged(game);
}
