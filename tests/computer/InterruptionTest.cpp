// What a person can do while the computer yields: click the computer's dice, or start a new game.
// Either way the game stays consistent, and a replaced game is never touched by the old turn.
#include <string>

#include "engine/Nesting.h"
#include "engine/Rules.h"
#include "support/RecordDump.h"
#include "tests/computer/ComputerTest.h"

namespace {

class InterruptionTest : public ComputerTest {
 protected:
  static constexpr int kStyles[] = {kNormal, kCautious, kFearless, kSimple};

  // Plays seat 0's turn from its start with the same dice every time, calling act at the k-th
  // yield. Returns false when the turn ended before reaching it.
  bool PlayWithActionAtYield(int style, int k, const std::function<void()>& act) {
    StartComputerGame(style, 1000);
    random.Clear();
    random.FallBackTo(42 + style);
    int yields = 0;
    bool acted = false;
    host.OnYield = [&] {
      if (++yields == k) {
        acted = true;
        act();
      }
      if (yields > 100000) {
        ADD_FAILURE() << "the turn does not end";
        AbandonGame();
        GameState.TurnDone = true;
      }
    };
    RunDriver(style);
    host.OnYield = nullptr;
    return acted;
  }
};

TEST_F(InterruptionTest, APersonsClickBeforeTheChoiceIsReportedAndTheTurnBanked) {
  StartComputerGame(kNormal, 1000);
  random.PushRoll({1, 2, 3, 4, 6, 6});
  bool clicked = false;
  host.OnYield = [&] {
    if (!clicked && GameState.Actions == "s") {
      clicked = true;
      Picture1_Click(0);  // the person takes the computer's only scorer
    }
  };
  Bot_Normal();
  EXPECT_EQ(Events({"message"}),
            std::vector<std::string>{"message NumDiceUp = 6\r\nThis Shouldn't Happen."});
  EXPECT_EQ(GameState.PlayerScore[0], 1100);
  EXPECT_EQ(GameState.CurrentPlayer, 1);
  ExpectInvariants(nullptr, &table);
}

TEST_F(InterruptionTest, APersonsUndoOfTheComputersChoiceIsChosenAgainNotTheEndOfTheProgram) {
  StartComputerGame(kNormal, 1000);
  random.PushRoll({1, 2, 3, 4, 6, 6});  // six up: Normal keeps the single 1
  random.FallBackTo(5);
  bool undone = false;
  host.OnYield = [&] {
    if (!undone && GameState.HeldFilled[0] && GameState.Actions == "rp") {
      undone = true;
      Picture1_Click(10);  // the person takes the 1 back into the roll tray
    }
  };
  Bot_Normal();
  ASSERT_TRUE(undone);
  EXPECT_TRUE(Events({"message"}).empty());
  EXPECT_FALSE(host.Ended());
  EXPECT_TRUE(GameState.TurnDone);
  EXPECT_EQ(GameState.CurrentPlayer, 1);
  ExpectInvariants(nullptr, &table);
}

TEST_F(InterruptionTest, APersonsClickAtAnyYieldLeavesTheTurnConsistent) {
  // The person takes the first scorer in play, or clicks a die that scores nothing.
  const auto personClicks = [] {
    int target = -1;
    for (int i = 0; i < kDice && target < 0; ++i) {
      if (GameState.DieInPlay[i] && GameState.DieTag[i] != "0") target = i;
    }
    for (int i = 0; i < kDice && target < 0; ++i) {
      if (GameState.DieInPlay[i]) target = i;
    }
    if (target >= 0) Picture1_Click(target);
  };
  for (int style : kStyles) {
    for (int k = 1; PlayWithActionAtYield(style, k, personClicks); ++k) {
      EXPECT_TRUE(GameState.TurnDone) << "style " << style << ", yield " << k;
      EXPECT_EQ(GameState.CurrentPlayer, 1) << "style " << style << ", yield " << k;
      ExpectInvariants(nullptr, &table);
      if (HasFailure()) return;
    }
  }
}

TEST_F(InterruptionTest, ANewGameAtAnyYieldIsLeftUntouched) {
  std::string afterSetUp;
  std::size_t eventsAfterSetUp = 0;
  const auto newGame = [&] {
    StartGame(3);  // three persons
    afterSetUp = RecordDump();
    eventsAfterSetUp = timeline.All().size();
  };
  for (int style : kStyles) {
    int k = 1;
    for (; PlayWithActionAtYield(style, k, newGame); ++k) {
      EXPECT_EQ(RecordDump(), afterSetUp) << "style " << style << ", yield " << k;
      EXPECT_EQ(timeline.All().size(), eventsAfterSetUp) << "style " << style << ", yield " << k;
      EXPECT_EQ(host.PostedCount(), 0u);
      ExpectInvariants(nullptr, &table);
      if (HasFailure()) return;
    }
    EXPECT_GT(k, 3) << "the turn yields before and after each step";
  }
}

TEST_F(InterruptionTest, ANewGameWhoseComputerPlaysInsideTheYieldIsLeftAsThatTurnLeftIt) {
  InstallComputerPlayers();
  std::string afterNewTurn;
  std::size_t eventsAfterNewTurn = 0;
  int depthInside = 0;
  const auto newGameWithComputer = [&] {
    StartGame(2, {true, true}, 5000, kSimple);
    random.FallBackTo(7);
    StartBotTurn();  // as the New Game dialog's OK does for a computer in seat 0
    depthInside = NestingMaxDepth;
    afterNewTurn = RecordDump();
    eventsAfterNewTurn = timeline.All().size();
  };
  for (int style : kStyles) {
    for (int k = 1; k <= 6; ++k) {
      if (!PlayWithActionAtYield(style, k, newGameWithComputer)) {
        EXPECT_GT(k, 2) << "every turn yields at least twice";
        break;
      }
      EXPECT_EQ(GameState.CurrentPlayer, 1) << "the new game's seat 0 passed";
      EXPECT_EQ(RecordDump(), afterNewTurn) << "style " << style << ", yield " << k;
      EXPECT_EQ(timeline.All().size(), eventsAfterNewTurn);
      EXPECT_EQ(host.PostedCount(), 1u) << "seat 1's turn waits for the stack to unwind";
      EXPECT_EQ(host.RunPosted(1), 1);  // and then plays in the new game
      EXPECT_EQ(GameState.CurrentPlayer, 0);
      ExpectInvariants(nullptr, &table);
      AbandonGame();  // drop seat 0's next turn, posted by that pass
      host.RunPosted();
    }
  }
  EXPECT_GT(depthInside, 1);
}

}  // namespace
