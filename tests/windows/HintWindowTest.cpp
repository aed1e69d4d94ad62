// The hint in the table window: the H key and the Game menu, the mark on the dice, and every
// text the hint can say fitting the status line.
#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "WindowTest.h"
#include "computer/TurnAdvice.h"
#include "computer/TurnSolver.h"
#include "engine/GameState.h"
#include "windows/DiePicture.h"
#include "windows/frmMain.h"

namespace {

class HintWindow : public WindowTest {
 protected:
  std::string Marked() const {
    std::string marked;
    for (int i = 0; i < 6; ++i) marked += window->Die(i)->Hinted() ? '*' : '.';
    return marked;
  }
  QString Status() const { return window->StatusLabel()->text(); }

  QAction* HintItem() const {
    for (QAction* menu : window->menuBar()->actions()) {
      if (menu->text() != "&Game") continue;
      for (QAction* item : menu->menu()->actions()) {
        if (item->text() == "&Hint") return item;
      }
    }
    return nullptr;
  }
};

TEST_F(HintWindow, TheHKeyNamesTheBestMoveAndMarksItsDiceUntilTheNextMove) {
  StartGame(2);
  random.PushRoll({2, 3, 1, 4, 6, 6});
  Key(Qt::Key_R);
  ASSERT_EQ(Status(), "Select Dice.");
  Key(Qt::Key_H);
  EXPECT_EQ(Status(), "Set aside the 1 and roll 5 dice");
  EXPECT_EQ(Marked(), "..*...");
  EXPECT_TRUE(window->Die(2)->Hinted());
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(window->Marker(i)->isVisible()) << i;

  Key(Qt::Key_1);  // the player's move: the mark goes
  EXPECT_EQ(Marked(), "......");
  EXPECT_EQ(Status(), "Roll the dice.");
  EXPECT_EQ(GameState.TurnScore, 100);
  Key(Qt::Key_H);
  EXPECT_EQ(Status(), "Roll 5 dice");
  EXPECT_EQ(Marked(), "......");
}

TEST_F(HintWindow, TheGameMenuHasTheHintAndAClickOnADieClearsIt) {
  StartGame(2);
  random.PushRoll({5, 3, 4, 4, 4, 2});
  Key(Qt::Key_R);
  QAction* hint = HintItem();
  ASSERT_NE(hint, nullptr);
  hint->trigger();
  Settle();
  EXPECT_EQ(Status(), "Set aside the three 4s and roll 3 dice");
  EXPECT_EQ(Marked(), "..***.");
  window->Die(0)->Clicked(0);  // the 5, not what the hint said
  Settle();
  EXPECT_EQ(Marked(), "......");
  EXPECT_EQ(GameState.TurnScore, 50);
}

TEST_F(HintWindow, DoesNothingBetweenGamesOrDuringAComputersTurn) {
  const QString idle = Status();
  Key(Qt::Key_H);
  EXPECT_EQ(Status(), idle);
  StartGame(2);
  random.PushRoll({1, 3, 4, 4, 6, 2});
  Key(Qt::Key_R);
  GameState.PlayerIsComputer[0] = true;  // as while a computer's turn yields
  Key(Qt::Key_H);
  EXPECT_EQ(Status(), "Select Dice.");
  EXPECT_EQ(Marked(), "......");
}

// Every hint over many moments of a turn (all rolls of one to six dice at several turn scores,
// with and without banked points, and in the last round with needs up to 32,750), measured in
// the status line's own font.
TEST_F(HintWindow, EveryTextTheHintCanSayFitsTheStatusLine) {
  std::set<std::string> texts;
  // The last seat's last turn, for each target.
  std::map<std::int32_t, std::shared_ptr<const SolvedTurn>> lastTurns;
  for (std::int32_t target : {850, 10450, 32750})
    lastTurns[target] = LastTurn(0, target - kPointStep, {});
  for (int n = 1; n <= 6; ++n) {
    for (const RollClass& roll : RollsOf(n)) {
      const std::vector<int> faces(roll.face.begin(), roll.face.begin() + n);
      for (std::int32_t turn : {0, 250, 1000, 12000, 98500}) {
        for (bool entered : {true, false}) {
          for (std::int32_t target : {0, 850, 10450, 32750}) {
            TurnPosition p = PositionAfterRoll(faces, turn, entered);
            p.target = target;
            if (target > 0) p.aim = lastTurns[target];
            const std::string text = HintAt(p).text;
            if (!text.empty()) texts.insert(text);
          }
        }
      }
    }
  }
  ASSERT_GT(texts.size(), 100u);
  const QFontMetrics fm(window->StatusLabel()->font());
  for (const std::string& text : texts) {
    EXPECT_LE(fm.horizontalAdvance(QString::fromStdString(text)), window->StatusLabel()->width())
        << text;
  }
}

}  // namespace
