// Expert in the game: the sixth entry of every seat's style list, and a whole game it plays
// through the real windows.
#include <QComboBox>
#include <QTimer>

#include "WindowTest.h"
#include "computer/BotStyle.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "windows/frmCongrats.h"
#include "windows/frmMain.h"
#include "windows/frmNewGame.h"

class ExpertWindowTest : public WindowTest {};

TEST_F(ExpertWindowTest, ExpertIsTheSixthStyleOfEverySeatAndPlaysAGameToItsEnd) {
  Settings.ComputerSpeed = 2;
  boxes.yes = {false};  // no second game
  WhenShown<frmNewGame>([](frmNewGame* d) {
    d->NumPlayersOption(7)->click();
    for (int row = 0; row < kSeats; ++row) {
      const QComboBox* list = d->StyleList(row);
      ASSERT_EQ(list->count(), 6) << row;
      EXPECT_EQ(list->itemText(4), "Random");
      EXPECT_EQ(list->itemText(5), "Expert");
    }
    d->NumPlayersOption(1)->click();  // two seats, both computers: Expert against Normal
    d->ComputerBox(0)->setChecked(true);
    d->ComputerBox(1)->setChecked(true);
    d->StyleList(0)->setCurrentIndex(5);
    d->PlayToOption(0)->setChecked(true);
    d->OkButton()->click();
  });
  QString plaque;
  WhenShown<frmCongrats>([&plaque](frmCongrats* w) {
    QCoreApplication::processEvents();
    plaque = w->WinnerLabel()->text();
    w->ContinueButton()->click();
  });
  {
    HandlerScope scope;
    window->NewGameCommand();
  }
  EXPECT_EQ(GameState.PlayerStyle[0], kExpert) << "the sixth entry is the seat code 7";
  EXPECT_EQ(GameState.PlayerStyle[1], kNormal);
  // The game goes on from the main loop, turn after turn, to the winner window.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [] {
    if (GameState.GameOver) QCoreApplication::exit(0);
  });
  poll.start(10);
  QTimer::singleShot(120000, qApp, [] { QCoreApplication::exit(1); });
  ASSERT_EQ(QCoreApplication::exec(), 0) << "the game reached its end";
  const int winner = GameState.Winner;
  EXPECT_EQ(plaque, QString::fromStdString("* " + GameState.PlayerName[winner] + " *"));
  EXPECT_GE(std::max(GameState.PlayerScore[0], GameState.PlayerScore[1]), 5000);
  EXPECT_GT(GameState.PlayerScore[0], 0) << "Expert banked";
  // Nothing but the question of another game: no message of a computer in trouble.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].kind, FakeBoxes::Kind::Question);
}
