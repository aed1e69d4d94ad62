// The banking rule at "rp", the last-round rule and the selection rule at "rs"/"rsp", one state
// at a time.
#include <string>

#include "support/Timeline.h"
#include "tests/computer/ComputerTest.h"

namespace {

const char* Name(BotMove m) {
  switch (m) {
    case BotMove::Nothing:
      return "nothing";
    case BotMove::Roll:
      return "roll";
    case BotMove::Pass:
      return "pass";
    case BotMove::Choose:
      return "choose";
  }
  return "?";
}

class DecisionTest : public ComputerTest {
 protected:
  // Seat 0 of three, with up dice of this roll still counted as up (they score nothing).
  void At(int style, std::int32_t banked, std::int32_t turn, int up) {
    StartComputerGame(style, banked);
    GameState.PlayerCount = 3;
    GameState.TurnScore = turn;
    for (int i = 0; i < kDice; ++i) GameState.DieTag[i] = i < up ? "0" : "99";
  }
  const BotStyle& Style(int code) { return *BotStyleFor(code); }
};

TEST_F(DecisionTest, BanksAtTheStylesThresholdForTheDiceUp) {
  struct Row {
    int style;
    int up;
    std::int32_t threshold;
    const char* example;  // a case of the rule written out, where a row shows one
  };
  const Row rows[] = {
      {kCautious, 1, 250, ""},
      {kCautious, 2, 300, "Cautious banks 300 with two dice up"},
      {kCautious, 3, 350, "Cautious rolls on with 300 and three dice up"},
      {kCautious, 4, 500, ""},
      {kCautious, 5, 700, ""},
      {kNormal, 1, 350, ""},
      {kNormal, 2, 400, ""},
      {kNormal, 3, 450, ""},
      {kNormal, 4, 600, ""},
      {kNormal, 5, 900, ""},
      {kFearless, 1, 400, ""},
      {kFearless, 2, 450, ""},
      {kFearless, 3, 500, ""},
      {kFearless, 4, 1100, "Fearless rolls on with 1000 and four dice up, and banks 1100"},
      {kFearless, 5, 1500, ""},
  };
  for (const Row& r : rows) {
    for (std::int32_t turn : {r.threshold - 100, r.threshold - 50, r.threshold, r.threshold + 50}) {
      At(r.style, 1000, turn, r.up);
      const BotMove expected = turn >= r.threshold ? BotMove::Pass : BotMove::Roll;
      EXPECT_STREQ(Name(DecideAtRollOrPass(Style(r.style))), Name(expected))
          << "style " << r.style << ", " << r.up << " up, turn " << turn << " " << r.example;
      EXPECT_EQ(GameState.BotDiceUp, r.up);
    }
  }
}

TEST_F(DecisionTest, WithoutBankedPointsTheFirstBankIsTakenWhateverTheDiceUp) {
  for (int style : {kNormal, kCautious, kFearless}) {
    for (int up = 1; up <= 5; ++up) {
      At(style, 0, 500, up);
      EXPECT_EQ(DecideAtRollOrPass(Style(style)), BotMove::Pass) << style << " " << up;
    }
  }
}

TEST_F(DecisionTest, ImpossibleDiceUpIsReportedAndTheTurnBanked) {
  for (int up : {0, 6}) {
    At(kNormal, 1000, 50, up);
    EXPECT_EQ(DecideAtRollOrPass(Style(kNormal)), BotMove::Pass);
    EXPECT_EQ(Events({"message"}),
              std::vector<std::string>{"message NumDiceUp = " + std::to_string(up) +
                                       "\r\nThis Shouldn't Happen."});
    EXPECT_EQ(table.LastMessageTitle(), "");  // the program's own title
  }
}

TEST_F(DecisionTest, LastRoundBanksOnlyWhenItBeatsTheBest) {
  struct Row {
    std::int32_t banked;
    std::int32_t turn;
    std::int32_t best;  // seat 2's score; seat 1 went out with 5000
    int up;
    BotMove move;
  };
  const Row rows[] = {
      {4000, 1000, 5000, 1, BotMove::Roll},  // a tie rolls on
      {4000, 1001, 5000, 5, BotMove::Pass},  // one more banks even with five up
      {4900, 50, 5200, 1, BotMove::Roll},    // behind a seat that is not the out seat
      {4900, 350, 5200, 5, BotMove::Pass},
      {6000, 50, 5200, 5, BotMove::Pass},  // already ahead: anything more beats the best
  };
  for (const Row& r : rows) {
    for (int style : {kNormal, kCautious, kFearless}) {
      At(style, r.banked, r.turn, r.up);
      GameState.OutPlayer = 1;
      GameState.PlayerScore[1] = 5000;
      GameState.PlayerScore[2] = r.best;
      EXPECT_STREQ(Name(DecideAtRollOrPass(Style(style))), Name(r.move))
          << style << ": " << r.banked << " + " << r.turn << " against " << r.best;
    }
  }
}

TEST_F(DecisionTest, LastRoundCountsOnlyTheSeatsOfTheGame) {
  At(kNormal, 4000, 1001, 3);
  GameState.OutPlayer = 1;
  GameState.PlayerScore[1] = 5000;
  GameState.PlayerScore[3] = 9000;  // not a seat of this three-seat game
  EXPECT_EQ(DecideAtRollOrPass(Style(kNormal)), BotMove::Pass);
}

TEST_F(DecisionTest, SelectsMoreOnlyWithinTheTakeAllLimit) {
  struct Row {
    int style;
    std::int32_t banked;
    std::int32_t turn;
    int up;
    BotMove move;
  };
  const Row rows[] = {
      {kNormal, 1000, 100, 4, BotMove::Roll},
      {kNormal, 1000, 100, 3, BotMove::Choose},
      {kCautious, 1000, 100, 5, BotMove::Roll},
      {kCautious, 1000, 100, 4, BotMove::Choose},
      {kFearless, 1000, 100, 3, BotMove::Roll},
      {kFearless, 1000, 100, 2, BotMove::Choose},
      // the first bank is near: every scorer is taken, whatever the dice up
      {kNormal, 0, 550, 5, BotMove::Choose},
      {kFearless, 0, 500, 5, BotMove::Choose},
      {kNormal, 0, 450, 5, BotMove::Roll},
  };
  for (const Row& r : rows) {
    At(r.style, r.banked, r.turn, r.up);
    EXPECT_STREQ(Name(DecideAtRollOrSelect(Style(r.style))), Name(r.move))
        << r.style << " banked " << r.banked << " turn " << r.turn << " up " << r.up;
    EXPECT_EQ(GameState.BotDiceUp, r.up);
  }
}

TEST_F(DecisionTest, SimpleTakesEveryScorerAndBanksOnlyAboveThreeHundredFifty) {
  struct Row {
    const char* actions;
    std::int32_t turn;
    BotMove move;
  };
  const Row rows[] = {
      {"s", 0, BotMove::Choose},     {"rs", 0, BotMove::Choose}, {"sp", 600, BotMove::Choose},
      {"rsp", 600, BotMove::Choose}, {"r", 0, BotMove::Roll},    {"p", 0, BotMove::Pass},
      {"rp", 350, BotMove::Roll},    {"rp", 351, BotMove::Pass}, {"", 0, BotMove::Nothing},
      {"x", 600, BotMove::Nothing},
  };
  for (const Row& r : rows) {
    At(kSimple, 1000, r.turn, 3);
    EXPECT_STREQ(Name(DecideSimple(r.actions)), Name(r.move)) << r.actions << " " << r.turn;
  }
}

TEST_F(DecisionTest, DiceUpLeaveOutEarlierRollsAndTheComputersOwnClicks) {
  StartComputerGame(kNormal, 1000);
  GameState.DieTag = {"d", "d", "1", "d", "0", "99"};
  GameState.BotPicked = {true, false, true, false, false, false};
  // slot 0 was clicked (and took slots 1 and 3 with it), slot 2 was clicked, slot 5 is empty
  EXPECT_EQ(CountDiceUp(), 3);
}

}  // namespace
