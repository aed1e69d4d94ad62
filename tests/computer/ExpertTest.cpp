// Expert's two-seat table: every chance in it is what one turn, worked out by brute force from the
// rules' text (support/BruteTurn.h), makes of the chances it leads to. The game's value is the one
// table that holds so everywhere (every bank raises the sum of the scores, and at each sum the two
// seats' chances hang on each other only through a Farkle, less than certain), so this checks
// every entry.
#include <gtest/gtest.h>

#include <vector>

#include "computer/Expert.h"
#include "support/BruteTurn.h"

namespace {

// W(mine, theirs) as the brute force works it out from the table's other entries. A lead of
// 13,000 counts as a sure win: the other seat passes it in its last turn less than once in ten
// million tries, and the turn gets there more rarely still (off by 2e-10 at most).
double ByBruteForce(const TwoSeatTable& table, int mine, int theirs, Gathering& gathering) {
  const int goal = table.Goal();
  const auto bank = [&](int t) -> double {
    const int total = mine + t;
    if (mine < 500 && t < 500) return -1;  // the first bank takes 500
    if (total < goal) return 1 - table.Win(theirs, total);
    // Gone out: the other seat wins only by ending above the total.
    return 1 - gathering.Chance(total - theirs + 50, 6);
  };
  BruteTurn turn(bank, 1 - table.Win(theirs, mine), theirs + 13000 - mine);
  return turn.Rolling(0, 6);
}

TEST(TwoSeatTable, EveryChanceToOneThousandIsWhatItsTurnMakesOfTheChancesItLeadsTo) {
  const TwoSeatTable table = TwoSeatTable::Solve(1000);
  ASSERT_EQ(table.Scores(), 11);  // 0, 500, 550, ... 950
  Gathering gathering;
  for (int a = 0; a < table.Scores(); ++a) {
    for (int b = 0; b < table.Scores(); ++b) {
      const int mine = TwoSeatTable::ScoreAt(a), theirs = TwoSeatTable::ScoreAt(b);
      EXPECT_NEAR(table.Win(mine, theirs), ByBruteForce(table, mine, theirs, gathering), 1e-9)
          << mine << " against " << theirs;
    }
  }
  // The seat to move is ahead at equal scores, and a Farkle to nothing at 950 against 950 still
  // leaves it a chance.
  EXPECT_GT(table.Win(0, 0), 0.5);
  EXPECT_GT(table.Win(950, 950), table.Win(0, 950));
}

TEST(TwoSeatTable, TheGamesTablesHoldTheSameWhereverTried) {
  Gathering gathering;
  const std::vector<std::pair<int, int>> pairs = {
      {0, 0}, {0, 4950}, {4950, 0}, {500, 550}, {2500, 3000}, {4950, 4950}, {4000, 4900}};
  for (int goal : {5000, 10000}) {
    const TwoSeatTable* table = TwoSeatTable::Of(goal);
    ASSERT_NE(table, nullptr);
    for (const auto& [mine, theirs] : pairs) {
      const int a = goal == 10000 ? 2 * mine : mine, b = goal == 10000 ? 2 * theirs : theirs;
      EXPECT_NEAR(table->Win(a, b), ByBruteForce(*table, a, b, gathering), 1e-9)
          << a << " against " << b << " to " << goal;
    }
  }
  EXPECT_EQ(TwoSeatTable::Of(7500), nullptr);
}

}  // namespace
