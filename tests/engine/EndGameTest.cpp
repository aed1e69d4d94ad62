/*
 * Checks how a Farkle in the last final turn ends the game. Each walk row sets the scores and the
 * out seat, puts the turn on the seat before the out seat and passes, then expects one winner and
 * one "winner" event. The other tests check the table left after the game, and a test-mode game
 * that counts the win instead of announcing it.
 */
#include <string>
#include <vector>

#include "engine/Rules.h"
#include "support/EngineTest.h"

namespace {

// One walk row. scores is read by seat, so it must hold at least count entries.
struct TieWalk {
  const char* name;
  int count;
  int out;
  std::vector<std::int32_t> scores;
  int winner;
};

class EndGameTest : public EngineTest {};

class EndGameWalkTest : public EngineTest, public ::testing::WithParamInterface<TieWalk> {};

TEST_P(EndGameWalkTest, FindsTheWinner) {
  const TieWalk& c = GetParam();
  StartGame(c.count);
  for (int s = 0; s < c.count; ++s) GameState.PlayerScore[s] = c.scores[s];
  GameState.OutPlayer = static_cast<std::uint8_t>(c.out);
  // The seat before the out seat ends its final turn with a Farkle.
  GameState.CurrentPlayer = static_cast<std::uint8_t>((c.out + c.count - 1) % c.count);
  GameState.Farkled = true;
  Pass();
  EXPECT_EQ(GameState.Winner, c.winner);
  EXPECT_EQ(Events({"winner"}), std::vector<std::string>{"winner " + std::to_string(c.winner)});
}

// In the first row seats 0 and 3 tie at 5400, and seat 3, the first of them after out seat 2, is
// expected. In the second row the out seat itself wins a three-way tie at 5150.
INSTANTIATE_TEST_SUITE_P(
    Rows, EndGameWalkTest,
    ::testing::Values(TieWalk{"LaterSeatWinsTieAmongOthers", 4, 2, {5400, 100, 5150, 5400}, 3},
                      TieWalk{"OutSeatWinsTie", 4, 2, {5150, 100, 5150, 5150}, 2},
                      TieWalk{"FirstAfterOutBeatsLowerLater", 4, 2, {5400, 0, 5150, 5300}, 0},
                      TieWalk{"LastSeatWalkedLast", 4, 0, {5000, 4000, 4500, 5200}, 3},
                      TieWalk{"TwoSeatsSeatOneOut", 2, 1, {5100, 5050}, 0},
                      TieWalk{"OutSeatHighest", 3, 1, {4000, 6000, 5999}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndGameTest, EndOfGameLeavesTheNoGameState) {
  StartGame(2);
  GameState.OutPlayer = 1;
  GameState.PlayerScore[1] = 5000;
  GameState.Farkled = true;
  // Checked while the winner is announced: GameOver must still be false then, so it is set only
  // after this callback.
  table.OnWinner = [] { EXPECT_FALSE(GameState.GameOver); };
  Pass();
  const std::vector<std::string> expected = {
      "pause 500",       "winner 1",      "button roll off",
      "button pass off", "lastround off", "status Press \"F2\" to start a game.",
      "player ",         "focus"};
  std::vector<std::string> tail =
      timeline.Only({"pause", "winner", "button", "lastround", "status", "player", "focus"});
  // Keeps only the last eight filtered events, so earlier events of the same kinds do not count.
  tail.erase(tail.begin(), tail.end() - expected.size());
  EXPECT_EQ(tail, expected);
  EXPECT_EQ(GameState.CurrentPlayer, kNobody);
  EXPECT_TRUE(GameState.GameOver);
  EXPECT_EQ(GameState.OutPlayer, 1);
  EXPECT_EQ(GameState.PlayerScore[1], 5000);
  EXPECT_FALSE(table.IsEnabled(Button::Roll));
  EXPECT_FALSE(table.IsEnabled(Button::Pass));
  EXPECT_EQ(table.PlayerText(), "");
  EXPECT_EQ(host.PostedCount(), 0u);
  CheckInvariants();
}

TEST_F(EndGameTest, TestGameCountsTheWinAndPostsTheNextGame) {
  StartGame(5, {true, true, true, true, true});
  Settings.ComputerSpeed = 2;
  GameState.TestMode = true;
  GameState.OutPlayer = 3;
  GameState.PlayerScore[3] = 5200;
  GameState.CurrentPlayer = 2;
  GameState.Farkled = true;
  int runs = 0;
  // The next game must come only through the host's posted work: no runs after Pass, one after
  // RunPosted.
  Hooks().RunTestMode = [&] { ++runs; };
  Pass();
  EXPECT_EQ(GameState.TestWins[3], 1);
  EXPECT_EQ(Events({"winner"}), std::vector<std::string>{});
  EXPECT_EQ(Events({"pause"}), std::vector<std::string>{"pause 500"});
  EXPECT_EQ(runs, 0);
  host.RunPosted();
  EXPECT_EQ(runs, 1);
}

}  // namespace
