// The last round for any number of seats: against a brute force of the whole round written from
// the rules' text (support/BruteTurn.h), and the hint in the state where playing for the best
// score alone goes wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "computer/BotStyle.h"
#include "computer/Computer.h"
#include "computer/LastRound.h"
#include "computer/TurnAdvice.h"
#include "engine/GameState.h"
#include "support/BruteTurn.h"
#include "support/EngineTest.h"

namespace {

// The round from the seat to move on, seat by seat: each plays its turn for its own chance to win
// (ending above the running best, at or above every seat after it), worked out over every roll.
// The last seat plays only to gather what it needs. Past a total of `best` + 20,000 a seat counts
// as sure to win; for a running best above `best` + 6,000 each seat after the one to move is taken
// to pass it as often as it could gather the points at all, which is off by less than the product
// of two such chances (and the seat to move gets there once in 2,000 turns).
class RoundByBruteForce {
 public:
  RoundByBruteForce(std::vector<int> banked, int best) : banked_(std::move(banked)), best_(best) {
    for (int n = 1; n <= 6; ++n) throws_[n] = ThrowsOf(n);
  }

  // The seat to move: its chance to win rolling n dice with t points in the turn, or banking t.
  double Rolling(int t, int n) { return Turn(0, best_, t, n).first; }
  double Banking(int t) { return Bank(0, best_, t).first; }

 private:
  using Worth = std::pair<double, double>;  // the seat's chance to win, its chance to pass x

  double Gathers(std::size_t j, int x) { return gathering_.Chance(x - banked_[j] + 50, 6); }

  // The chance that none of the seats from j on ends above x.
  double NobodyPasses(std::size_t j, int x) {
    if (j == banked_.size()) return 1;
    if (j + 1 == banked_.size()) return 1 - Gathers(j, x);
    if (x > best_ + 6000) return (1 - Gathers(j, x)) * NobodyPasses(j + 1, x);
    const auto key = std::make_pair(j, x);
    const auto known = stays_.find(key);
    if (known != stays_.end()) return known->second;
    return stays_[key] = (1 - Turn(j, x, 0, 6).second) * NobodyPasses(j + 1, x);
  }

  Worth Turn(std::size_t j, int x, int t, int n) {
    const int total = banked_[j] + t;
    if (total > best_ + 20000) return {1, 1};
    // Past the line the turn no longer depends on x.
    const long long key =
        ((static_cast<long long>(j) * 1000 + (total > x ? 999 : (x - best_) / 50)) * 1000 +
         t / 50) *
            8 +
        n;
    const auto known = turns_.find(key);
    if (known != turns_.end()) return known->second;
    Worth sum{0, 0};
    for (const Throw& roll : throws_[n]) {
      if (roll.keeps.empty()) continue;  // a Farkle: nothing to win, nothing passed
      Worth best{-1, 0};
      if (!roll.whole && n < 6) best = Bank(j, x, t);  // a pass right after the roll
      for (const auto& [points, kept] : roll.keeps) {
        const Worth w = After(j, x, t + points, roll.whole ? 0 : n - kept);
        if (w.first > best.first) best = w;
      }
      sum.first += roll.chance * best.first;
      sum.second += roll.chance * best.second;
    }
    return turns_[key] = sum;
  }

  Worth Bank(std::size_t j, int x, int t) {
    const int total = banked_[j] + t;
    return total > x ? Worth{NobodyPasses(j + 1, total), 1} : Worth{0, 0};
  }

  Worth After(std::size_t j, int x, int t, int left) {
    if (left == 0) return Turn(j, x, t, 6);
    const Worth bank = Bank(j, x, t), roll = Turn(j, x, t, left);
    return bank.first >= roll.first ? bank : roll;
  }

  std::vector<int> banked_;
  int best_;
  std::vector<Throw> throws_[7];
  Gathering gathering_;
  std::map<std::pair<std::size_t, int>, double> stays_;
  std::unordered_map<long long, Worth> turns_;
};

TEST(LastRound, EverySeatStillToPlayPlaysForItsOwnChanceToWinAsABruteForceOfTheRoundFinds) {
  struct Case {
    TableScores table;
    std::vector<std::pair<int, int>> states;  // turn points, dice to roll
  };
  const Case cases[] = {
      // Three seats: seat 0 went out with 10,000; 9,950 plays, 9,950 after it.
      {{{10000, 9950, 9950}, 1, 0, 10000}, {{0, 6}, {100, 5}, {200, 2}, {450, 1}}},
      // Three seats to 5000, the best already raised by a seat after the one that went out.
      {{{4500, 5200, 5050}, 0, 1, 5000}, {{0, 6}, {650, 3}, {800, 1}}},
      // Four seats: two still to play after the seat to move, one far behind.
      {{{10000, 9900, 9950, 6000}, 1, 0, 10000}, {{0, 6}, {150, 4}, {300, 1}}},
  };
  for (const Case& c : cases) {
    const std::shared_ptr<const SolvedTurn> turn = LastTurnAt(c.table);
    std::vector<int> order = {c.table.scores[c.table.seat]};
    for (std::int32_t b : StillToPlay(c.table)) order.push_back(b);
    RoundByBruteForce brute(order, BestSoFar(c.table));
    for (const auto& [t, n] : c.states) {
      EXPECT_NEAR(turn->Roll(t, n), brute.Rolling(t, n), 1e-9) << t << " points, " << n << " dice";
      EXPECT_NEAR(std::max(0.0, turn->Bank(t)), brute.Banking(t), 1e-9) << "bank " << t;
    }
  }
}

TEST(LastRound, TheSeatsStillToPlayAndTheScoreToBeatFollowTheTurnOrderFromTheSeatThatWentOut) {
  const TableScores table{{5100, 4000, 5600, 4800, 3000}, 4, 2, 5000};
  // Seat 2 went out; seat 3 has played; seat 4 plays, then seats 0 and 1.
  EXPECT_EQ(StillToPlay(table), (std::vector<std::int32_t>{5100, 4000}));
  EXPECT_EQ(BestSoFar(table), 5600);
  const TableScores last{{5100, 4000, 5600, 4800, 3000}, 1, 2, 5000};
  EXPECT_TRUE(StillToPlay(last).empty());
  EXPECT_EQ(BestSoFar(last), 5600);
}

class LastRoundHint : public EngineTest {};

TEST_F(LastRoundHint, KeepsTheOneAndRollsWhenASeatStillToPlayNeedsLittle) {
  // Seat 0 went out with 10,000; seat 1 has 9,950 and seat 2, to play after it, 9,950 too.
  StartGame(3, {}, 10000);
  GameState.PlayerScore = {10000, 9950, 9950};
  GameState.OutPlayer = 0;
  GameState.CurrentPlayer = 1;
  Roll({1, 2, 3, 4, 6, 6});
  EXPECT_EQ(HintNow().text, "Set aside the 1 and roll 5 dice");
  TurnPosition p;
  ASSERT_TRUE(PositionNow(p));
  const std::vector<TurnChoice> choices = ChoicesAt(p);
  ASSERT_EQ(choices.size(), 2u);  // the 1 then a roll, or the 1 then a bank
  EXPECT_NEAR(choices[0].value, 0.3164, 5e-5);
  EXPECT_TRUE(choices[1].bank);
  EXPECT_NEAR(choices[1].value, 0.0441, 5e-5);
  EXPECT_NEAR(p.aim->Roll(0, 6), 0.4048, 5e-5);  // the whole turn, played at its best
}

// The last round's first turn that is weighed is worked out while the pass and the first roll take
// their time: the very turn that seat's first move asks for, or nothing when only styles that
// never ask play.
class LastRoundAhead : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InstallComputerPlayers();
    TakePreparedTurn();  // whatever an earlier test left
  }
};

TEST_F(LastRoundAhead, TheFirstSeatToPlayFindsItsTurnWorkedOut) {
  struct Row {
    const char* what;
    std::vector<bool> computers;
    std::array<std::uint8_t, 3> styles;
    int prepared;  // the seat whose turn is worked out; -1 none
  };
  const Row rows[] = {
      {"an Expert plays next", {false, true, true}, {0, kExpert, kExpert}, 1},
      {"a person plays next, who may ask for the Hint", {false, false, true}, {0, 0, kNormal}, 1},
      {"a Normal computer, then an Expert", {false, true, true}, {0, kNormal, kExpert}, 2},
      {"Normal computers only", {false, true, true}, {0, kNormal, kNormal}, -1},
  };
  for (const Row& row : rows) {
    StartGame(3, row.computers, 5000);
    std::copy(row.styles.begin(), row.styles.end(), GameState.PlayerStyle.begin());
    GameState.PlayerScore = {4800, 4000, 4650};
    Roll({5, 5, 5, 2, 3, 4});
    Click(0);
    Pass();  // seat 0 goes out with 5,300
    const std::optional<PreparedTurn> ahead = TakePreparedTurn();
    ASSERT_EQ(ahead.has_value(), row.prepared >= 0) << row.what;
    if (!ahead) continue;
    EXPECT_EQ(ahead->table.seat, row.prepared) << row.what;
    // That seat's first move, the seats before it having banked too little to raise the best.
    if (row.prepared == 2) GameState.PlayerScore[1] = 4300;
    GameState.CurrentPlayer = static_cast<std::uint8_t>(row.prepared);
    const TableScores first = TableNow();
    EXPECT_EQ(BestSoFar(first), 5300) << row.what;
    EXPECT_EQ(LastTurnAt(first), ahead->turn) << row.what << ": worked out again";
  }
}

TEST_F(LastRoundAhead, AGameResumedInTheLastRoundWorksOutTheTurnOfTheSeatToPlay) {
  NewGameSetup setup;
  for (int i = 0; i < 4; ++i) {
    setup.Seats[i].Name = "P" + std::to_string(i);
    setup.Seats[i].Computer = i != 0;
    setup.Seats[i].Style = kExpert;
    setup.Seats[i].Score = std::array<std::int32_t, 4>{9000, 10250, 9400, 8800}[i];
  }
  setup.Count = 4;
  setup.Goal = 10000;
  setup.OutPlayer = 1;
  setup.CurrentPlayer = 3;  // seat 2 has played its last turn
  SetUpNewGame(setup);
  const std::optional<PreparedTurn> ahead = TakePreparedTurn();
  ASSERT_TRUE(ahead.has_value());
  EXPECT_EQ(LastTurnAt(TableNow()), ahead->turn);
  EXPECT_EQ(BestSoFar(ahead->table), 10250);
  EXPECT_EQ(StillToPlay(ahead->table), std::vector<std::int32_t>{9000});
}

}  // namespace
