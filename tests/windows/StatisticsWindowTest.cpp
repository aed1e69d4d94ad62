// The statistics window over the real table, offscreen: an empty record, one that cannot be read,
// a record of three games (figures, high scores, a game's story, the coach), the game in progress
// followed as its turns are passed, every control named and reached by the keyboard, the export,
// and where the window stands.
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "RecordFixtures.h"
#include "WindowTest.h"
#include "record/GameRecorder.h"
#include "stats/Coach.h"
#include "stats/CsvExport.h"
#include "windows/Accessibility.h"
#include "windows/HelpViewer.h"
#include "windows/LineChart.h"
#include "windows/Placement.h"
#include "windows/StatisticsPages.h"
#include "windows/frmMain.h"
#include "windows/frmStatistics.h"

namespace {

RecordSeat Person(const std::string& name) { return {name, false, ""}; }
RecordSeat Computer(const std::string& name, const std::string& style) {
  return {name, true, style};
}
// A bank after a roll of 1 5 5 2 3 4, the 1 and both 5s kept; a Farkle after a 1 was kept.
ScriptedTurn Bank(int seat, std::int32_t points, std::int32_t banked, bool out = false) {
  // Both fields are set from the arguments: points is what the turn made and banked is the seat's
  // total after it, so Ann's 600 followed by 4500 gives 5100 in the first game. The out flag marks
  // the turn that reaches the goal.
  return {seat, "", {{"155234", {"155"}}}, false, points, banked, out};
}
ScriptedTurn Farkle(int seat, std::int32_t banked) {
  // The 1 kept from the first roll is the 100 points lost when the second roll keeps nothing, and
  // banked stays at the seat's earlier total.
  return {seat, "", {{"155234", {"1"}}, {"23466", {}}}, true, 100, banked};
}

// Only the seats and the goal are set; every other field of the set-up keeps its default.
void Begin(GameRecorder& recorder, std::int32_t goal, std::vector<RecordSeat> seats) {
  RecordSetUp setUp;
  setUp.seats = std::move(seats);
  setUp.goal = goal;
  recorder.GameStarted(setUp);
}

// Game 1 to 5000: Ann beats Robot (Normal). Game 2 to 10000: Cy (Cautious) beats Ann and Bo. Game
// 3 to 5000, Ann and Robot again, one round played so far.
void ThreeGames(GameRecorder& recorder) {
  // Robot scores 0 and then 700, so the finished game ends 5100 to 700, the totals that GameWon is
  // given.
  Begin(recorder, 5000, {Person("Ann"), Computer("Robot", "Normal")});
  for (const ScriptedTurn& t :
       {Bank(0, 600, 600), Farkle(1, 0), Bank(0, 4500, 5100, true), Bank(1, 700, 700)})
    PlayTurn(recorder, t);
  recorder.GameWon(0, {5100, 700});
  Begin(recorder, 10000, {Person("Ann"), Person("Bo"), Computer("Cy", "Cautious")});
  for (const ScriptedTurn& t : {Bank(0, 3000, 3000), Bank(1, 2000, 2000),
                                Bank(2, 10050, 10050, true), Farkle(0, 3000), Farkle(1, 2000)})
    PlayTurn(recorder, t);
  recorder.GameWon(2, {3000, 2000, 10050});
  // The third game gets no GameWon, so it stays the game in progress for the tests that read it.
  Begin(recorder, 5000, {Person("Ann"), Computer("Robot", "Normal")});
  PlayTurn(recorder, Bank(0, 600, 600));
  PlayTurn(recorder, Bank(1, 550, 550));
  // The third game never ends here, so Flush is called to write its turns while the recorder may
  // still be open.
  recorder.Flush();
}

// What a screen reader says unprompted (Accessibility::Say), as a listener hears it.
std::vector<QString>* said = nullptr;
// Only Notification objects being shown are heard, so other accessibility events never reach
// spoken_. While said is null, between tests, nothing is kept at all.
void Hear(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  if (said && event->type() == QAccessible::ObjectShow && iface &&
      iface->role() == QAccessible::Notification)
    said->push_back(iface->text(QAccessible::Name));
}

// Gives -1 when no row's first cell holds the name.
int RowOf(QTableWidget* table, const QString& name) {
  for (int r = 0; r < table->rowCount(); ++r) {
    if (table->item(r, 0) && table->item(r, 0)->text() == name) return r;
  }
  return -1;
}

// A missing cell adds an empty string, so the list always has columnCount entries and mid() keeps
// counting from the same column.
QStringList Row(QTableWidget* table, int row) {
  QStringList cells;
  for (int c = 0; c < table->columnCount(); ++c)
    cells << (table->item(row, c) ? table->item(row, c)->text() : QString());
  return cells;
}

class StatisticsWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    path_ = folder_ / "games.sqlite";
    // The callback captures the fixture, so a test can set inProgress_ later and the window sees
    // the new value whenever it asks.
    SetStatisticsSource({QString::fromStdString(path_), [this] { return inProgress_; }});
    said = &spoken_;
    // The listener goes in only after said points at spoken_, so the first notice is not lost.
    Accessibility::SetListener(&Hear);
  }
  void TearDown() override {
    // These steps undo SetUp in reverse. The window is deleted while its source still refers to
    // this fixture, and only then is the source cleared.
    Accessibility::SetListener(nullptr);
    said = nullptr;
    delete TheStatistics();
    SetStatisticsSource({});
    WindowTest::TearDown();
  }
  // Game -> Statistics... on the table.
  frmStatistics* Open() {
    // The item is looked up by its text, mnemonic included. A missing item fails the check but
    // does not stop the test, so callers assert on the window that comes back.
    QAction* item = MenuItem(window.get(), QStringLiteral("S&tatistics..."));
    EXPECT_NE(item, nullptr);
    if (item) item->trigger();
    // The window is shown through the event loop, so TheStatistics is read only after events have
    // been processed.
    Settle();
    return TheStatistics();
  }

  TempFolder folder_;
  std::string path_;
  std::int64_t inProgress_ = 0;
  std::vector<QString> spoken_;
};

TEST_F(StatisticsWindowTest, AnEmptyRecordSaysSoWithoutBlockingTheTableAndTheFirstGameShows) {
  frmStatistics* stats = Open();
  ASSERT_NE(stats, nullptr);
  EXPECT_TRUE(stats->isVisible());
  EXPECT_FALSE(stats->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the table goes on taking input";
  EXPECT_EQ(stats->Message(), "No games recorded yet.");
  EXPECT_FALSE(stats->ExportButton()->isEnabled());
  // A second request raises the same window.
  Open();
  EXPECT_EQ(TheStatistics(), stats);

  GameRecorder recorder(path_);
  Begin(recorder, 5000, {Person("Ann"), Computer("Robot", "Normal")});
  PlayTurn(recorder, Bank(0, 600, 600));
  recorder.Flush();
  // The id is stored before the notice, so the window learns of the new game when it reads again.
  inProgress_ = recorder.GameInProgress();
  StatisticsRecordChanged(inProgress_);
  // Read again once the burst of changes is over, not at once.
  EXPECT_EQ(stats->Message(), "No games recorded yet.");
  // The wait lasts up to 5000 ms for the deferred read to clear the message.
  QTRY_COMPARE_WITH_TIMEOUT(stats->Message(), QString(), 5000);
  EXPECT_TRUE(stats->ExportButton()->isEnabled());
  // No game finished yet: no win share, no best game; one turn banked.
  QTableWidget* players = stats->Players()->Table();
  // Columns 2 to 7 are checked: the counts of finished games and of wins are 0, three figures that
  // need a finished game show a dash, and the one banked turn shows 600.
  EXPECT_EQ(Row(players, RowOf(players, "Ann")).mid(2, 6),
            (QStringList{"0", "0", "\u2013", "\u2013", "\u2013", "600"}));
  EXPECT_EQ(stats->Story()->Chooser()->count(), 1);
  EXPECT_TRUE(stats->Story()->Chooser()->itemText(0).endsWith("Ann, Robot (Normal); in progress"))
      << stats->Story()->Chooser()->itemText(0).toStdString();
}

TEST_F(StatisticsWindowTest, ARecordThatCannotBeReadSaysWhy) {
  const struct {
    const char* what;
    std::function<void()> plant;
    std::string reason;
  } rows[] = {
      {"random bytes", [&] { PutFile(path_, std::string(4096, '\x5a')); }, " is damaged"},
      {"a folder", [&] { QDir().mkpath(QString::fromStdString(path_)); },
       " is a folder, not a file"},
      {"a record of a later version",
       [&] {
         { GameRecorder recorder(path_); }
         // A recorder in its own block creates a valid record and closes it. Then user_version is
         // stamped higher than the reader accepts.
         Database db(path_, SQLITE_OPEN_READWRITE);
         db.Exec("PRAGMA user_version = 99");
       },
       " was written by a newer version of Tarnwick Farkle"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // A folder or a file may be left from the previous row, so both are removed before the next
    // one is planted.
    QDir(QString::fromStdString(path_)).removeRecursively();
    QFile::remove(QString::fromStdString(path_));
    row.plant();
    frmStatistics* stats = Open();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->Message().toStdString(),
              "The record of your games cannot be read: " + path_ + row.reason + ".");
    EXPECT_FALSE(stats->ExportButton()->isEnabled());
    // The window is deleted so that the next Open builds a new one, which reads the planted record
    // again.
    delete stats;
  }
}

TEST_F(StatisticsWindowTest, ThreeGamesShowTheirFiguresHighScoresStoriesAndTheCoach) {
  {
    // The recorder lives only in this block, so the record is closed before the window reads it.
    GameRecorder recorder(path_);
    ThreeGames(recorder);
    inProgress_ = recorder.GameInProgress();
  }
  frmStatistics* stats = Open();
  ASSERT_NE(stats, nullptr);
  ASSERT_EQ(stats->Message(), QString());

  // Players: the persons by name, the computers by style; sorted by the keyboard too.
  QTableWidget* players = stats->Players()->Table();
  // There are four rows, Ann, Bo, Cautious and Normal. Robot played two games, but both are
  // counted under his style, Normal.
  ASSERT_EQ(players->rowCount(), 4);
  EXPECT_EQ(Row(players, RowOf(players, "Ann")).mid(0, 6),
            (QStringList{"Ann", "a person", "2", "1", "50.0%", "4,050"}));
  EXPECT_EQ(Row(players, RowOf(players, "Cautious")).mid(0, 5),
            (QStringList{"Cautious", "the computer", "1", "1", "100.0%"}));
  // The average turn of 417 is (0 + 700 + 550) / 3 = 416.7, rounded.
  EXPECT_EQ(Row(players, RowOf(players, "Normal")).mid(7, 5),
            (QStringList{"700", "417", "33.3%", "0", "3"}))
      << "Robot's three turns of both games: 0, 700 and 550, one a Farkle";
  QComboBox* sortBy = stats->Players()->SortBy();
  sortBy->setFocus();
  // Each Down moves one choice along the list, two of them reaching Win share.
  QTest::keyClick(sortBy, Qt::Key_Down);  // Wins
  QTest::keyClick(sortBy, Qt::Key_Down);  // Win share
  EXPECT_EQ(sortBy->currentText(), "Win share");
  // Cautious at 100% comes before Ann at 50%.
  EXPECT_EQ(players->item(0, 0)->text(), "Cautious");
  EXPECT_EQ(players->item(1, 0)->text(), "Ann");

  // High scores of the finished games, for each goal.
  QTableWidget* to5000 = stats->HighScores()->Table(5000);
  QTableWidget* to10000 = stats->HighScores()->Table(10000);
  // The table for 5000 holds only game 1's two seats, since game 3 is unfinished.
  ASSERT_EQ(to5000->rowCount(), 2);
  EXPECT_EQ(Row(to5000, 0).mid(0, 3), (QStringList{"1", "5,100", "Ann"}));
  EXPECT_EQ(Row(to5000, 0)[4], "person");
  ASSERT_EQ(to10000->rowCount(), 3);
  EXPECT_EQ(Row(to10000, 0)[2], "Cy");
  EXPECT_EQ(Row(to10000, 0)[4], "computer, Cautious");

  // The story of the newest game, the one in progress.
  stats->Tabs()->setCurrentWidget(stats->Story());
  StoryPage* story = stats->Story();
  // The games are listed newest first, so place 0 is the game in progress and place 2 is the first
  // game.
  ASSERT_EQ(story->Chooser()->count(), 3);
  EXPECT_TRUE(story->Chooser()->itemText(0).endsWith("in progress"));
  EXPECT_TRUE(story->Chooser()->itemText(2).endsWith("won by Ann"));
  EXPECT_EQ(story->Chart()->Series().size(), 2);
  // The two rows are Start and Round 1, and the readout begins at the last of them.
  EXPECT_EQ(story->Rounds()->rowCount(), 2);
  EXPECT_EQ(story->Readout()->text(), "Round 1: Ann 600; Robot (Normal) 550");
  // The arrow keys move along the rounds, and the round is said.
  story->Chart()->setFocus();
  spoken_.clear();
  // Left moves from Round 1 back to Start, and the readout is announced once.
  QTest::keyClick(story->Chart(), Qt::Key_Left);
  EXPECT_EQ(story->Readout()->text(), "Start: Ann 0; Robot (Normal) 0");
  EXPECT_EQ(spoken_, std::vector<QString>{"Start: Ann 0; Robot (Normal) 0"});
  ASSERT_EQ(story->Rounds()->selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(story->Rounds()->selectionModel()->selectedRows().front().row(), 0)
      << "the table beside it follows";

  // The first game, chosen by the keyboard: the Farkle marked, the goal drawn across.
  story->Chooser()->setFocus();
  // End picks the last place, which is the oldest game, number 1.
  QTest::keyClick(story->Chooser(), Qt::Key_End);
  EXPECT_EQ(stats->ChosenGame(), 1);
  // The rows are Start, Round 1 and Round 2. Robot's Farkle falls in Round 1, in his column.
  EXPECT_EQ(story->Rounds()->rowCount(), 3);
  EXPECT_EQ(story->Rounds()->item(1, 1)->text(), "0 (Farkle)");
  // Series 1 is Robot's line, and point 1 is his Round 1 score, which is drawn hollow for the
  // Farkle.
  EXPECT_TRUE(story->Chart()->Series()[1].points[1].hollow);
  EXPECT_EQ(story->Readout()->text(), "Round 2: Ann 5,100; Robot (Normal) 700");

  // The coach follows the chosen game: Ann's choices, in the coach's words.
  stats->Tabs()->setCurrentWidget(stats->Coach());
  CoachPage* coach = stats->Coach();
  // Place 2 is the first game, the same game the story page has chosen.
  EXPECT_EQ(coach->Chooser()->currentIndex(), 2);
  ASSERT_EQ(coach->Person()->count(), 1);
  RecordReader reader(path_);
  const RecordedGame first = *reader.Game(1);
  QStringList words;
  // The expected summary is built from the same record with the same stats functions, so the page
  // must show those words unchanged, one message per line.
  for (const Message& said : SummaryWords(CoachSeat(first, 0)))
    words << QString::fromStdString(Render(said));
  EXPECT_EQ(coach->Summary()->text(), words.join('\n'));
  ASSERT_GE(coach->Moments()->count(), 1);
  EXPECT_TRUE(coach->Moments()->item(0)->text().startsWith("Turn "))
      << coach->Moments()->item(0)->text().toStdString();
  // In the second game both persons are there to choose.
  coach->Chooser()->setCurrentIndex(1);
  ASSERT_EQ(coach->Person()->count(), 2);
  coach->Person()->setCurrentIndex(1);
  words.clear();
  for (const Message& said : SummaryWords(CoachSeat(*reader.Game(2), 1)))
    words << QString::fromStdString(Render(said));
  EXPECT_EQ(coach->Summary()->text(), words.join('\n'));
  // Bo's play over his one game, Ann's over her three.
  coach->Finish();
  EXPECT_EQ(coach->History()->Series().front().points.size(), 1);
  coach->Person()->setCurrentIndex(0);
  coach->Finish();
  // Ann has one point for each of her three games, the one in progress included.
  EXPECT_EQ(coach->History()->Series().front().points.size(), 3);
  EXPECT_EQ(coach->History()->ValueLabels().back(), "100%");
}

TEST_F(StatisticsWindowTest, TheGameInProgressIsReadAgainAsItsTurnsArePassed) {
  GameRecorder recorder(path_);
  ThreeGames(recorder);
  inProgress_ = recorder.GameInProgress();
  frmStatistics* stats = Open();
  ASSERT_NE(stats, nullptr);
  stats->Tabs()->setCurrentWidget(stats->Story());
  EXPECT_EQ(stats->Story()->Rounds()->rowCount(), 2);

  // Ann's second round makes 600 + 750 = 1350, and Robot's Farkle leaves him at 550.
  PlayTurn(recorder, Bank(0, 750, 1350));
  PlayTurn(recorder, Farkle(1, 550));
  recorder.Flush();
  // Two notices come in a row, as a burst would. RefreshNow reads at once instead of waiting for
  // the burst to end.
  StatisticsRecordChanged(inProgress_);
  StatisticsRecordChanged(inProgress_);
  stats->RefreshNow();
  EXPECT_EQ(stats->Story()->Rounds()->rowCount(), 3);
  EXPECT_EQ(stats->Story()->Readout()->text(), "Round 2: Ann 1,350; Robot (Normal) 550, a Farkle");

  // Another game chosen stays chosen while the one in progress goes on.
  stats->ChooseGame(1);
  PlayTurn(recorder, Bank(0, 4000, 5350, true));
  recorder.Flush();
  StatisticsRecordChanged(inProgress_);
  stats->RefreshNow();
  // The chosen game does not move while the in-progress game gains a round.
  EXPECT_EQ(stats->ChosenGame(), 2);

  // Its end changes the list, the figures and the high scores.
  PlayTurn(recorder, Bank(1, 600, 1150));
  recorder.GameWon(0, {5350, 1150});
  recorder.Flush();
  // The finished game's id is kept for the notice, because inProgress_ has already moved on by the
  // time it is sent.
  const std::int64_t won = inProgress_;
  inProgress_ = recorder.GameInProgress();
  StatisticsRecordChanged(won);
  stats->RefreshNow();
  EXPECT_TRUE(stats->Story()->Chooser()->itemText(0).endsWith("won by Ann"));
  // The four rows are game 1's two seats and game 3's two seats.
  EXPECT_EQ(stats->HighScores()->Table(5000)->rowCount(), 4);
  QTableWidget* players = stats->Players()->Table();
  // Column 2 holds the count of finished games, which is now 3 for Ann.
  EXPECT_EQ(players->item(RowOf(players, "Ann"), 2)->text(), "3");
}

TEST_F(StatisticsWindowTest, EveryControlHasANameAndTheKeyboardReachesEveryPage) {
  {
    GameRecorder recorder(path_);
    ThreeGames(recorder);
  }
  frmStatistics* stats = Open();
  ASSERT_NE(stats, nullptr);
  // Alt and a page's letter, then every control of the page that Tab reaches has a name.
  const struct {
    Qt::Key key;
    QWidget* page;
  } pages[] = {{Qt::Key_S, stats->Story()},
               {Qt::Key_Y, stats->Coach()},
               {Qt::Key_H, stats->HighScores()},
               {Qt::Key_P, stats->Players()}};
  for (const auto& page : pages) {
    // Alt with the page's letter makes that page current.
    QTest::keyClick(stats, page.key, Qt::AltModifier);
    ASSERT_EQ(stats->Tabs()->currentWidget(), page.page);
    for (QWidget* w : stats->findChildren<QWidget*>()) {
      // Only widgets that are shown and that Tab can reach need a name.
      if (!w->isVisibleTo(stats) || !(w->focusPolicy() & Qt::TabFocus)) continue;
      if (qobject_cast<QAbstractScrollArea*>(w->parentWidget())) continue;  // a view's viewport
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
      ASSERT_NE(iface, nullptr);
      EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty())
          << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
  }
  // Tab goes round the page and the buttons and comes back.
  stats->Players()->SortBy()->setFocus();
  QWidget* start = QApplication::focusWidget();
  std::vector<QWidget*> reached;
  // The loop stops after 12 presses or when focus is back at the start. The empty check lets the
  // first press happen even though focus begins at the start.
  for (int i = 0; i < 12 && (reached.empty() || QApplication::focusWidget() != start); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(QApplication::focusWidget(), start);
  EXPECT_NE(std::find(reached.begin(), reached.end(), stats->Players()->Table()), reached.end());
  EXPECT_NE(std::find(reached.begin(), reached.end(), stats->ExportButton()), reached.end());
  // F1 opens the help at its page, Esc closes the window.
  SetHelpFolder(QStringLiteral(FARKLE_HELP_DIR));
  QTest::keyClick(stats, Qt::Key_F1);
  ASSERT_NE(TheHelpViewer(), nullptr);
  // Help topic 12 is the one for statistics and the coach.
  EXPECT_EQ(TheHelpViewer()->Topic(), 12);
  EXPECT_EQ(TheHelpViewer()->windowTitle(), "Tarnwick Farkle Help - Statistics and the coach");
  delete TheHelpViewer();
  SetHelpFolder({});
  // Esc closes the window, and after Settle no statistics window is left.
  QTest::keyClick(stats, Qt::Key_Escape);
  Settle();
  EXPECT_EQ(TheStatistics(), nullptr);
}

TEST_F(StatisticsWindowTest, ExportWritesTheGamesTurnsAndPlayersIntoTheChosenFolder) {
  {
    GameRecorder recorder(path_);
    ThreeGames(recorder);
  }
  frmStatistics* stats = Open();
  ASSERT_NE(stats, nullptr);
  const QString folder = QString::fromStdString(folder_ / "export");
  QDir().mkpath(folder);
  // The handler answers the next file dialog with the export folder. It is registered again before
  // each click.
  const auto choose = [&] {
    WhenShown<QFileDialog>([folder](QFileDialog* dialog) {
      dialog->setDirectory(folder);
      dialog->selectFile(folder);
      QMetaObject::invokeMethod(dialog, "accept");
    });
  };
  choose();
  stats->ExportButton()->click();
  Settle();
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown.back().text,
            "Your games are in " + folder + ": games.csv, turns.csv and players.csv.");
  RecordReader reader(path_);
  CsvFiles files;
  // The expected bytes come from the same record through ExportCsv.
  ASSERT_TRUE(ExportCsv(reader, files));
  const auto bytes = [&](const char* name) {
    QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
    // A file that cannot be opened reads as "?", which matches no export.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("?");
  };
  EXPECT_EQ(bytes("games.csv"), files.games);
  EXPECT_EQ(bytes("turns.csv"), files.turns);
  EXPECT_EQ(bytes("players.csv"), files.players);

  // Files of those names are replaced only when the player says so.
  PutFile(folder.toStdString() + "/turns.csv", "mine");
  // The answer is No, so the planted file must still hold "mine".
  boxes.yes = {false};
  choose();
  stats->ExportButton()->click();
  Settle();
  EXPECT_EQ(boxes.shown.back().text,
            "games.csv, turns.csv, players.csv are already in " + folder + ". Replace them?");
  EXPECT_EQ(bytes("turns.csv"), "mine");
  boxes.yes = {true};
  choose();
  stats->ExportButton()->click();
  Settle();
  EXPECT_EQ(bytes("turns.csv"), files.turns);

  // A file where the folder should be: nothing is written, and the reason is given.
  const std::string notFolder = folder_ / "not-a-folder";
  PutFile(notFolder, "");
  // ExportTo takes the folder directly, without a dialog, and returns the reason as text.
  EXPECT_EQ(stats->ExportTo(QString::fromStdString(notFolder)).toStdString(),
            "a file stands where the folder " + notFolder + " should be");
}

TEST(LineChartTest, EachValueUpTheSideIsWrittenOnce) {
  const auto whole = [](double v) { return QString::number(std::lround(v)); };
  const auto percent = [](double v) { return QString::number(std::lround(v)) + '%'; };
  struct Row {
    const char* what;
    QVector<double> values;
    std::function<QString(double)> text;
    std::optional<double> lowest, highest;
    bool compact;
    QStringList expected;
  };
  const Row rows[] = {
      {"a story at its start, every score 0", {0, 0}, whole, {}, {}, false, {"0", "1"}},
      {"a story under way", {0, 600, 5100}, whole, {}, {}, false, {"0", "2000", "4000", "6000"}},
      {"the coach with nothing weighed yet", {}, percent, 90, 100, true, {"90%", "95%", "100%"}},
      {"the coach, every choice the best",
       {100, 100},
       percent,
       90,
       100,
       true,
       {"90%", "95%", "100%"}},
      {"the coach, one game at 72.5%",
       {72.5, 100},
       percent,
       70,
       100,
       true,
       {"70%", "80%", "90%", "100%"}},
  };
  for (const Row& row : rows) {
    LineChart chart;
    chart.resize(400, 300);
    chart.SetCompact(row.compact);
    chart.SetValueText(row.text);
    chart.SetLowest(row.lowest);
    chart.SetHighest(row.highest);
    ChartSeries series;
    // The x values start at 1 for the first value.
    for (int i = 0; i < row.values.size(); ++i) series.points.push_back({i + 1, row.values[i]});
    chart.SetSeries({series});
    EXPECT_EQ(chart.ValueLabels(), row.expected) << row.what;
  }
}

TEST(ClearOfTest, TheWindowStandsBesideTheTableAndPadWhereTheScreenHasRoom) {
  const QRect screen(0, 0, 1920, 1080);
  const QRect table(815, 340, 290, 380);
  const QRect pad(1117, 317, 170, 260);
  // The smallest size is 360 by 320, and every call uses a gap of 8.
  const QSize wanted(780, 580), smallest(360, 320);
  struct Row {
    const char* what;
    QRect screen, table, pad;
    QSize wanted;
    QRect expected;
  };
  const Row rows[] = {
      {"left of the table, level with the pad's top", screen, table, pad, wanted,
       QRect(815 - 8 - 780, 317, 780, 580)},
      {"right of the pad, the table at the screen's left", screen, table.translated(-800, 0),
       pad.translated(-800, 0), wanted, QRect(1287 - 800 + 8, 317, 780, 580)},
      {"narrowed to the room left of the table", QRect(0, 0, 1024, 768), QRect(377, 200, 270, 370),
       QRect(659, 177, 160, 250), wanted, QRect(0, 177, 369, 580)},
      {"below, on a tall screen", QRect(0, 0, 1000, 1600), QRect(300, 100, 290, 380),
       QRect(600, 80, 170, 260), wanted, QRect(220, 488, 780, 580)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const QRect place =
        Placement::ClearOf(row.screen, {row.table, row.pad}, row.wanted, smallest, 8);
    EXPECT_EQ(place, row.expected);
    EXPECT_TRUE(row.screen.contains(place));
    EXPECT_FALSE(place.intersects(row.table));
    EXPECT_FALSE(place.intersects(row.pad));
  }
  // No side has room even for the smallest: on the screen, over the table.
  const QRect small(0, 0, 640, 480);
  // Neither side nor below holds even 360 by 320 here, so the window takes the whole 640 by 480
  // screen.
  const QRect place = Placement::ClearOf(
      small, {QRect(185, 50, 270, 370), QRect(467, 27, 160, 250)}, wanted, smallest, 8);
  EXPECT_TRUE(small.contains(place));
  EXPECT_EQ(place.size(), QSize(640, 480));
}

}  // namespace
