// The record of games through the real table: games played in the window are recorded and read
// back turn by turn; Game -> Resume Game takes up the game left unfinished, with its pad and its
// turn; a new game abandons it instead; a game another copy plays is not offered; the hidden test
// run records nothing; and what the record has to say is shown once, in a box that does not stop
// the game.
#include <sys/stat.h>

#include <QAction>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <functional>
#include <memory>

#include "RecordFixtures.h"
#include "WindowTest.h"
#include "app/PlayerRecord.h"
#include "computer/BotStyle.h"
#include "computer/TestMode.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "record/GameRecorder.h"
#include "record/RecordReader.h"
#include "windows/DiePicture.h"
#include "windows/StatisticsPages.h"
#include "windows/frmCongrats.h"
#include "windows/frmMain.h"
#include "windows/frmNewGame.h"
#include "windows/frmScorePad.h"
#include "windows/frmStatistics.h"

namespace {

// Runs events until done() holds, for at most half a minute; whether it held.
bool RunUntil(const std::function<bool()>& done) {
  const QDeadlineTimer enough(30000);
  while (!done() && !enough.hasExpired()) {
    QCoreApplication::processEvents();
    QThread::msleep(1);
  }
  return done();
}

ScriptedTurn Bank(int seat, std::int32_t points, std::int32_t banked, bool wentOut = false) {
  return {seat, "", {{"155234", {"1", "5", "5"}}}, false, points, banked, wentOut};
}

// Ann against two computers to 10000: Ann 600 and Bo nothing banked, Cy gone out with 10050;
// `rounds` turns played from seat 0 on (3: Ann's turn was being played when the program ended).
RecordSetUp AnnBoCy() {
  RecordSetUp setUp;
  setUp.seats = {{"Ann", false, ""}, {"Bo", true, "Fearless"}, {"Cy", true, "Random"}};
  setUp.goal = 10000;
  return setUp;
}

void LeaveAGame(const std::string& path, int turns) {
  GameRecorder left(path);
  left.GameStarted(AnnBoCy());
  const ScriptedTurn played[] = {Bank(0, 600, 600),
                                 {1, "", {{"223346", {}}}, true, 0, 0},
                                 Bank(2, 10050, 10050, true),
                                 Bank(0, 200, 800)};
  for (int i = 0; i < turns; ++i) PlayTurn(left, played[i]);
  // The turn in progress as the program ends is lost.
  left.Rolled(Faces("111456"));
  left.SetAside(Faces("111"));
}

}  // namespace

class RecordWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Settings.SortDice = false;
  }
  void TearDown() override {
    record.reset();
    GameState.TestMode = false;  // which hides the observer
    EXPECT_EQ(TheObserver(), nullptr) << "the record leaves no observer behind";
    WindowTest::TearDown();
  }

  std::string Path() const { return folder / "games.sqlite"; }

  // The table's record, as start-up opens it once the table shows; waits for its answer.
  void OpenRecord() {
    record = std::make_unique<PlayerRecord>(Path());
    window->UseRecord(record.get());
    ASSERT_TRUE(RunUntil([&] { return record->Answered(); })) << "the record did not answer";
  }

  // Every game on record, newest first, each with its turns.
  std::string RecordNow() {
    record->Recorder().Flush();
    RecordReader reader(Path());
    std::string text;
    for (const GameSummary& game : reader.Games()) text += Dump(*reader.Game(game.id)) + "--\n";
    return text;
  }

  void Resume() {
    HandlerScope scope;
    window->ResumeGameItem()->trigger();
  }

  // A roll of a person's at the table: the faces scripted, then the R key.
  void PressRoll(const std::vector<int>& faces) {
    random.PushRoll(faces, /*animated=*/true);
    Key(Qt::Key_R);
  }

  TempFolder folder;
  std::unique_ptr<PlayerRecord> record;
};

TEST_F(RecordWindowTest, ThePersonsTurnsPlayedAtTheTableAreRecordedAsPlayed) {
  OpenRecord();
  EXPECT_FALSE(window->ResumeGameItem()->isEnabled()) << "nothing to resume";
  StartGame(2);

  // Player1: a 5 clicked and taken back with Backspace, the 1 and both 5s by their keys, three
  // 1s by a click (hot dice), a 5 of six fresh dice, and the pass.
  PressRoll({1, 5, 5, 2, 3, 4});
  QTest::mouseClick(window->Die(1), Qt::LeftButton);
  Key(Qt::Key_Backspace);
  Key(Qt::Key_1);
  Key(Qt::Key_5);
  Key(Qt::Key_5);
  PressRoll({1, 1, 1});
  QTest::mouseClick(window->Die(0), Qt::LeftButton);
  PressRoll({5, 2, 3, 4, 6, 6});
  Key(Qt::Key_5);
  Key(Qt::Key_P);
  // Player2 farkles at once; Player1 banks four 1s.
  PressRoll({2, 3, 4, 6, 2, 3});
  ASSERT_EQ(GameState.CurrentPlayer, 0);
  PressRoll({1, 1, 1, 1, 2, 3});
  Key(Qt::Key_1);
  Key(Qt::Key_P);

  EXPECT_EQ(RecordNow(),
            "goal 5000, open\n"
            "seat 0: Player1 (person)\n"
            "seat 1: Player2 (person)\n"
            "1: seat 0 | 155234 kept 155 | 111 kept 111 | 523466 kept 5 | bank 1250 -> 1250\n"
            "2: seat 1 | 234623 | farkle 0 -> 0\n"
            "3: seat 0 | 111123 kept 1111 | bank 2000 -> 3250\n"
            "--\n");
}

// The statistics window, open beside the table, follows the game being played pass by pass.
TEST_F(RecordWindowTest, TheStatisticsWindowFollowsTheGameAtTheTableAtEachPass) {
  OpenRecord();
  StartGame(2);
  QAction* item = MenuItem(window.get(), QStringLiteral("S&tatistics..."));
  ASSERT_NE(item, nullptr);
  item->trigger();
  frmStatistics* stats = TheStatistics();
  ASSERT_NE(stats, nullptr);
  stats->Tabs()->setCurrentWidget(stats->Story());
  const auto rounds = [&] {
    stats->RefreshNow();
    return stats->Story()->Rounds()->rowCount();
  };
  const auto inProgress = [&] {
    return stats->Story()->Chooser()->count() == 1 &&
           stats->Story()->Chooser()->itemText(0).endsWith(QStringLiteral("in progress"));
  };
  ASSERT_TRUE(RunUntil(inProgress)) << "the game begun at the table is the one shown";
  const int before = rounds();

  // The player goes back to the table, the statistics left open beside it.
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  window->setFocus();
  Settle();
  PressRoll({1, 5, 2, 3, 4, 6});
  Key(Qt::Key_1);
  Key(Qt::Key_5);
  PressRoll({1, 1, 1, 2});
  Key(Qt::Key_1);
  Key(Qt::Key_P);                 // banked by Player1
  PressRoll({2, 3, 4, 6, 2, 3});  // and Player2's Farkle ends the round
  ASSERT_EQ(GameState.CurrentPlayer, 0) << "the round was played at the table";
  // Each turn reaches the disk on its own: the round's row comes with Player1's bank, and the
  // Farkle follows it.
  const auto readout = [&] { return stats->Story()->Readout()->text(); };
  EXPECT_TRUE(RunUntil([&] {
    return rounds() == before + 1 && readout().endsWith(QStringLiteral("; Player2 0, a Farkle"));
  })) << "the round passed at the table is in the story: "
      << rounds() << " rows, " << readout().toStdString();
  EXPECT_TRUE(readout().startsWith(QStringLiteral("Round 1: Player1 ")) &&
              GameState.PlayerScore[0] > 0)
      << readout().toStdString();
  delete stats;
}

TEST_F(RecordWindowTest, AComputersGameToTheWinnerIsRecordedTurnByTurnAsThePadShowedIt) {
  OpenRecord();
  random.FallBackTo(2024);
  boxes.yes = {false};  // not again
  WhenShown<frmCongrats>([](frmCongrats* w) { w->cmdOK_Click(); });
  StartGame(2, {true, true});
  ASSERT_TRUE(RunUntil([] { return GameState.GameOver; })) << "the game did not end";
  Settle();

  record->Recorder().Flush();
  RecordReader reader(Path());
  const std::vector<GameSummary> games = reader.Games();
  ASSERT_EQ(games.size(), 1u);
  const std::optional<RecordedGame> game = reader.Game(games[0].id);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->ending, GameEnding::Won);
  EXPECT_EQ(game->winner, GameState.Winner);
  EXPECT_EQ(game->outSeat, GameState.OutPlayer);
  ASSERT_EQ(game->seats.size(), 2u);
  std::int32_t banked[2] = {0, 0};
  int outAt = 0;
  for (const RecordedTurn& turn : game->turns) {
    SCOPED_TRACE(turn.number);
    EXPECT_EQ(turn.seat, (turn.number - 1) % 2) << "the seats take turns";
    ASSERT_FALSE(turn.rolls.empty());
    for (const RecordedRoll& roll : turn.rolls) {
      EXPECT_GE(roll.faces.size(), 1u);
      EXPECT_LE(roll.faces.size(), 6u);
      std::multiset<int> left(roll.faces.begin(), roll.faces.end());
      for (int face : roll.kept) {
        ASSERT_TRUE(left.count(face)) << "a die kept that the roll did not show";
        left.erase(left.find(face));
      }
    }
    EXPECT_EQ(turn.rolls.back().kept.empty(), turn.farkle);
    if (!turn.farkle) banked[turn.seat] += turn.points;
    EXPECT_EQ(turn.banked, banked[turn.seat]);
    if (!outAt && banked[turn.seat] >= 5000) outAt = turn.number;
  }
  // The last round: one more turn for the other seat after the one that went out.
  EXPECT_EQ(outAt + 1, static_cast<int>(game->turns.size()));
  for (int seat = 0; seat < 2; ++seat) {
    EXPECT_EQ(game->seats[seat].finalScore, banked[seat]);
    EXPECT_EQ(window->ScorePad()->ScoreLabel(seat)->text().toInt(), banked[seat]);
  }
}

TEST_F(RecordWindowTest, ResumeGameRestoresThePadAndTheTurnThatWasBeingPlayed) {
  LeaveAGame(Path(), 3);
  OpenRecord();
  QAction* resume = window->ResumeGameItem();
  ASSERT_TRUE(resume->isEnabled());
  Resume();
  EXPECT_FALSE(resume->isEnabled()) << "resumed once";

  // The seats, scores, goal and last round as they were, Ann's turn afresh.
  EXPECT_EQ(GameState.PlayerCount, 3);
  const std::int32_t scores[] = {600, 0, 10050};
  const char* const names[] = {"Ann", "Bo", "Cy"};
  const int styles[] = {0, kFearless, kRandom};
  frmScorePad* pad = window->ScorePad();
  EXPECT_TRUE(pad->isVisible());
  EXPECT_EQ(pad->GoalLabel()->text(), "(Playing to 10000)");
  for (int seat = 0; seat < 3; ++seat) {
    SCOPED_TRACE(seat);
    EXPECT_EQ(GameState.PlayerName[seat], names[seat]);
    EXPECT_EQ(GameState.PlayerIsComputer[seat], seat > 0);
    if (seat > 0) {
      EXPECT_EQ(GameState.PlayerStyle[seat], styles[seat]);
    }
    EXPECT_EQ(GameState.PlayerScore[seat], scores[seat]);
    EXPECT_EQ(pad->PlayerLabel(seat)->text(), names[seat]);
    EXPECT_EQ(pad->ScoreLabel(seat)->text(), QString::number(scores[seat]));
    EXPECT_EQ(pad->PlayerLabel(seat)->font().italic(), seat > 0);
    EXPECT_EQ(pad->PlayerLabel(seat)->font().bold(), seat == 0) << "Ann's turn";
  }
  EXPECT_FALSE(pad->PlayerLabel(3)->isVisible());
  EXPECT_EQ(GameState.GoalScore, 10000);
  EXPECT_EQ(GameState.OutPlayer, 2);
  EXPECT_EQ(GameState.CurrentPlayer, 0);
  EXPECT_EQ(GameState.TurnScore, 0);
  EXPECT_EQ(window->PlayerLabel()->text(), "Ann");
  EXPECT_EQ(window->StatusLabel()->text(), "Roll the dice.");
  EXPECT_EQ(window->TurnScoreLabel()->text(), "0");
  EXPECT_TRUE(window->TableLabels()[1]->isVisibleTo(window.get())) << "(Last Roll)";
  EXPECT_TRUE(window->RollButton()->isEnabled());
  EXPECT_FALSE(window->PassButton()->isEnabled());
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(window->Die(i)->Face(), 0);
    EXPECT_EQ(window->Die(10 + i)->Face(), 0);
  }

  // Ann plays on in the game's own rows; Bo plays the last turn, and Cy wins.
  random.FallBackTo(5);
  boxes.yes = {false};  // not again
  WhenShown<frmCongrats>([](frmCongrats* w) { w->cmdOK_Click(); });
  PressRoll({5, 5, 5, 2, 3, 4});
  Key(Qt::Key_5);
  Key(Qt::Key_P);
  ASSERT_TRUE(RunUntil([] { return GameState.GameOver; })) << "the game did not end";
  const std::string now = RecordNow();
  const std::string bo = std::to_string(GameState.PlayerScore[1]);
  EXPECT_EQ(now.substr(0, now.find("5: seat 1 | ")),
            "goal 10000, won, out 2, winner 2\n"
            "seat 0: Ann (person) final 1100\n"
            "seat 1: Bo (computer, Fearless) final " +
                bo +
                "\n"
                "seat 2: Cy (computer, Random) final 10050\n"
                "1: seat 0 | 155234 kept 155 | bank 600 -> 600\n"
                "2: seat 1 | 223346 | farkle 0 -> 0\n"
                "3: seat 2 | 155234 kept 155 | bank 10050 -> 10050\n"
                "4: seat 0 | 555234 kept 555 | bank 500 -> 1100\n");
  const std::string last = now.substr(now.find("5: seat 1 | "));
  EXPECT_EQ(last.substr(last.find('\n') + 1), "--\n") << "Bo's turn is the last: " << now;
}

TEST_F(RecordWindowTest, AComputerToMoveInTheGameResumedStartsItsTurn) {
  LeaveAGame(Path(), 4);  // Ann's 200 banked: Bo's last turn was being played
  OpenRecord();
  random.FallBackTo(9);
  boxes.yes = {false};
  WhenShown<frmCongrats>([](frmCongrats* w) { w->cmdOK_Click(); });
  Resume();
  EXPECT_EQ(GameState.CurrentPlayer, 1);
  EXPECT_EQ(GameState.PlayerScore[0], 800);
  EXPECT_TRUE(window->ScorePad()->PlayerLabel(1)->font().bold());
  EXPECT_FALSE(window->RollButton()->isEnabled()) << "the computer's dice";

  ASSERT_TRUE(RunUntil([] { return GameState.GameOver; })) << "Bo did not play";
  record->Recorder().Flush();
  RecordReader reader(Path());
  ASSERT_EQ(reader.Games().size(), 1u);
  const std::optional<RecordedGame> game = reader.Game(reader.Games()[0].id);
  ASSERT_EQ(game->turns.size(), 5u);
  EXPECT_EQ(game->turns[4].seat, 1);
  EXPECT_FALSE(game->turns[4].rolls.empty());
  EXPECT_EQ(game->ending, GameEnding::Won);
}

TEST_F(RecordWindowTest, ANewGameInsteadAbandonsTheGameOffered) {
  LeaveAGame(Path(), 3);
  OpenRecord();
  ASSERT_TRUE(window->ResumeGameItem()->isEnabled());
  StartGame(2);
  EXPECT_FALSE(window->ResumeGameItem()->isEnabled());
  Resume();  // a disabled item does nothing
  EXPECT_EQ(GameState.PlayerName[0], "Player1");

  RecordReader reader(Path());
  record->Recorder().Flush();
  std::vector<std::pair<GameEnding, int>> games;
  for (const GameSummary& game : reader.Games()) games.emplace_back(game.ending, game.turns);
  EXPECT_EQ(games, (std::vector<std::pair<GameEnding, int>>{{GameEnding::Open, 0},
                                                            {GameEnding::Abandoned, 3}}));
  // The next start offers the game begun instead, never the one abandoned.
  record.reset();
  OpenRecord();
  ASSERT_TRUE(record->Offer());
  EXPECT_EQ(record->Offer()->Seats[0].Name, "Player1");
}

TEST_F(RecordWindowTest, AGameAnotherRunningCopyPlaysIsNotOffered) {
  GameRecorder other(Path());
  other.GameStarted(AnnBoCy());
  PlayTurn(other, Bank(0, 600, 600));
  other.Flush();
  OpenRecord();
  EXPECT_FALSE(record->Offer());
  EXPECT_FALSE(window->ResumeGameItem()->isEnabled());
}

TEST_F(RecordWindowTest, TheHiddenTestRunRecordsNothingAndLeavesTheGameItReplacedOpen) {
  OpenRecord();
  StartGame(2);
  PressRoll({1, 2, 3, 4, 6, 6});
  Key(Qt::Key_1);
  PressRoll({2, 3, 4, 6, 6});  // a Farkle: one turn on record
  ASSERT_EQ(GameState.CurrentPlayer, 1);

  // Two games of the run, then Esc.
  random.FallBackTo(3);
  {
    HandlerScope scope;
    RunTestMode();
  }
  ASSERT_TRUE(RunUntil([] { return GameState.TestGameNo == 3; })) << "the test run stopped";
  window->LeaveAtOnce();
  EXPECT_EQ(RecordNow(),
            "goal 5000, open\n"
            "seat 0: Player1 (person)\n"
            "seat 1: Player2 (person)\n"
            "1: seat 0 | 123466 kept 1 | 23466 | farkle 100 -> 0\n"
            "--\n");
}

TEST_F(RecordWindowTest, WhatTheRecordSaysIsShownOnceInABoxThatDoesNotStopTheGame) {
  ASSERT_EQ(mkdir(Path().c_str(), 0700), 0);  // a folder where the file should be
  OpenRecord();
  ASSERT_TRUE(RunUntil([&] { return !boxes.shown.empty(); }));
  StartGame(2);
  PressRoll({5, 2, 3, 4, 6, 6});
  EXPECT_EQ(GameState.TurnScore, 0);
  EXPECT_EQ(GameState.Actions, "s") << "the game goes on";
  record->Recorder().Flush();
  Settle();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].kind, FakeBoxes::Kind::Notice);
  EXPECT_EQ(boxes.shown[0].text.toStdString(), "Your games could not be recorded: " + Path() +
                                                   " is a folder, not a file, and is left as it "
                                                   "is.");
  EXPECT_FALSE(window->ResumeGameItem()->isEnabled());
}

TEST_F(RecordWindowTest, TheGameMenuOffersResumeGameAfterNewGameEachItemWithALetterOfItsOwn) {
  QMenu* game = window->menuBar()->actions().first()->menu();
  ASSERT_TRUE(game);
  QStringList captions;
  QSet<QChar> letters;
  for (QAction* item : game->actions()) {
    if (item->isSeparator()) continue;
    captions << item->text();
    const qsizetype amp = item->text().indexOf('&');
    ASSERT_GE(amp, 0) << item->text().toStdString();
    const QChar letter = item->text().at(amp + 1).toLower();
    EXPECT_FALSE(letters.contains(letter)) << item->text().toStdString();
    letters << letter;
  }
  ASSERT_GE(captions.size(), 2);
  EXPECT_EQ(captions[0], "&New Game   (F2)");
  EXPECT_EQ(captions[1], "&Resume Game");
  EXPECT_EQ(window->ResumeGameItem(), game->actions()[1]);
}
