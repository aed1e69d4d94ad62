// The hidden test run from the New Game dialog through the real windows: its entry, and a whole
// run of twenty games to the report and the end of the program.
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numeric>

#include "WindowTest.h"
#include "computer/Computer.h"
#include "computer/TestMode.h"
#include "engine/GameState.h"
#include "engine/Nesting.h"
#include "engine/Settings.h"
#include "platform/Desktop.h"
#include "windows/frmMain.h"
#include "windows/frmNewGame.h"
#include "windows/frmScorePad.h"

class TestModeWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    InstallKeyTracker();
  }
  void TearDown() override {
    if (UpArrowDown()) QTest::keyRelease(window.get(), Qt::Key_Up);
    WindowTest::TearDown();
  }
  // A double-click on "Computer Player?", with or without the Up arrow held.
  static void DoubleClickComputerLabel(frmNewGame* dialog, bool upHeld) {
    QLabel* label = dialog->ComputerLabel();
    if (upHeld) QTest::keyPress(label, Qt::Key_Up);
    QTest::mouseDClick(label, Qt::LeftButton);
    if (upHeld) QTest::keyRelease(label, Qt::Key_Up);
  }
};

TEST_F(TestModeWindowTest, TheEntryNeedsTheUpArrowAndAYes) {
  bool stillOpen = false;
  QString names;
  WhenShown<frmNewGame>([&](frmNewGame* dialog) {
    dialog->NumPlayersOption(2)->click();
    dialog->NameBox(0)->setText("Ann");
    DoubleClickComputerLabel(dialog, false);
    EXPECT_TRUE(boxes.shown.empty()) << "nothing without the Up arrow";

    DoubleClickComputerLabel(dialog, true);  // answered No
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, FakeBoxes::Kind::Question);
    EXPECT_EQ(boxes.shown[0].title, "Test Mode");
    EXPECT_EQ(boxes.shown[0].text, "Enter Test Mode ?");
    stillOpen = dialog->isVisible();
    names = dialog->NameBox(0)->text() + "," + dialog->NameBox(2)->text();
    EXPECT_EQ(dialog->ChosenPlayers(), 3);
    dialog->reject();
  });
  {
    HandlerScope scope;
    window->NewGameCommand();
  }
  Settle();
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(names, "Ann,Player3");
  EXPECT_FALSE(GameState.TestMode);
  EXPECT_EQ(GameState.CurrentPlayer, kNobody);
  EXPECT_FALSE(host.ended);
}

TEST_F(TestModeWindowTest, TwentyGamesPlayToTheReportWithoutDeeperNestingOrAnythingSaved) {
  // The settings file as the player left it, beside nothing else.
  const QString configDir = ConfigDirectory();
  QDir().mkpath(configDir);
  const QString iniPath = configDir + "BriskFarkle.ini";
  const QByteArray iniBefore =
      "[Info]\r\nDieColor=100\r\nPlayToScore=10000\r\nSoundFXOFF=0\r\n"
      "ComputerFast=0\r\nSortDice=-1\r\nMarkScorers=-1\r\n";
  {
    QFile ini(iniPath);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(iniBefore);
  }
  const QStringList filesBefore = QDir(configDir).entryList(QDir::Files | QDir::Hidden);

  // At the start of every computer turn: the game, the depth of the handlers and of the rules'
  // operations on the stack, and the machine stack's own depth.
  struct Depths {
    int handlers = 0, operations = 0;
    std::uintptr_t stack = UINTPTR_MAX;  // the lowest address: the stack grows down
  };
  std::map<int, Depths> deepest;  // by test game
  bool padShown = true, dialogHidden = true;
  Hooks().StartBotTurn = [&] {
    volatile char here = 0;
    Depths& d = deepest[GameState.TestGameNo];
    d.handlers = std::max(d.handlers, HandlerScope::Depth());
    d.operations = std::max(d.operations, NestingDepth);
    d.stack = std::min(d.stack, reinterpret_cast<std::uintptr_t>(&here));
    padShown = padShown && window->ScorePad()->isVisible();
    dialogHidden =
        dialogHidden && !(window->NewGameDialog() && window->NewGameDialog()->isVisible());
    StartBotTurn();
  };

  boxes.yes = {true};
  boxes.inputs = {QString("20"), std::nullopt, QString("5000")};
  WhenShown<frmNewGame>([](frmNewGame* dialog) { DoubleClickComputerLabel(dialog, true); });
  {
    HandlerScope scope;
    window->NewGameCommand();
  }
  // The run goes on from the main loop until the report ends the program.
  QTimer::singleShot(240000, qApp, [] { QCoreApplication::exit(1); });
  ASSERT_EQ(QCoreApplication::exec(), 0) << "the run reached its end";
  ASSERT_TRUE(host.ended);

  EXPECT_EQ(GameState.TestGames, 20);
  EXPECT_EQ(GameState.TestGameNo, 21);
  EXPECT_EQ(GameState.GoalScore, 5000);
  const auto& w = GameState.TestWins;
  EXPECT_EQ(std::accumulate(w.begin(), w.begin() + 5, 0), 20);

  // The three questions under the program's title, then the report, and nothing after it.
  ASSERT_GE(boxes.shown.size(), 5u);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(boxes.shown[i].kind, FakeBoxes::Kind::Input);
    EXPECT_EQ(boxes.shown[i].title, "BriskFarkle");
  }
  EXPECT_EQ(boxes.shown[1].answer, "10");
  EXPECT_EQ(boxes.shown[2].answer, "0");
  EXPECT_EQ(boxes.shown[3].answer, "5000");
  ASSERT_EQ(boxes.shown.size(), 5u);
  const FakeBoxes::Box& report = boxes.shown.back();
  EXPECT_EQ(report.kind, FakeBoxes::Kind::Message);
  EXPECT_EQ(report.title, "BriskFarkle");
  QString expected = "Test Run Complete.\r\n\r\nPlayer\t\t# Wins\r\n---------\t\t-----------\r\n";
  const char* seats[] = {"Normal", "Cautious", "Fearless", "Simple", "Random"};
  for (int s = 0; s < 5; ++s) expected += QString("%1:\t\t%2\r\n").arg(seats[s]).arg(w[s]);
  expected += "\r\nExiting...";
  EXPECT_EQ(report.text, expected);
  EXPECT_EQ(timeline.Only({"winner"}).size(), 0u);
  EXPECT_EQ(timeline.Only({"sound"}).size(), 0u) << "sound is off for the run";

  // Every turn starts once the handler before it has returned, in the first game as in the
  // twentieth. (The event loop itself may deliver posted work from a slightly deeper frame now and
  // then, hence the margin; nesting games or turns would add whole frames of the rules per game.)
  ASSERT_EQ(deepest.size(), 20u);
  for (const auto& [game, d] : deepest) {
    EXPECT_EQ(d.handlers, 1) << "game " << game;
    EXPECT_EQ(d.operations, 0) << "game " << game;
  }
  const long long drift =
      static_cast<long long>(deepest[1].stack) - static_cast<long long>(deepest[20].stack);
  EXPECT_LT(std::llabs(drift), 4096) << "bytes of stack between game 1 and game 20";
  EXPECT_TRUE(padShown);
  EXPECT_TRUE(dialogHidden);

  // The speed, sound, sorting and markers changed for the run, and were never written.
  EXPECT_EQ(Settings.ComputerSpeed, 2);
  EXPECT_TRUE(Settings.SoundOff);
  QFile ini(iniPath);
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_EQ(ini.readAll(), iniBefore);
  EXPECT_EQ(QDir(configDir).entryList(QDir::Files | QDir::Hidden), filesBefore);
  for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_FALSE(top->isVisible());
}
