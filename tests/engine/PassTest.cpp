/*
 * Drives the engine's pass and new-game setup through the EngineTest fixture. Each test starts a
 * game, rolls chosen faces, clicks dice and passes, then checks the game state, the fake table and
 * the recorded timeline. The tests cover when passing is allowed, banking, a Farkle, handing the
 * turn round the seats, going out, the end of the last round, pauses by computer speed, a pass
 * with no game, scores past 16 bits, and how SetUpNewGame clamps and resumes a setup.
 */
#include <limits>
#include <string>
#include <vector>

#include "engine/Rules.h"
#include "support/EngineTest.h"

namespace {

class PassTest : public EngineTest {
 protected:
  // Puts seat 0 at "rp" with turn points in the held tray, ready to bank.
  void TakeThreeAndStop(std::int32_t banked, const std::vector<int>& faces) {
    // The banked score is set before the roll and the click, so the pass check made after the
    // click already sees it.
    GameState.PlayerScore[GameState.CurrentPlayer] = banked;
    Roll(faces);
    Click(0);
  }
};

TEST_F(PassTest, FiveHundredRuleDecidesWhetherPassIsEnabled) {
  struct Row {
    std::int32_t banked;
    std::vector<int> faces;  // slot 0 scores, the rest do not
    bool passOn;
  };
  // Pass comes on when either the bank or the turn reaches 500, not their sum: 450 banked plus 300
  // in the turn is 750, yet Pass stays off. The 500 in the third row is the three 5s, taken by one
  // click on slot 0.
  const Row rows[] = {
      {450, {3, 3, 3, 2, 4, 6}, false},  // 300 in the turn, 450 banked
      {500, {5, 2, 3, 4, 6, 6}, true},   // 50 in the turn, 500 banked
      {0, {5, 5, 5, 2, 3, 6}, true},     // 500 in the turn, nothing banked
      {0, {4, 4, 4, 2, 3, 6}, false},
  };
  for (const auto& r : rows) {
    StartGame(2);
    TakeThreeAndStop(r.banked, r.faces);
    EXPECT_EQ(table.IsEnabled(Button::Pass), r.passOn) << r.banked;
    // Actions lists what may be done next: "r" to roll, "p" to pass.
    EXPECT_EQ(GameState.Actions, r.passOn ? "rp" : "r");
  }
}

TEST_F(PassTest, BankingAddsTheTurnAndHandsOnAnEmptyTable) {
  StartGame(3);
  Settings.MarkScorers = true;
  // The click on slot 0 takes the three 2s for 200 and the click on slot 3 takes the 5 for 50, so
  // 1000 banked plus 250 gives 1250.
  TakeThreeAndStop(1000, {2, 2, 2, 5, 3, 6});
  Click(3);
  Pass();
  EXPECT_EQ(GameState.PlayerScore[0], 1250);
  EXPECT_EQ(table.PadScore(0), 1250);
  EXPECT_EQ(GameState.CurrentPlayer, 1);
  EXPECT_TRUE(table.PadCurrent(1));
  EXPECT_FALSE(table.PadCurrent(0));
  EXPECT_EQ(GameState.TurnScore, 0);
  EXPECT_EQ(GameState.Actions, "r");
  // Every die, in slot i and in slot 10 + i, is hidden, untagged and unmarked for the next seat.
  for (int i = 0; i < kDice; ++i) {
    EXPECT_EQ(GameState.DieTag[i], "0");
    EXPECT_FALSE(table.Marker(i));
    EXPECT_FALSE(table.ShowsDie(i));
    EXPECT_FALSE(table.ShowsDie(10 + i));
  }
  EXPECT_EQ(table.Divider(), -1);
  EXPECT_EQ(table.Status(), "Roll the dice.");
  EXPECT_EQ(table.PlayerText(), "P1");
  EXPECT_TRUE(table.IsEnabled(Button::Roll));
  EXPECT_FALSE(table.IsEnabled(Button::Pass));
  CheckInvariants();
}

TEST_F(PassTest, FarkleForfeitsTheTurn) {
  StartGame(2);
  GameState.PlayerScore[0] = 800;
  Roll({1, 1, 1, 2, 5, 5});
  Click(0);
  Click(4);
  Click(5);
  ASSERT_EQ(GameState.TurnScore, 1100);
  // Five dice are held, so one is thrown. A 2 scores nothing, and the 1100 of the turn is lost.
  Roll({2});
  ASSERT_EQ(GameState.TurnScore, 0);
  EXPECT_EQ(GameState.PlayerScore[0], 800);
  EXPECT_EQ(GameState.CurrentPlayer, 1);
  EXPECT_EQ(table.PadScore(0), 0);  // untouched since the game began
}

TEST_F(PassTest, LastSeatHandsToSeatZero) {
  StartGame(4);
  GameState.CurrentPlayer = 3;
  GameState.Farkled = true;
  Pass();
  EXPECT_EQ(GameState.CurrentPlayer, 0);
  EXPECT_EQ(table.PlayerText(), "P0");
}

TEST_F(PassTest, OnlyTheFirstSeatToReachTheGoalGoesOut) {
  StartGame(3);
  GameState.PlayerScore[0] = 5000;
  Pass();  // banks 0 but stands at the goal
  ASSERT_EQ(GameState.OutPlayer, 0);
  // A second seat past the goal does not replace seat 0 as the out seat. It gets no message, only
  // the usual pass sound.
  GameState.PlayerScore[1] = 5400;
  timeline.Clear();
  Pass();
  EXPECT_EQ(GameState.OutPlayer, 0);
  EXPECT_EQ(Events({"message"}), std::vector<std::string>{});
  EXPECT_EQ(Events({"sound"}), std::vector<std::string>{"sound passem1.wav"});
}

TEST_F(PassTest, GoingOutInAGameOfComputersShowsNoMessage) {
  StartGame(2, {true, true});
  GameState.PlayerScore[0] = 6000;
  Pass();
  EXPECT_EQ(GameState.OutPlayer, 0);
  EXPECT_TRUE(table.LastRound());
  EXPECT_EQ(Events({"message"}), std::vector<std::string>{});
}

TEST_F(PassTest, AFarkleInTheLastFinalTurnEndsTheGame) {
  StartGame(3);
  GameState.OutPlayer = 2;
  GameState.PlayerScore[2] = 5100;
  GameState.CurrentPlayer = 1;
  // No face scores, so seat 1's turn ends in a Farkle. The next seat is out seat 2, whose score
  // stands, so the game ends with seat 2 the winner.
  Roll({2, 3, 4, 6, 6, 3});
  EXPECT_TRUE(GameState.GameOver);
  EXPECT_EQ(GameState.CurrentPlayer, kNobody);
  EXPECT_EQ(GameState.Winner, 2);
  EXPECT_EQ(GameState.Actions, "r");  // not "p": nobody is to pass
}

TEST_F(PassTest, SpeedTwoMakesNoPauseAfterThePassSound) {
  StartGame(2, {false, true});
  Settings.ComputerSpeed = 2;
  GameState.Farkled = true;
  Pass();
  EXPECT_EQ(timeline.TotalPause(), 0);
  StartGame(2, {false, true});
  Settings.ComputerSpeed = 1;
  GameState.Farkled = true;
  Pass();
  EXPECT_EQ(timeline.TotalPause(), 1000);  // no wait before the computer's turn at speed 1
}

TEST_F(PassTest, WithoutAGameThePassDoesNothing) {
  GameState.TurnScore = 0;
  const std::uint32_t game = GameState.GameNumber;
  // With no game started, both Pass and EndGame must record nothing and post nothing.
  Pass();
  EXPECT_EQ(timeline.All(), std::vector<std::string>{});
  EXPECT_EQ(GameState.CurrentPlayer, kNobody);
  EXPECT_EQ(GameState.GameNumber, game);
  EXPECT_EQ(host.PostedCount(), 0u);
  EndGame();
  EXPECT_EQ(timeline.All(), std::vector<std::string>{});
}

TEST_F(PassTest, ScoresBeyondSixteenBitsAreKeptWhole) {
  StartGame(2);
  GameState.PlayerScore[0] = 32000;
  GameState.TurnScore = 8000;
  Pass();
  // 40000 is past a 16-bit field's 32767, yet it is kept whole on the pad too.
  EXPECT_EQ(GameState.PlayerScore[0], 40000);
  EXPECT_EQ(table.PadScore(0), 40000);

  StartGame(2);
  GameState.PlayerScore[0] = std::numeric_limits<std::int32_t>::max() - 10;
  GameState.TurnScore = 8000;
  Pass();
  // Ten short of the 32-bit maximum plus 8000 stops at the maximum instead of wrapping to a
  // negative score.
  EXPECT_EQ(GameState.PlayerScore[0], std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(GameState.PlayerScore[1], 0);
}

TEST_F(PassTest, NewGameSetsUpSeatZerosTurn) {
  table.SetEnabled(Button::Roll, true);  // left on by an abandoned game
  table.ShowDivider(1145);
  GameState.OutPlayer = 1;
  const std::uint32_t game = GameState.GameNumber;
  NewGameSetup setup;
  // A count of 1 is raised to 2; later, 0 gives 2 and 40 gives 8, so the count stays within 2..8.
  setup.Count = 1;
  setup.Goal = 10000;
  setup.Seats[0] = {"Ann", true, 3};
  setup.Seats[1] = {"Computer", true, 5};
  SetUpNewGame(setup);
  EXPECT_EQ(GameState.GameNumber, game + 1);
  EXPECT_EQ(GameState.PlayerCount, 2);
  EXPECT_EQ(GameState.CurrentPlayer, 0);
  EXPECT_EQ(GameState.PlayerName[0], "Ann");
  EXPECT_EQ(GameState.PlayerStyle[1], 5);
  EXPECT_TRUE(table.PadComputer(0));
  EXPECT_FALSE(table.PadComputer(2));
  EXPECT_EQ(GameState.GoalScore, 10000);
  EXPECT_EQ(GameState.OutPlayer, kNobody);
  EXPECT_EQ(GameState.Actions, "r");
  EXPECT_TRUE(GameState.TurnDone);
  EXPECT_TRUE(GameState.GameStarted);
  EXPECT_FALSE(GameState.GameOver);
  // Seat 0 is a computer here, so Roll stays off. Once seat 0 is made a person below, Roll is
  // turned on.
  EXPECT_FALSE(table.IsEnabled(Button::Roll));
  EXPECT_FALSE(table.IsEnabled(Button::Pass));
  EXPECT_EQ(table.Divider(), -1);
  EXPECT_EQ(table.Status(), "Roll the dice.");
  EXPECT_EQ(table.PlayerText(), "Ann");
  EXPECT_FALSE(table.LastRound());

  setup.Seats[0].Computer = false;
  setup.Count = 8;
  SetUpNewGame(setup);
  EXPECT_EQ(GameState.PlayerCount, 8);
  EXPECT_TRUE(table.IsEnabled(Button::Roll));
  setup.Count = 0;
  SetUpNewGame(setup);
  EXPECT_EQ(GameState.PlayerCount, 2);
  setup.Count = 40;
  SetUpNewGame(setup);
  EXPECT_EQ(GameState.PlayerCount, 8);
}

TEST_F(PassTest, AGameSetUpWithScoresATurnAndASeatGoneOutGoesOnFromThere) {
  NewGameSetup setup;
  setup.Count = 3;
  setup.Goal = 5000;
  setup.Seats[0] = {"Ann", false, 1, 1200};
  setup.Seats[1] = {"Bob", false, 1, 5300};
  setup.Seats[2] = {"Cid", true, 4, 4000};
  setup.CurrentPlayer = 2;
  setup.OutPlayer = 1;
  SetUpNewGame(setup);
  EXPECT_EQ(GameState.CurrentPlayer, 2);
  EXPECT_EQ(GameState.OutPlayer, 1);
  EXPECT_EQ(GameState.PlayerScore[1], 5300);
  EXPECT_EQ(table.PadScore(0), 1200);
  EXPECT_EQ(table.PadScore(2), 4000);
  EXPECT_EQ(table.PlayerText(), "Cid");
  EXPECT_TRUE(table.LastRound()) << "the last round is shown";
  EXPECT_FALSE(table.IsEnabled(Button::Roll)) << "a computer's turn";
  EXPECT_EQ(GameState.Actions, "r");

  // Cid and Ann bank nothing more; when the turn comes back to Bob, who went out, he has won.
  GameState.Farkled = true;
  // Cid's Farkle hands the turn to Ann, a person, so Roll comes on. Ann's pass then reaches Bob,
  // the out seat, and ends the game.
  cmdPassDice_Click();
  EXPECT_EQ(GameState.CurrentPlayer, 0);
  EXPECT_TRUE(table.IsEnabled(Button::Roll));
  cmdPassDice_Click();
  EXPECT_TRUE(GameState.GameOver);
  EXPECT_EQ(GameState.Winner, 1);
  EXPECT_EQ(Events({"message"}), std::vector<std::string>{}) << "nobody goes out again";
}

TEST_F(PassTest, ASetUpNamingASeatThatDoesNotPlayStartsWithSeatZeroAndNobodyOut) {
  NewGameSetup setup;
  setup.Count = 2;
  setup.CurrentPlayer = 5;
  setup.OutPlayer = 4;
  // Seats 5 and 4 do not play in a two-seat game, so the setup falls back to seat 0 and kNobody.
  SetUpNewGame(setup);
  EXPECT_EQ(GameState.CurrentPlayer, 0);
  EXPECT_EQ(GameState.OutPlayer, kNobody);
  EXPECT_FALSE(table.LastRound());
}

}  // namespace
