// The table window's keyboard, quit question and minimising rule, through the real window.
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include "WindowTest.h"
#include "engine/GameState.h"
#include "engine/Rules.h"
#include "engine/Scoring.h"
#include "engine/Settings.h"
#include "support/RecordDump.h"
#include "windows/DiePicture.h"
#include "windows/KeyMap.h"
#include "windows/frmCongrats.h"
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

// What a player makes of the dice while watching: every digit key and its numeric pad twin,
// Backspace, and a click on each of the twelve die pictures.
void PokeTheDice(frmMain* table) {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : table;
  const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6};
  for (Qt::KeyboardModifiers pad : {Qt::NoModifier, Qt::KeypadModifier}) {
    for (Qt::Key key : keys) {
      QTest::keyPress(target, key, pad);
      QTest::keyRelease(target, key, pad);
    }
  }
  QTest::keyPress(target, Qt::Key_Backspace);
  QTest::keyRelease(target, Qt::Key_Backspace);
  for (int i = 0; i < 6; ++i) {
    QTest::mouseClick(table->Die(i), Qt::LeftButton);
    QTest::mouseClick(table->Die(10 + i), Qt::LeftButton);
  }
}

// The game as the table shows it and the record holds it: the labels, the twelve dice, the two
// buttons and every field of the record but the game's number, which each new game raises.
std::string TableNow(frmMain* table) {
  std::string now = RecordDump();
  now.erase(now.rfind('|'));
  for (QLabel* label : table->TableLabels()) now += "|" + label->text().toStdString();
  for (int i = 0; i < 6; ++i) {
    now += ' ' + std::to_string(table->Die(i)->Face()) + std::to_string(table->Die(10 + i)->Face());
  }
  now += table->RollButton()->isEnabled() ? " roll" : " -";
  now += table->PassButton()->isEnabled() ? " pass" : " -";
  return now;
}

}  // namespace

class TableWindowTest : public WindowTest {
 protected:
  // A whole game of two Normal computers at Normal speed from the same dice, to the winner window
  // and No to playing again.
  struct Played {
    std::vector<std::string> steps;  // the game at every yield of the computer
    std::vector<std::string> events;
    std::vector<QString> boxes;
    std::string end;
    int pokes = 0;
  };
  // With `like` given, the player pokes the dice at every yield until the game strays from it.
  Played PlayTwoComputers(const Played* like) {
    Played played;
    timeline.Clear();
    boxes.shown.clear();
    boxes.yes = {false};
    random.Clear();
    random.FallBackTo(1964);
    Settings.ComputerSpeed = 0;
    host.onYield = [&] {
      const std::size_t k = played.steps.size();
      played.steps.push_back(TableNow(window.get()));
      if (!like || k >= like->steps.size() || played.steps[k] != like->steps[k]) return;
      PokeTheDice(window.get());
      ++played.pokes;
    };
    WhenShown<frmCongrats>([](frmCongrats* w) { w->cmdOK_Click(); });
    {
      frmNewGame dialog(window.get());
      dialog.NumPlayersOption(1)->click();
      dialog.ComputerBox(0)->setChecked(true);
      dialog.ComputerBox(1)->setChecked(true);
      HandlerScope scope;
      dialog.cmdPlay_Click();
    }
    const QDeadlineTimer enough(120000);
    while (!GameState.GameOver && !enough.hasExpired()) QCoreApplication::processEvents();
    host.onYield = nullptr;
    EXPECT_TRUE(GameState.GameOver) << "the game did not end";
    Settle();
    played.events = timeline.All();
    for (const FakeBoxes::Box& box : boxes.shown)
      played.boxes.push_back(box.title + "|" + box.text);
    played.end = TableNow(window.get());
    for (int seat = 0; seat < 2; ++seat)
      played.end += "|" + window->ScorePad()->ScoreLabel(seat)->text().toStdString();
    return played;
  }
};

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

namespace {

// A key as the platform sends it: its Qt key, its native scan code and the text it types.
void NativeKey(int qtKey, quint32 scanCode, const QString& text,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, qtKey, modifiers, scanCode, 0, 0, text);
    QApplication::sendEvent(target, &event);
  }
  QCoreApplication::processEvents();
}

}  // namespace

class TopRowTest : public TableWindowTest {
 protected:
  void TearDown() override {
    SetScanCodes(std::nullopt);
    TableWindowTest::TearDown();
  }
};

TEST_F(TopRowTest, TheTopRowOfAFrenchKeyboardTakesDiceByPlaceOnX11AndWindows) {
  struct Numbering {
    ScanCodes codes;
    quint32 one;  // the code of the top row's 1
  };
  StartGame(2);
  for (const Numbering n : {Numbering{ScanCodes::Xkb, 10}, Numbering{ScanCodes::Windows, 0x02}}) {
    SetScanCodes(n.codes);
    LayRoll({5, 2, 1, 2, 2, 6});
    NativeKey(Qt::Key_Ampersand, n.one, QStringLiteral("&"));  // the 1
    EXPECT_FALSE(GameState.DieInPlay[2]);
    EXPECT_EQ(window->Die(10)->Face(), 1);
    NativeKey(Qt::Key_ParenLeft, n.one + 4, QStringLiteral("("));  // the 5
    EXPECT_FALSE(GameState.DieInPlay[0]);
    EXPECT_EQ(GameState.TurnScore, 150);
    NativeKey(Qt::Key_Eacute, n.one + 1, QStringLiteral("\u00e9"));  // the 2: three of them
    EXPECT_FALSE(GameState.DieInPlay[1]);
    EXPECT_EQ(GameState.TurnScore, 350);
    // The 7 (è) takes nothing, and Shift with the 6 (a 6 on a French keyboard) takes the 6 only
    // where it scores: here it beeps.
    NativeKey(Qt::Key_Egrave, n.one + 6, QStringLiteral("\u00e8"));
    NativeKey(Qt::Key_6, n.one + 5, QStringLiteral("6"), Qt::ShiftModifier);
    EXPECT_TRUE(GameState.DieInPlay[5]);
    EXPECT_EQ(GameState.TurnScore, 350);
    EXPECT_EQ(timeline.Only({"beep"}).size(), 1u);
    timeline.Clear();
    Key(Qt::Key_Backspace);  // all back, for the next numbering
    EXPECT_EQ(GameState.TurnScore, 0);
  }
}

TEST_F(TopRowTest, ShiftedDigitsOfGermanSpanishAndItalianKeyboardsTakeTheirDice) {
  SetScanCodes(ScanCodes::Xkb);
  StartGame(2);
  LayRoll({3, 3, 3, 1});
  NativeKey(Qt::Key_section, 12, QStringLiteral("\u00a7"), Qt::ShiftModifier);  // German 3
  EXPECT_FALSE(GameState.DieInPlay[0]);
  EXPECT_EQ(GameState.TurnScore, 300);
  NativeKey(Qt::Key_Exclam, 10, QStringLiteral("!"), Qt::ShiftModifier);  // the 1, as on US
  EXPECT_EQ(GameState.TurnScore, 400);
  // The same key types a middle dot on a Spanish keyboard and a pound sign on an Italian one.
  for (const auto& [qtKey, text] :
       {std::pair{Qt::Key_periodcentered, u'\u00b7'}, std::pair{Qt::Key_sterling, u'\u00a3'}}) {
    Key(Qt::Key_Backspace);
    const int before = GameState.TurnScore;
    LayRoll({3, 3, 3});
    NativeKey(qtKey, 12, QString(QChar(text)), Qt::ShiftModifier);
    EXPECT_FALSE(GameState.DieInPlay[0]) << qtKey;
    EXPECT_EQ(GameState.TurnScore, before + 300) << qtKey;
  }
}

TEST_F(TopRowTest, WhereThePlatformsNumberingIsUnknownOnlyTheQtKeyCounts) {
  SetScanCodes(ScanCodes::Unknown);
  StartGame(2);
  LayRoll({1, 5});
  NativeKey(Qt::Key_Ampersand, 10, QStringLiteral("&"));
  EXPECT_TRUE(GameState.DieInPlay[0]);
  NativeKey(Qt::Key_1, 0, QStringLiteral("1"));
  EXPECT_FALSE(GameState.DieInPlay[0]);
  // With X11's numbering, a key elsewhere (the US apostrophe, code 48) is its Qt key: nothing.
  SetScanCodes(ScanCodes::Xkb);
  NativeKey(Qt::Key_Apostrophe, 48, QStringLiteral("'"));
  EXPECT_TRUE(GameState.DieInPlay[1]);
  EXPECT_EQ(GameState.TurnScore, 100);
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
  // Keys go where the keyboard's focus is, as on a desktop.
  QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
  QTest::keyPress(focus, Qt::Key_5);
  QCoreApplication::processEvents();
  EXPECT_TRUE(GameState.DieInPlay[0]) << "a press alone does nothing";
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), true);
  QApplication::sendEvent(focus, &repeat);
  EXPECT_TRUE(GameState.DieInPlay[0]) << "an auto-repeat release does nothing";
  QTest::keyRelease(focus, Qt::Key_5);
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

// The pokes of the game below act in a person's turn: the digits set the 1 and the 5s aside,
// Backspace takes them back, and the clicks set the 1 aside, take it back and set the 5s aside.
TEST_F(TableWindowTest, APersonsKeysAndClicksMoveThePersonsOwnDice) {
  StartGame(2, {false, true});
  LayRoll({1, 5, 5, 2, 3, 4});
  GameState.UndoActions = "s";
  PokeTheDice(window.get());
  EXPECT_EQ(GameState.TurnScore, 100);
  EXPECT_TRUE(GameState.DieInPlay[0]);
  EXPECT_FALSE(GameState.DieInPlay[1] || GameState.DieInPlay[2]);
  EXPECT_EQ(window->Die(10)->Face(), 5);
  EXPECT_EQ(window->Die(11)->Face(), 5);
  const std::vector<std::string> sounds = timeline.Only({"sound"});
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound moveit.wav"), 6);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound undo.wav"), 4);
}

// A person's keys and clicks while the computers play leave them to their own game: the whole game
// goes as it goes untouched, yield by yield, to the same end.
TEST_F(TableWindowTest, KeysAndClicksAtEveryYieldOfTheComputersChangeNothing) {
  const Played alone = PlayTwoComputers(nullptr);
  ASSERT_GT(alone.steps.size(), 100u);
  EXPECT_TRUE(Showed("So ???|Play Again ???"));
  TearDown();
  SetUp();
  const Played poked = PlayTwoComputers(&alone);
  std::size_t same = 0;
  while (same < std::min(poked.steps.size(), alone.steps.size()) &&
         poked.steps[same] == alone.steps[same]) {
    ++same;
  }
  if (same < std::min(poked.steps.size(), alone.steps.size())) {
    ADD_FAILURE() << "poked, the game strays at yield " << same << ":\n  " << poked.steps[same]
                  << "\nwhere alone it is\n  " << alone.steps[same];
  }
  EXPECT_EQ(poked.steps.size(), alone.steps.size());
  EXPECT_EQ(poked.pokes, int(alone.steps.size())) << "every yield was poked";
  EXPECT_EQ(poked.events, alone.events);
  EXPECT_EQ(poked.boxes, alone.boxes);
  EXPECT_EQ(poked.end, alone.end);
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
      QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
      QTest::keyPress(focus, Qt::Key_Escape);
      QTest::keyRelease(focus, Qt::Key_Escape);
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
