// The Simple style, the Random draw and the dispatch of StartBotTurn.
#include <string>
#include <vector>

#include "engine/Random.h"
#include "tests/computer/ComputerTest.h"

namespace {

class SimpleRandomTest : public ComputerTest {
 protected:
  // Seat 0 at "rp" with the turn's points from three of a kind and, if asked, a 5, each taken
  // by a click of the computer on its first slot (so five or four dice count as up).
  void AtRollOrPass(std::int32_t banked, int face, bool withFive) {
    StartComputerGame(kSimple, banked);
    Roll({face, face, face, withFive ? 5 : 6, 2, 6});
    Click(0);
    GameState.BotPicked[0] = true;
    if (withFive) {
      Click(3);
      GameState.BotPicked[3] = true;
    }
    random.FallBackTo(5);
  }

  // Runs one pass of the seat's turn (StartBotTurn's choice of driver) and stops at the yield
  // after its action (Simple yields once a pass, after acting; the weighing drivers before and
  // after); tells whether it banked, rolled or did neither.
  std::string OnePass(int yieldsPerPass = 1) {
    const std::int32_t before = GameState.PlayerScore[0];
    const std::size_t mark = timeline.All().size();
    int yields = 0;
    StopWhen([&yields, yieldsPerPass] { return ++yields == yieldsPerPass; });
    StartBotTurn();
    host.OnYield = nullptr;
    if (GameState.PlayerScore[0] != before) return "bank";
    return RolledSince(mark) ? "roll" : "none";
  }
};

TEST_F(SimpleRandomTest, SimpleBanksOnlyAboveThreeHundredFifty) {
  struct Row {
    int face;
    bool withFive;
    const char* move;
  };
  const Row rows[] = {{3, true, "roll"}, {4, false, "bank"}, {3, false, "roll"}};
  for (const Row& r : rows) {
    AtRollOrPass(1000, r.face, r.withFive);
    ASSERT_EQ(GameState.Actions, "rp");
    EXPECT_EQ(OnePass(), r.move) << GameState.TurnScore;
  }
}

TEST_F(SimpleRandomTest, SimpleBanksFourHundredInTheLastRoundEvenWhenBehind) {
  AtRollOrPass(1000, 4, false);
  GameState.OutPlayer = 1;
  GameState.PlayerScore[1] = 5000;
  EXPECT_EQ(OnePass(), "bank");
  EXPECT_EQ(GameState.PlayerScore[0], 1400);
}

TEST_F(SimpleRandomTest, SimpleWithoutBankedPointsBanksTheFirstTimeItMay) {
  AtRollOrPass(0, 5, false);  // three 5s: 500
  ASSERT_EQ(GameState.Actions, "rp");
  EXPECT_EQ(OnePass(), "bank");
  EXPECT_EQ(GameState.PlayerScore[0], 500);
}

TEST_F(SimpleRandomTest, SimpleTakesEveryScorerIncludingThreeTwosAndSingleFives) {
  StartComputerGame(kSimple, 1000);
  Roll({2, 2, 2, 5, 1, 3});
  Click(4);
  ASSERT_EQ(GameState.Actions, "rsp");
  EXPECT_EQ(OnePass(), "none");
  EXPECT_EQ(GameState.TurnScore, 350);
  EXPECT_EQ(GameState.HeldValue, (std::array<std::int16_t, kDice>{1, 2, 2, 2, 5, 0}));
  EXPECT_EQ(GameState.Actions, "rp");
}

TEST_F(SimpleRandomTest, RandomDrawMapsQuartersToTheFourDrivers) {
  const struct {
    double r;
    int driver;
  } rows[] = {{0.0, kNormal},   {0.2499, kNormal},   {0.25, kCautious}, {0.4999, kCautious},
              {0.5, kFearless}, {0.7499, kFearless}, {0.75, kSimple},   {0.9999, kSimple}};
  for (const auto& row : rows) {
    random.Push(row.r);
    EXPECT_EQ(DriverForStyle(kRandom), row.driver) << row.r;
  }
  EXPECT_EQ(random.Pending(), 0u);
  for (int style = 1; style <= 4; ++style) EXPECT_EQ(DriverForStyle(style), style);
  for (int style : {0, 6, 99}) EXPECT_EQ(DriverForStyle(style), 0);
  EXPECT_EQ(random.Draws(), 8);  // only the Random style draws
}

TEST_F(SimpleRandomTest, RandomDrawIsEvenOverThousandsOfTurns) {
  RandomSource source(2024);
  constexpr int kTurns = 8000;
  for (int i = 0; i < kTurns; ++i) random.Push(source.NextDouble());
  int counts[5] = {};
  for (int i = 0; i < kTurns; ++i) ++counts[DriverForStyle(kRandom)];
  EXPECT_EQ(counts[0], 0);
  double chiSquare = 0;
  for (int driver = 1; driver <= 4; ++driver) {
    const double expected = kTurns / 4.0;
    chiSquare += (counts[driver] - expected) * (counts[driver] - expected) / expected;
  }
  EXPECT_LT(chiSquare, 16.27) << "three degrees of freedom, p = 0.001";
}

TEST_F(SimpleRandomTest, ARandomSeatPlaysTheDrawnDriverAndStaysRandom) {
  // 400 at "rp" with five dice counted up: Simple banks, Normal waits for 900 and rolls.
  const struct {
    double r;
    const char* move;
  } rows[] = {{0.1, "roll"}, {0.9, "bank"}};
  for (const auto& row : rows) {
    AtRollOrPass(1000, 4, false);
    GameState.PlayerStyle[0] = kRandom;
    random.Clear();
    random.Push(row.r);
    random.FallBackTo(3);
    EXPECT_EQ(OnePass(2), row.move) << row.r;
    EXPECT_EQ(GameState.PlayerStyle[0], kRandom);
  }
}

TEST_F(SimpleRandomTest, AnUnknownStyleStartsNothing) {
  for (int style : {0, 6}) {
    AtRollOrPass(1000, 4, false);
    GameState.PlayerStyle[0] = static_cast<std::uint8_t>(style);
    timeline.Clear();
    StartBotTurn();
    EXPECT_TRUE(timeline.All().empty()) << style;
  }
}

TEST_F(SimpleRandomTest, InstalledHookStartsTheTurnOfTheSeatHandedTheDice) {
  StartComputerGame(kNormal, 1000, /*secondIsComputer=*/true);
  InstallComputerPlayers();
  ASSERT_TRUE(Hooks().StartBotTurn);
  GameState.PlayerStyle[0] = 0;  // seat 0 does not play here
  GameState.PlayerStyle[1] = kSimple;
  GameState.CurrentPlayer = 1;
  random.PushRoll({1, 5, 5, 5, 2, 3});
  Hooks().StartBotTurn();
  EXPECT_EQ(GameState.PlayerScore[1], 600);
  EXPECT_EQ(GameState.CurrentPlayer, 0);
}

}  // namespace
