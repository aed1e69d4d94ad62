#include "computer/Expert.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <tuple>
#include <utility>

#include "engine/GameState.h"
#include "engine/Scoring.h"

// The tables tools/expert-tables wrote: W for the goals 5000 and 10000, row by row.
extern const double kTwoSeatWin5000[91 * 91];
extern const double kTwoSeatWin10000[191 * 191];

namespace {

int ScoresBelow(std::int32_t goal) { return TwoSeatTable::IndexOf(goal - 50) + 1; }

// The turn of one seat and its worth from the start, with the chance that it ends in a Farkle.
struct TurnStart {
  double worth = 0, farkle = 0;
};

TurnStart Start(const TwoSeatTable& table, std::int32_t mine, std::int32_t theirs, double farkle) {
  const SolvedTurn turn(TwoSeatEnds(table, mine, theirs, farkle), true);
  return {turn.Roll(0, kDice), turn.FarkleChance(0, kDice)};
}

}  // namespace

const TwoSeatTable* TwoSeatTable::Of(std::int32_t goal) {
  static const TwoSeatTable five(5000,
                                 std::vector<double>(kTwoSeatWin5000, kTwoSeatWin5000 + 91 * 91));
  static const TwoSeatTable ten(
      10000, std::vector<double>(kTwoSeatWin10000, kTwoSeatWin10000 + 191 * 191));
  if (goal == 5000) return &five;
  if (goal == 10000) return &ten;
  return nullptr;
}

TwoSeatTable::TwoSeatTable(std::int32_t goal, std::vector<double> chances)
    : goal_(goal), scores_(ScoresBelow(goal)), chances_(std::move(chances)) {
  chances_.resize(static_cast<std::size_t>(scores_) * scores_, 0.5);
}

double TwoSeatTable::Win(std::int32_t mine, std::int32_t theirs) const {
  const int a = std::clamp(IndexOf(mine), 0, scores_ - 1);
  const int b = std::clamp(IndexOf(theirs), 0, scores_ - 1);
  return chances_[static_cast<std::size_t>(a) * scores_ + b];
}

TwoSeatTable TwoSeatTable::Solve(std::int32_t goal) {
  TwoSeatTable table(goal, {});
  const int n = table.scores_;
  // Every pair of scores once (mine >= theirs), the highest sums first.
  std::vector<std::pair<int, int>> pairs;
  for (int a = 0; a < n; ++a) {
    for (int b = 0; b <= a; ++b) pairs.push_back({a, b});
  }
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& p, const auto& q) {
    return ScoreAt(p.first) + ScoreAt(p.second) > ScoreAt(q.first) + ScoreAt(q.second);
  });
  for (const auto& [a, b] : pairs) {
    double& ab = table.chances_[static_cast<std::size_t>(a) * n + b];
    double& ba = table.chances_[static_cast<std::size_t>(b) * n + a];
    // Newton's method on the pair: each turn's worth as a straight line in its Farkle's worth
    // (slope: the chance of a Farkle) at the present guess, and both lines solved together.
    for (int round = 0; round < 64; ++round) {
      const double farkleAb = 1 - ba, farkleBa = 1 - ab;
      const TurnStart sAb = Start(table, ScoreAt(a), ScoreAt(b), farkleAb);
      const TurnStart sBa = a == b ? sAb : Start(table, ScoreAt(b), ScoreAt(a), farkleBa);
      const double c1 = sAb.worth + sAb.farkle * (1 - farkleAb);
      const double c2 = sBa.worth + sBa.farkle * (1 - farkleBa);
      const double nextAb = (c1 - sAb.farkle * c2) / (1 - sAb.farkle * sBa.farkle);
      const double nextBa = c2 - sBa.farkle * nextAb;
      const bool settled = std::abs(nextAb - ab) < 1e-15 && std::abs(nextBa - ba) < 1e-15;
      ab = nextAb;
      ba = a == b ? nextAb : nextBa;
      if (settled) break;
    }
  }
  return table;
}

TurnEnds TwoSeatEnds(const TwoSeatTable& table, std::int32_t mine, std::int32_t theirs,
                     double farkle) {
  const std::int32_t goal = table.Goal();
  const std::shared_ptr<const NoneAbove> out = NoneAboveFor({theirs}, goal);
  TurnEnds ends;
  ends.farkle = farkle;
  for (std::int32_t t = 0; mine + t < std::max(goal, out->Top()); t += kPointStep) {
    const std::int32_t total = mine + t;
    if (!MayBank(mine, t)) {
      ends.bank.push_back(kNoBank);
    } else {
      ends.bank.push_back(total < goal ? 1 - table.Win(theirs, total) : out->At(total));
    }
  }
  ends.beyond = 1;
  return ends;
}

namespace {

// The chance that a seat with `banked` points ends above x in its last turn.
double Passes(std::int32_t banked, std::int32_t x) {
  return TurnSolver::Get().ReachByRolling(x - banked + kPointStep, kDice);
}

// Three seats or more: the game as a two-seat game against the seat with the best score, and
// going out as the chance that no other seat gathers enough to pass.
TurnEnds ManySeatEnds(const TwoSeatTable& table, std::int32_t mine,
                      const std::vector<std::int32_t>& others) {
  const std::int32_t goal = table.Goal();
  const std::int32_t leader = *std::max_element(others.begin(), others.end());
  const auto out = [&](std::int32_t total) {
    double chance = 1;
    for (std::int32_t theirs : others) chance *= 1 - Passes(theirs, total);
    return chance;
  };
  TurnEnds ends;
  ends.farkle = 1 - table.Win(leader, mine);
  // Past the leader's score and 40,000 more, nobody passes (below 1e-20).
  for (std::int32_t t = 0; mine + t < std::max(goal, leader + 40000); t += kPointStep) {
    const std::int32_t total = mine + t;
    if (!MayBank(mine, t)) {
      ends.bank.push_back(kNoBank);
    } else {
      ends.bank.push_back(total < goal ? 1 - table.Win(leader, total) : out(total));
    }
  }
  ends.beyond = 1;
  return ends;
}

}  // namespace

std::shared_ptr<const SolvedTurn> ExpertAim(const TableScores& table) {
  if (table.out >= 0) return table.out == table.seat ? nullptr : LastTurnAt(table);
  const TwoSeatTable* two = TwoSeatTable::Of(table.goal);
  if (!two) return nullptr;
  // The moves of one turn ask for the same turn again and again.
  static std::mutex mutex;
  static std::tuple<std::int32_t, std::int32_t, std::vector<std::int32_t>> lastKey;
  static std::shared_ptr<const SolvedTurn> last;
  const std::int32_t mine = table.scores[table.seat];
  auto key = std::make_tuple(table.goal, mine, StillToPlay(table));
  const std::lock_guard<std::mutex> lock(mutex);
  if (last && key == lastKey) return last;
  const std::vector<std::int32_t>& others = std::get<2>(key);
  if (others.size() == 1) {
    const std::int32_t theirs = others.front();
    last = std::make_shared<const SolvedTurn>(
        TwoSeatEnds(*two, mine, theirs, 1 - two->Win(theirs, mine)));
  } else {
    last = std::make_shared<const SolvedTurn>(ManySeatEnds(*two, mine, others));
  }
  lastKey = std::move(key);
  return last;
}
