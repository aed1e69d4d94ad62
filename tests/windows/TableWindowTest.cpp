// The table window's keyboard, quit question and minimising rule, through the real window.
#include <QTest>
#include <QWindow>

#include "WindowTest.h"
#include "engine/GameState.h"
#include "engine/Rules.h"
#include "engine/Scoring.h"
#include "engine/Settings.h"
#include "windows/DiePicture.h"
#include "windows/frmMain.h"
#include "windows/frmNewGame.h"
#include "windows/frmScorePad.h"

namespace {

// A roll already on the table: faces in slots 0..n-1, tagged, all in play, Actions "s".
void LayRoll(const std::vector<int>& faces) {
  for (int i = 0; i < 6; ++i) {
    const bool in = i < int(faces.size());
    GameState.DieValue[i] = in ? faces[i] : kNoDie;
    GameState.DieInPlay[i] = in;
    if (in) TheTable().SetDie(i, faces[i]);
  }
  TagDice(int(faces.size()));
  GameState.Actions = "s";
}

}  // namespace

class TableWindowTest : public WindowTest {};

TEST_F(TableWindowTest, DigitKeyClicksTheLeftmostDieInPlayOfThatFaceEachRelease) {
  StartGame(2);
  LayRoll({1, 5, 1, 3, 4, 6});
  Key(Qt::Key_1);
  EXPECT_FALSE(GameState.DieInPlay[0]);
  EXPECT_TRUE(GameState.DieInPlay[2]);
  EXPECT_EQ(window->Die(10)->Face(), 1);
  Key(Qt::Key_1, Qt::KeypadModifier);  // the numeric pad's twin
  EXPECT_FALSE(GameState.DieInPlay[2]);
  EXPECT_EQ(GameState.TurnScore, 200);
  Key(Qt::Key_2);  // no 2 in play: nothing
  EXPECT_EQ(GameState.TurnScore, 200);
}

TEST_F(TableWindowTest, DigitOnANonScoringDieBeepsAndChangesNothing) {
  StartGame(2);
  LayRoll({3, 5, 3});
  Key(Qt::Key_3);
  EXPECT_EQ(timeline.Only({"beep"}).size(), 1u);
  EXPECT_TRUE(GameState.DieInPlay[0]);
  EXPECT_EQ(GameState.TurnScore, 0);
}

TEST_F(TableWindowTest, KeysActOnReleaseOnlyAndIgnoreAutoRepeat) {
  StartGame(2);
  LayRoll({5, 2, 3});
  QTest::keyPress(window.get(), Qt::Key_5);
  QCoreApplication::processEvents();
  EXPECT_TRUE(GameState.DieInPlay[0]) << "a press alone does nothing";
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), true);
  QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                          &repeat);
  EXPECT_TRUE(GameState.DieInPlay[0]) << "an auto-repeat release does nothing";
  QTest::keyRelease(window.get(), Qt::Key_5);
  Settle();
  EXPECT_FALSE(GameState.DieInPlay[0]);
}

TEST_F(TableWindowTest, RollAndPassKeysWorkOnlyThroughEnabledButtons) {
  Key(Qt::Key_R);  // no game: Roll is disabled
  EXPECT_FALSE(GameState.DieInPlay[0]);
  StartGame(2);
  ASSERT_TRUE(window->RollButton()->isEnabled());
  Key(Qt::Key_P);
  EXPECT_EQ(GameState.CurrentPlayer, 0) << "Pass is disabled at the start of a turn";
  random.PushRoll({2, 3, 4, 6, 6, 1});
  Key(Qt::Key_R, Qt::ShiftModifier);  // Shift is ignored
  EXPECT_EQ(GameState.Actions, "s");
  EXPECT_FALSE(window->RollButton()->isEnabled());
  Key(Qt::Key_R);  // disabled again now
  EXPECT_EQ(random.Pending(), 0u);
  EXPECT_EQ(window->StatusLabel()->text(), "Select Dice.");
}

TEST_F(TableWindowTest, BackspaceTakesBackTheSelectionOfTheLastRoll) {
  StartGame(2);
  LayRoll({3, 5, 1, 4});
  GameState.UndoActions = "s";
  GameState.UndoTurnScore = 0;
  Key(Qt::Key_1);
  Key(Qt::Key_5);
  ASSERT_EQ(GameState.TurnScore, 150);
  Key(Qt::Key_Backspace);
  EXPECT_EQ(GameState.TurnScore, 0);
  EXPECT_TRUE(GameState.DieInPlay[1] && GameState.DieInPlay[2]);
  EXPECT_EQ(window->StatusLabel()->text(), "Select Dice. (Undo)");
}

TEST_F(TableWindowTest, EscEndsTheProgramAtOnceWithoutAQuestion) {
  StartGame(2);
  Key(Qt::Key_Escape);
  EXPECT_TRUE(host.ended);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TableWindowTest, AReleaseWhosePressWentElsewhereDoesNothing) {
  StartGame(2);
  LayRoll({5, 2, 3});
  // The press closed a dialog or a menu; only the release reaches the table.
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_5, Qt::Key_F2}) {
    QTest::keyRelease(window.get(), key);
    Settle();
  }
  EXPECT_FALSE(host.ended);
  EXPECT_TRUE(GameState.DieInPlay[0]);
  EXPECT_TRUE(boxes.shown.empty()) << "F2 asked the quit question";
  // A press the table had, released after another window took the keyboard, is over too.
  QTest::keyPress(window.get(), Qt::Key_5);
  QWidget other;
  other.show();
  other.activateWindow();
  QTest::keyRelease(&other, Qt::Key_5);
  window->activateWindow();
  QTest::keyRelease(window.get(), Qt::Key_5);
  Settle();
  EXPECT_TRUE(GameState.DieInPlay[0]);
  Key(Qt::Key_5);  // a whole key stroke in the table still acts
  EXPECT_FALSE(GameState.DieInPlay[0]);
}

TEST_F(TableWindowTest, QuitQuestionGuardsOnlyARunningGame) {
  struct Case {
    bool game;
    bool yes;
    bool asked;
    bool ends;
  };
  const Case cases[] = {
      {false, false, false, true}, {true, false, true, false}, {true, true, true, true}};
  for (const Case& c : cases) {
    for (int via = 0; via < 2; ++via) {  // the Exit command, then closing the window
      TearDown();
      SetUp();
      if (c.game) StartGame(2);
      boxes.yes = {c.yes};
      if (via == 0)
        window->ExitCommand();
      else
        window->close();
      Settle();
      const QString question = "Quit?|Are you sure you want to quit the current game?";
      EXPECT_EQ(Showed(question), c.asked) << via;
      EXPECT_EQ(host.ended, c.ends) << via;
      EXPECT_EQ(window->isVisible(), !c.ends) << via;
      if (c.asked) {
        EXPECT_EQ(timeline.Only({"beep"}).size(), 1u) << "a beep comes with the question";
      }
    }
  }
}

TEST_F(TableWindowTest, NewGameAnsweredYesThenClosedWithoutOkLeavesTheGameUntouched) {
  StartGame(3);
  LayRoll({1, 2, 3, 4, 6, 6});
  Key(Qt::Key_1);
  const GameStateRecord before = GameState;
  boxes.yes = {true};
  WhenShown<frmNewGame>([](frmNewGame* d) {
    d->NumPlayersOption(7)->click();
    d->close();
  });
  Key(Qt::Key_F2);
  EXPECT_TRUE(Showed("Quit?|Are you sure you want to quit the current game?"));
  EXPECT_EQ(GameState.PlayerCount, before.PlayerCount);
  EXPECT_EQ(GameState.TurnScore, before.TurnScore);
  EXPECT_EQ(GameState.CurrentPlayer, before.CurrentPlayer);
  EXPECT_EQ(GameState.GameNumber, before.GameNumber);
  EXPECT_EQ(GameState.DieInPlay, before.DieInPlay);
  EXPECT_EQ(window->NewGameDialog(), nullptr) << "the close box destroys the dialog";
}

TEST_F(TableWindowTest, MinimisingHidesTheScorePadOnlyOnceAGameHasStarted) {
  window->showMinimized();
  Settle();
  window->showNormal();
  Settle();
  EXPECT_FALSE(window->ScorePad()->isVisible()) << "before the first game the pad stays unshown";

  StartGame(2);
  frmScorePad* pad = window->ScorePad();
  ASSERT_TRUE(pad->isVisible());
  pad->move(40, 60);  // the player moved it
  Settle();
  const QPoint where = pad->frameGeometry().topLeft();
  window->showMinimized();
  Settle();
  EXPECT_FALSE(pad->isVisible());
  window->showNormal();
  Settle();
  EXPECT_TRUE(pad->isVisible());
  EXPECT_EQ(pad->frameGeometry().topLeft(), where);
}

TEST_F(TableWindowTest, EscInTheMiddleOfAComputerTurnEndsTheProgramPromptly) {
  Settings.ComputerSpeed = 0;
  host.onYield = [this] {
    if (host.yields == 3) {
      QTest::keyPress(window.get(), Qt::Key_Escape);
      QTest::keyRelease(window.get(), Qt::Key_Escape);
    }
  };
  StartGame(2, {true, true});  // computers only: the game would play itself to the end
  Settle();
  EXPECT_TRUE(host.ended);
  EXPECT_FALSE(window->isVisible());
  EXPECT_LT(host.yields, 10) << "the computer's loop stops at its next check";
  EXPECT_FALSE(GameState.GameOver);
}

TEST_F(TableWindowTest, ExitFromTheMenuWhileTheNewGameDialogIsUpClosesEverything) {
  StartGame(2);
  boxes.yes = {true, true};  // yes to the New Game question, yes to the Exit question
  WhenShown<frmNewGame>([this](frmNewGame*) { window->ExitCommand(); });
  window->NewGameCommand();
  Settle();
  EXPECT_TRUE(host.ended);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
}
