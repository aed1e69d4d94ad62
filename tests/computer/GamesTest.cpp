// Whole games of computers only, five styles to 10000 at "Ridiculous" speed, without windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "computer/BotStyle.h"
#include "tools/farkle-sim/Tournament.h"

namespace {

// A thousand games take about half a minute under the address sanitizer and a few seconds
// without it; sanitized builds play fewer here (farkle-sim plays the full thousand).
#if defined(__SANITIZE_ADDRESS__)
constexpr int kGames = 300;
#else
constexpr int kGames = 1000;
#endif

// The winner by the tie rule: walking on from the seat that went out, only a strictly higher
// score takes the lead.
int TieRuleWinner(const GameRecord& g) {
  int winner = g.outSeat;
  for (int k = 1; k < g.seats; ++k) {
    const int seat = (g.outSeat + k) % g.seats;
    if (g.score[seat] > g.score[winner]) winner = seat;
  }
  return winner;
}

TEST(GamesTest, AllComputerGamesEndWithTheTieRulesWinnerAndBoundedNesting) {
  TournamentOptions options;
  options.games = kGames;
  options.goal = 10000;
  options.seed = 1;
  long fewestTurns = 1L << 30, mostTurns = 0;
  int depthOfShortest = 0, depthOfLongest = 0;
  const TournamentTotals result = RunTournament(options, [&](const GameRecord& g) {
    ASSERT_TRUE(g.over) << "game " << g.index;
    EXPECT_EQ(g.seats, 5);
    EXPECT_GE(g.score[g.outSeat], 10000) << "game " << g.index;
    EXPECT_EQ(g.winner, TieRuleWinner(g)) << "game " << g.index;
    // one seat of each style, the Random seat still Random
    EXPECT_EQ(std::set<int>(g.style.begin(), g.style.begin() + 5), (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(g.style[0], g.index % 5 + 1) << "seat order rotates game by game";
    if (g.turns < fewestTurns) fewestTurns = g.turns, depthOfShortest = g.maxDepth;
    if (g.turns > mostTurns) mostTurns = g.turns, depthOfLongest = g.maxDepth;
  });
  EXPECT_EQ(result.games, kGames);
  EXPECT_EQ(result.finished, kGames);
  EXPECT_EQ(result.endedByComputer, 0);
  int wins = 0;
  for (int entry = 0; entry < kStyleCount; ++entry) wins += result.winsByEntry[entry];
  EXPECT_EQ(wins, kGames);
  // The depth is that of one turn, however many turns a game or the whole run takes.
  EXPECT_GT(mostTurns, 2 * fewestTurns);
  EXPECT_EQ(depthOfLongest, depthOfShortest);
  EXPECT_EQ(result.maxDepth, depthOfShortest);
  EXPECT_LE(result.maxDepth, 3);
}

TEST(GamesTest, TheSameSeedPlaysTheSameGames) {
  TournamentOptions options;
  options.games = 5;
  options.goal = 5000;
  options.seed = 99;
  std::vector<std::array<std::int32_t, 8>> first, second;
  RunTournament(options, [&](const GameRecord& g) { first.push_back(g.score); });
  RunTournament(options, [&](const GameRecord& g) { second.push_back(g.score); });
  EXPECT_EQ(first, second);
  options.seed = 100;
  std::vector<std::array<std::int32_t, 8>> other;
  RunTournament(options, [&](const GameRecord& g) { other.push_back(g.score); });
  EXPECT_NE(first, other);
}

}  // namespace
