// The solved turn: its published figures, a brute-force check written from the rules' text, and
// the styles' exact values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "computer/BotStyle.h"
#include "computer/StyleValues.h"
#include "computer/TurnSolver.h"

namespace {

TEST(TurnSolver, FromAFreshTurnTheBestPlayBanks541Or515PointsOnAverage) {
  const TurnSolver& solver = TurnSolver::Get();
  EXPECT_NEAR(solver.RollValue(0, 6, true), 541.5878, 5e-5);
  EXPECT_NEAR(solver.RollValue(0, 6, false), 515.0653, 5e-5);
}

TEST(TurnSolver, BanksFrom300_250_450_1050_3050WithOneToFiveDiceLeft) {
  const TurnSolver& solver = TurnSolver::Get();
  const std::int32_t entered[] = {300, 250, 450, 1050, 3050};
  // Without banked points nothing below 500 can be banked.
  const std::int32_t newcomer[] = {500, 500, 500, 1050, 3050};
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(solver.BankThreshold(n, true), entered[n - 1]) << n << " dice";
    EXPECT_EQ(solver.BankThreshold(n, false), newcomer[n - 1]) << n << " dice";
    // ... and banking stays the better move above the threshold.
    for (std::int32_t t = entered[n - 1]; t < 6000; t += kPointStep) {
      ASSERT_GE(t, solver.RollValue(t, n, true)) << t << " with " << n << " dice";
    }
  }
}

TEST(TurnSolver, EveryValueIsExactUpToTheCapAndPastIt) {
  // A turn solved to twice the height works out step by step what the game's works out in closed
  // form past its cap: every value of either, to 25,000 points in the turn, agrees.
  const TurnSolver& game = TurnSolver::Get();
  const TurnSolver higher(2 * kSolverCap);
  double worst = 0;
  for (bool entered : {true, false}) {
    for (std::int32_t t = 0; t <= 25000; t += kPointStep) {
      for (int n = 1; n <= 6; ++n) {
        worst = std::max(worst,
                         std::abs(game.RollValue(t, n, entered) - higher.RollValue(t, n, entered)));
        worst = std::max(worst, std::abs(game.AfterChoice(t, n % 6, entered) -
                                         higher.AfterChoice(t, n % 6, entered)));
      }
    }
  }
  EXPECT_LT(worst, 1e-6);
  EXPECT_EQ(higher.BankThreshold(5, true), 3050);
  // Six dice set aside are rolled again, at the cap and past it as anywhere.
  for (std::int32_t t : {kSolverCap - kPointStep, kSolverCap, kSolverCap + 1500}) {
    EXPECT_EQ(game.AfterChoice(t, 0, true), game.RollValue(t, 6, true)) << t;
    EXPECT_LT(game.AfterChoice(t, 0, true), t) << t;
    EXPECT_EQ(game.AfterChoice(t, 3, true), t) << t;
  }
  // One die at 19,950: a 1 or a 5 takes the turn over the cap with six dice to roll again.
  EXPECT_NEAR(game.RollValue(19950, 1, true),
              (game.RollValue(20050, 6, true) + game.RollValue(20000, 6, true)) / 6, 1e-9);
}

// The same turn worked out from the rules' text alone: every ordered roll of n dice, the dice to
// keep chosen face by face (a set whole, 1s and 5s one by one, everything when all dice score),
// banking only from 500 without banked points, a pass right after a roll only after dice were
// held, six dice again after six set aside. From the cap on the turn is banked at the first
// chance; six dice set aside still roll, and what that is worth (a straight line in the points,
// since every whole roll leads back to it) is found by rolling six again until it settles.
class BruteForce {
 public:
  BruteForce(int cap, bool entered) : cap_(cap), entered_(entered) {
    for (int round = 0; round < 16; ++round) {  // each round shrinks the error 13-fold
      const double low = RollEvery(cap_, 6), high = RollEvery(cap_ + 50, 6);
      slope_ = (high - low) / 50;
      base_ = low - slope_ * cap_;
    }
  }

  double Roll(int t, int n) {
    if (t >= cap_ && n == 6) return base_ + slope_ * t;
    const auto known = memo_.find({t, n});
    if (known != memo_.end()) return known->second;
    return memo_[{t, n}] = RollEvery(t, n);
  }

 private:
  bool MayBank(int t) const { return entered_ || t >= 500; }

  double RollEvery(int t, int n) {
    int total = 1;
    for (int i = 0; i < n; ++i) total *= 6;
    double sum = 0;
    for (int code = 0; code < total; ++code) {
      int count[7] = {};
      for (int i = 0, c = code; i < n; ++i, c /= 6) ++count[c % 6 + 1];
      sum += Outcome(t, n, count);
    }
    return sum / total;
  }

  double After(int t, int left) {
    if (left == 0) return Roll(t, 6);
    if (t >= cap_) return t;
    const double roll = Roll(t, left);
    return MayBank(t) ? std::max<double>(t, roll) : roll;
  }

  double Outcome(int t, int n, const int* count) {
    bool straight = n == 6, pairs = n == 6;
    for (int f = 1; f <= 6; ++f) {
      straight = straight && count[f] == 1;
      pairs = pairs && (count[f] == 0 || count[f] == 2);
    }
    if (straight) return After(t + 1500, 0);
    if (pairs) return After(t + 500, 0);
    // For each face, the ways to keep its dice: none, or (dice kept, points).
    int ways[7] = {}, keptBy[7][7] = {}, pointsBy[7][7] = {};
    int scoring = 0, allPoints = 0;
    for (int f = 1; f <= 6; ++f) {
      ways[f] = 1;
      const int c = count[f];
      if (c >= 3) {
        keptBy[f][1] = c;
        pointsBy[f][1] = (f == 1 ? 1000 : 100 * f) << (c - 3);
        ways[f] = 2;
      } else if (f == 1 || f == 5) {
        for (int k = 1; k <= c; ++k) {
          keptBy[f][k] = k;
          pointsBy[f][k] = k * (f == 1 ? 100 : 50);
        }
        ways[f] = c + 1;
      }
      scoring += keptBy[f][ways[f] - 1];
      allPoints += pointsBy[f][ways[f] - 1];
    }
    if (scoring == 0) return 0;                        // a Farkle
    if (scoring == n) return After(t + allPoints, 0);  // every die scores: all go, six again
    double best = n < 6 && MayBank(t) ? t : 0;
    int pick[7] = {};
    while (true) {  // every combination of ways, face by face
      int kept = 0, points = 0;
      for (int f = 1; f <= 6; ++f) {
        kept += keptBy[f][pick[f]];
        points += pointsBy[f][pick[f]];
      }
      if (kept > 0) best = std::max(best, After(t + points, n - kept));
      int f = 1;
      while (f <= 6 && ++pick[f] == ways[f]) pick[f++] = 0;
      if (f > 6) break;
    }
    return best;
  }

  int cap_;
  bool entered_;
  double base_ = 0, slope_ = 0;  // six dice to roll, from the cap on
  std::map<std::pair<int, int>, double> memo_;
};

TEST(TurnSolver, SmallStatesAgreeWithABruteForceOfEveryRoll) {
  // Caps close above the states keep the brute force short; both sides bank from the cap on.
  struct Case {
    bool entered;
    int cap;
    std::vector<std::pair<std::int32_t, int>> states;  // turn points, dice to roll
  };
  const Case cases[] = {{true, 800, {{600, 1}, {600, 2}, {650, 2}, {700, 1}, {750, 6}}},
                        {false, 650, {{400, 1}, {400, 2}, {450, 2}}}};
  for (const Case& c : cases) {
    const TurnSolver solver(c.cap);
    BruteForce brute(c.cap, c.entered);
    for (const auto& [turnScore, dice] : c.states) {
      EXPECT_NEAR(solver.RollValue(turnScore, dice, c.entered), brute.Roll(turnScore, dice), 1e-9)
          << turnScore << " with " << dice << " dice, entered " << c.entered;
    }
  }
}

TEST(TurnSolver, TheLastRoundChanceFallsWithTheNeedAndAMetNeedStillRollsSixAfterSixAside) {
  const TurnSolver& solver = TurnSolver::Get();
  // Six dice to roll with the need met: a Farkle (1 in 43.2) loses, and a roll in which every die
  // scores must be rolled again, with that chance once more.
  const double again = solver.ReachAfterChoice(0, 0);
  EXPECT_LT(again, 1 - 1.0 / 43.2);
  EXPECT_GT(again, 1 - 2.0 / 43.2);
  EXPECT_EQ(solver.ReachAfterChoice(0, 3), 1.0);  // banked at once
  double previous = 1;
  for (std::int32_t need = 50; need <= 5000; need += 50) {
    const double chance = solver.ReachByRolling(need, 6);
    ASSERT_LE(chance, previous) << need;
    previous = chance;
  }
  // One die: a 1 or a 5 meets a need of 50 but, scoring wholly, sends six dice rolling again;
  // any scoring roll of six meets 50.
  EXPECT_NEAR(solver.ReachByRolling(50, 1), 2.0 / 6 * again, 1e-12);
  EXPECT_NEAR(solver.ReachByRolling(50, 6), again, 1e-12);
}

TEST(StyleValues, TheStylesReachTheirShareOfTheBestPlay) {
  const double best = TurnSolver::Get().RollValue(0, 6, true);
  struct Case {
    int style;
    double percent;  // published to one decimal
  };
  const Case cases[] = {{kNormal, 97.2}, {kCautious, 97.7}, {kFearless, 94.5}, {kSimple, 86.4}};
  double sum = 0;
  for (const Case& c : cases) {
    const double value = StyleTurnValue(c.style, true);
    sum += value;
    EXPECT_NEAR(100 * value / best, c.percent, 0.06) << StyleName(c.style);
    EXPECT_LT(value, best);
  }
  // Random draws one of the four for each turn.
  EXPECT_NEAR(100 * sum / 4 / best, 93.9, 0.06);
}

}  // namespace
