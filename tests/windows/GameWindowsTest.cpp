// The New Game dialog, the score pad, the winner window, and a whole game through the table.
#include <QTest>

#include "WindowTest.h"
#include "engine/GameState.h"
#include "engine/Rules.h"
#include "engine/Settings.h"
#include "windows/Accessibility.h"
#include "windows/DiePicture.h"
#include "windows/Twips.h"
#include "windows/frmCongrats.h"
#include "windows/frmMain.h"
#include "windows/frmNewGame.h"
#include "windows/frmScorePad.h"

class GameWindowsTest : public WindowTest {};

namespace {
// isVisibleTo answers before the dialog is shown, so this counts the rows that would appear among
// the eight seats.
int ShownRows(frmNewGame* d) {
  int rows = 0;
  for (int i = 0; i < 8; ++i) rows += d->NameBox(i)->isVisibleTo(d);
  return rows;
}
}  // namespace

// A fresh dialog has a person and a locked computer seat whose style can still be chosen. It also
// beeps once when it is constructed.
TEST_F(GameWindowsTest, NewGameDialogForOneIsAPersonAgainstAComputer) {
  frmNewGame dialog(window.get());
  EXPECT_EQ(ShownRows(&dialog), 2);
  EXPECT_EQ(dialog.NameBox(0)->text(), "Player1");
  EXPECT_FALSE(dialog.ComputerBox(0)->isChecked());
  EXPECT_EQ(dialog.NameBox(1)->text(), "Computer");
  EXPECT_TRUE(dialog.ComputerBox(1)->isChecked());
  EXPECT_FALSE(dialog.NameBox(1)->isEnabled());
  EXPECT_FALSE(dialog.ComputerBox(1)->isEnabled());
  EXPECT_TRUE(dialog.StyleList(1)->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.StyleList(1)->isEnabled());
  EXPECT_EQ(dialog.StyleList(1)->currentText(), "Normal");
  EXPECT_EQ(timeline.Only({"beep"}).size(), 1u) << "the dialog beeps when it is made";

  // cmdPlay_Click writes the entries into GameState without showing the dialog.
  dialog.cmdPlay_Click();
  EXPECT_EQ(GameState.PlayerCount, 2);
  EXPECT_TRUE(GameState.PlayerIsComputer[1]);
  EXPECT_EQ(GameState.PlayerName[1], "Computer");
}

TEST_F(GameWindowsTest, NewGameDialogRowsAndHeightsFollowTheNumberOfPlayers) {
  frmNewGame dialog(window.get());
  // Heights in twips for one to eight players. One and two players share 3435 because one player
  // still shows two rows.
  const int heights[] = {3435, 3435, 3805, 4200, 4550, 4900, 5220, 5600};
  for (int n = 1; n <= 8; ++n) {
    dialog.NameBox(0)->setText("typed");
    dialog.NumPlayersOption(n - 1)->click();
    // One player still shows two rows: the person and the computer.
    EXPECT_EQ(ShownRows(&dialog), std::max(n, 2)) << n;
    EXPECT_EQ(frmNewGame::HeightTwips(n), heights[n - 1]);
    // The twip height and the 405 twips are converted to pixels separately, so each value's
    // rounding counts.
    EXPECT_EQ(dialog.height(), Twips::ToPixels(heights[n - 1]) - Twips::ToPixels(405)) << n;
    // The name typed into seat 0 is discarded each time the count changes.
    EXPECT_EQ(dialog.NameBox(0)->text(), "Player1") << "a new number resets the names";
    if (n > 1) {
      EXPECT_EQ(dialog.NameBox(n - 1)->text(), QString("Player%1").arg(n));
      // With two or more players, seat 1 is no longer a computer by default.
      EXPECT_FALSE(dialog.ComputerBox(1)->isChecked());
    }
  }
  dialog.NumPlayersOption(1)->click();
  EXPECT_EQ(ShownRows(&dialog), 2);
  EXPECT_FALSE(dialog.NameBox(2)->isVisibleTo(&dialog));

  // Ticking seat 0's computer box shows its style list at Normal; unticking hides the list again.
  dialog.ComputerBox(0)->click();
  EXPECT_TRUE(dialog.StyleList(0)->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.StyleList(0)->currentText(), "Normal");
  dialog.ComputerBox(0)->click();
  EXPECT_FALSE(dialog.StyleList(0)->isVisibleTo(&dialog));
}

TEST_F(GameWindowsTest, NewGameDialogListsTheSixStylesAndASeatTakesTheCodeOfItsChoice) {
  frmNewGame dialog(window.get());
  QStringList listed;
  for (int i = 0; i < dialog.StyleList(1)->count(); ++i) listed << dialog.StyleList(1)->itemText(i);
  EXPECT_EQ(listed, QStringList({"Normal", "Cautious", "Fearless", "Simple", "Random", "Expert"}));
  // A list index is not a seat code: Random at index 4 becomes 5, Normal at index 0 becomes 1, and
  // Expert at index 5 becomes 7.
  dialog.StyleList(1)->setCurrentIndex(listed.indexOf("Random"));
  dialog.cmdPlay_Click();
  EXPECT_EQ(GameState.PlayerStyle[1], 5);
  EXPECT_EQ(GameState.PlayerStyle[0], 1) << "Normal, where the list was left alone";
  dialog.StyleList(1)->setCurrentIndex(listed.indexOf("Expert"));
  dialog.cmdPlay_Click();
  EXPECT_EQ(GameState.PlayerStyle[1], 7) << "the sixth entry is the code after the lab's 6";
}

TEST_F(GameWindowsTest, NameBoxSelectsItsWholeTextWhenItGetsTheFocus) {
  frmNewGame dialog(window.get());
  dialog.show();
  dialog.NameBox(1)->setEnabled(true);
  dialog.NameBox(0)->setFocus();
  // Settling delivers the focus event before the selection is read.
  Settle();
  EXPECT_EQ(dialog.NameBox(0)->selectedText(), "Player1");
}

TEST_F(GameWindowsTest, OkStartsTheGameForAPersonAndRemembersTheGoal) {
  GameState.GoalScore = 10000;
  // After a game to 10000, a new dialog has option 1 checked for that goal.
  StartGame(4, {}, 10000);
  EXPECT_EQ(GameState.PlayerCount, 4);
  EXPECT_EQ(window->StatusLabel()->text(), "Roll the dice.");
  EXPECT_TRUE(window->RollButton()->isEnabled());
  EXPECT_FALSE(window->PassButton()->isEnabled());
  frmNewGame again(window.get());
  again.show();
  EXPECT_TRUE(again.PlayToOption(1)->isChecked());
}

TEST_F(GameWindowsTest, ScorePadShowsTheRowsOfTheGameAndMarksTheCurrentSeat) {
  // Pad heights for two and eight seats; seat 1 is a computer in both games.
  for (int count : {2, 8}) {
    StartGame(count, {false, true});
    frmScorePad* pad = window->ScorePad();
    EXPECT_EQ(pad->height(), Twips::ToPixels(count == 2 ? 2115 : 4635) - Twips::ToPixels(405))
        << count;
    EXPECT_EQ(pad->GoalLabel()->text(), "(Playing to 5000)");
    // The current seat is red and bold, other seats navy; a computer seat is italic.
    EXPECT_EQ(pad->PlayerLabel(0)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(pad->PlayerLabel(0)->font().bold());
    EXPECT_EQ(pad->PlayerLabel(1)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_TRUE(pad->PlayerLabel(1)->font().italic()) << "a computer seat is in italics";
    EXPECT_FALSE(pad->PlayerLabel(0)->font().italic());
  }
  // A farkle passes: the leaving seat's score stays, the next seat turns red and bold.
  StartGame(2);
  // No 1, no 5 and no three of a kind: the R key rolls a farkle, so seat 0 banks nothing and the
  // turn passes.
  random.PushRoll({2, 3, 4, 6, 6, 3});
  Key(Qt::Key_R);
  frmScorePad* pad = window->ScorePad();
  EXPECT_EQ(GameState.CurrentPlayer, 1);
  EXPECT_EQ(pad->ScoreLabel(0)->text(), "0");
  EXPECT_FALSE(pad->PlayerLabel(0)->font().bold());
  EXPECT_TRUE(pad->PlayerLabel(1)->font().bold());
  EXPECT_EQ(pad->ScoreLabel(1)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(GameWindowsTest, ScorePadStandsRightOfTheTableOrLeftNearTheScreenEdge) {
  const QRect screen = window->screen()->geometry();
  window->move(100, 200);
  Settle();
  StartGame(2);
  frmScorePad* pad = window->ScorePad();
  const QRect t = window->frameGeometry();
  // The pad stands 175 twips right of the table's frame and 350 twips above its top.
  EXPECT_EQ(pad->frameGeometry().left(), t.right() + 1 + Twips::ToPixels(175));
  EXPECT_EQ(pad->frameGeometry().top(), t.top() - Twips::ToPixels(350));

  // With the table 5 pixels from the right of the screen, the pad moves to the left of the table
  // with the same gap.
  window->move(screen.width() - t.width() - 5, 200);
  Settle();
  StartGame(2);
  const QRect t2 = window->frameGeometry();
  EXPECT_EQ(pad->frameGeometry().left(),
            t2.left() - Twips::ToPixels(175) - pad->frameGeometry().width());
}

TEST_F(GameWindowsTest, WinnerWindowEngravesTheNameAfterItsPauseAndAsksToPlayAgain) {
  // An empty name still gets its stars: the plaque reads "*  *".
  for (const std::string name : {"Player3", ""}) {
    GameState.PlayerName[2] = name;
    GameState.Winner = 2;
    timeline.Clear();
    QString plaque;
    WhenShown<frmCongrats>([&plaque](frmCongrats* w) {
      // Pending events run before the label is read, so the text set after the pause is seen.
      QCoreApplication::processEvents();
      plaque = w->WinnerLabel()->text();
      w->cmdOK_Click();
    });
    // Play Again is answered No, so PlayAgain stays false.
    boxes.yes = {false};
    window->ShowWinner();
    EXPECT_EQ(plaque, QString::fromStdString("* " + name + " *"));
    // The timeline holds only the 500 pause, followed by the game-over sound.
    EXPECT_EQ(timeline.All(), (std::vector<std::string>{"pause 500", "sound gameover.wav"}));
    EXPECT_TRUE(Showed("So ???|Play Again ???"));
    EXPECT_FALSE(GameState.PlayAgain);
  }
}

// The pause paints the window: the plaque must read "Engraving..." all through it, for the screen
// and for a screen reader alike, and the name comes after it, with the game-over sound.
TEST_F(GameWindowsTest, TheWinnersPlaqueReadsEngravingThroughItsPauseAndTheNameAfterIt) {
  GameState.PlayerName[2] = "Player3";
  GameState.Winner = 2;
  // What the plaque shows, and what a screen reader reads on it.
  const auto plaque = [](frmCongrats* w) {
    return std::vector<std::string>{w->WinnerLabel()->text().toStdString(),
                                    Accessibility::LiveText(w->WinnerLabel()).toStdString()};
  };
  std::vector<std::string> duringPause;
  // onPause runs during the pause; the winner window is found among the top-level widgets because
  // the test holds no pointer to it yet.
  host.onPause = [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* winner = qobject_cast<frmCongrats*>(w)) duringPause = plaque(winner);
    }
  };
  std::vector<std::string> after;
  WhenShown<frmCongrats>([&](frmCongrats* w) {
    QCoreApplication::processEvents();
    after = plaque(w);
    // done(0) closes the window without cmdOK_Click, so no Play Again question is asked.
    w->done(0);
  });
  window->ShowWinner();
  EXPECT_EQ(duringPause, (std::vector<std::string>{"Engraving...", "Engraving..."}));
  // A screen reader reads "Farkle Champion: Player3" where the screen shows "* Player3 *".
  EXPECT_EQ(after, (std::vector<std::string>{"* Player3 *", "Farkle Champion: Player3"}));
  EXPECT_EQ(timeline.All(), (std::vector<std::string>{"pause 500", "sound gameover.wav"}));
}

// Every game makes a new winner window. Its drawing must look the same to the style's pixmap
// cache each time, or the cache keeps another copy of the Continue button after every game.
TEST_F(GameWindowsTest, EveryWinnerWindowIsNavyAndDrawsItsButtonUnderTheSameCacheKey) {
  qint64 firstKey = 0;
  for (int game = 0; game < 2; ++game) {
    frmCongrats winner(window.get());
    const QImage shot = winner.grab().toImage();
    // A point 5 pixels inside the bottom-left corner must be navy.
    EXPECT_EQ(shot.pixelColor(5, shot.height() - 5), QColor(0, 0, 128));
    // Both windows' Continue buttons must have the same palette cache key.
    const qint64 key = winner.ContinueButton()->palette().cacheKey();
    if (game == 0) firstKey = key;
    EXPECT_EQ(key, firstKey) << "game " << game;
  }
}

TEST_F(GameWindowsTest, PlayAgainReopensTheNewGameDialogWithTheLastEntries) {
  WhenShown<frmNewGame>([](frmNewGame* d) {
    d->NumPlayersOption(2)->click();
    d->NameBox(1)->setText("Ada");
    d->OkButton()->click();
  });
  window->NewGameCommand();
  Settle();
  ASSERT_EQ(GameState.PlayerName[1], "Ada");
  // The game ends; Continue is answered Yes: the dialog opens again with what was entered.
  GameState.CurrentPlayer = kNobody;
  GameState.Winner = 0;
  // Play Again is answered Yes, so the New Game dialog opens again.
  boxes.yes = {true};
  WhenShown<frmCongrats>([](frmCongrats* w) { w->cmdOK_Click(); });
  QString reopenedName;
  int reopenedCount = 0;
  WhenShown<frmNewGame>([&](frmNewGame* d) {
    reopenedName = d->NameBox(1)->text();
    reopenedCount = d->ChosenPlayers();
    d->close();
  });
  {
    HandlerScope scope;
    window->ShowWinner();
  }
  Settle();
  EXPECT_EQ(reopenedName, "Ada");
  // Three players, matching option 2 chosen before the first game.
  EXPECT_EQ(reopenedCount, 3);
  // The flag is false again once the reopened dialog has closed.
  EXPECT_FALSE(GameState.PlayAgain);
}

// Two people play a whole game to 5000 with the keyboard alone.
TEST_F(GameWindowsTest, APersonAgainstAPersonPlaysToTheWinnerWindowWithKeysAlone) {
  StartGame(2);
  GameState.PlayerName[0] = "Ann";
  // Ann: six 1s (8000), hot dice, then a roll with one 1 which she banks: she goes out.
  random.PushRoll({1, 1, 1, 1, 1, 1});
  Key(Qt::Key_R);
  Key(Qt::Key_1);
  EXPECT_EQ(GameState.TurnScore, 8000);
  EXPECT_EQ(window->StatusLabel()->text(), "All dice score - You must roll.");
  // This roll scores one 1, adding 100: 8000 + 100 = 8100, banked with P.
  random.PushRoll({1, 2, 3, 4, 6, 6});
  Key(Qt::Key_R);
  Key(Qt::Key_1);
  EXPECT_EQ(window->StatusLabel()->text(), "Roll or pass the dice.");
  Key(Qt::Key_P);
  EXPECT_EQ(GameState.PlayerScore[0], 8100);
  // Seat 0 has gone out, so every other seat gets one last turn.
  EXPECT_EQ(GameState.OutPlayer, 0);
  EXPECT_TRUE(
      Showed("BriskFarkle|Ann has gone out.  Everybody else gets one more roll to try and beat "
             "8100 points."));
  EXPECT_EQ(window->ScorePad()->ScoreLabel(0)->text(), "8100");
  EXPECT_EQ(GameState.CurrentPlayer, 1);
  // Player2's last turn farkles; the game ends and the winner window is answered No.
  boxes.yes = {false};
  QString plaque;
  WhenShown<frmCongrats>([&plaque](frmCongrats* w) {
    QCoreApplication::processEvents();
    plaque = w->WinnerLabel()->text();
    w->ContinueButton()->click();
  });
  // Player2's last turn farkles; because seat 0 has gone out, this ends the game.
  random.PushRoll({2, 3, 4, 6, 6, 3});
  Key(Qt::Key_R);
  EXPECT_EQ(plaque, "* Ann *");
  EXPECT_EQ(GameState.CurrentPlayer, kNobody);
  EXPECT_TRUE(GameState.GameOver);
  // After the game, the status returns to the start prompt and both buttons are disabled.
  EXPECT_EQ(window->StatusLabel()->text(), "Press \"F2\" to start a game.");
  EXPECT_FALSE(window->RollButton()->isEnabled());
  EXPECT_FALSE(window->PassButton()->isEnabled());
}

TEST_F(GameWindowsTest, ADiceColourThatNamesNoSetDrawsTheBlueDice) {
  struct Case {
    int base;
    int face;
    int bitmap;
  };
  // A base that names a set adds the face (142 + 6 = 148). Any other base falls back to blue, 100
  // + face (500 + 4 gives 104). Bases 192 to 194 plus 6 would reach 198 to 200, and they also fall
  // back.
  const Case cases[] = {
      {100, 1, 101},   {142, 6, 148},    {106, 3, 109},  // the eight sets as they are
      {103, 2, 105},                                     // a base between sets still names faces
      {500, 4, 104},   {-5, 6, 106},     {0, 1, 101},    // no set at all: Blue
      {192, 6, 106},   {193, 6, 106},    {194, 6, 106},  // not the divider, marker or about die
      {32767, 6, 106}, {-32768, 1, 101},
  };
  for (const Case& c : cases) {
    // Casting to int16 keeps 32767 and -32768 exactly as given.
    Settings.DieColorBase = static_cast<std::int16_t>(c.base);
    window->AsTable().SetDie(0, c.face);
    EXPECT_EQ(window->Die(0)->Bitmap(), c.bitmap) << c.base << "+" << c.face;
    EXPECT_EQ(window->Die(0)->Face(), c.face);
  }
  // Die 0 is still shown after all these colour changes.
  EXPECT_TRUE(window->AsTable().ShowsDie(0));
}
