#include "tools/expert-tables/Evaluate.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>

#include "computer/TurnSolver.h"
#include "engine/GameState.h"
#include "engine/Scoring.h"

namespace {

// A move of a roll: the points set aside and the dice left (0: six to roll again).
struct Option {
  std::int32_t points = 0;
  int left = 0;
};
struct RollMoves {
  double chance = 0;
  bool whole = false;
  std::vector<Option> options;  // empty: a Farkle
};

std::vector<RollMoves> MovesOf(int n) {
  std::vector<RollMoves> all;
  for (const RollClass& roll : RollsOf(n)) {
    RollMoves moves;
    moves.chance = roll.chance;
    moves.whole = roll.AllScore();
    std::set<std::pair<std::int32_t, int>> seen;
    const int units = static_cast<int>(roll.units.size());
    for (unsigned mask = 1; mask < (1u << units); ++mask) {
      std::int32_t points = 0;
      int dice = 0;
      for (int u = 0; u < units; ++u) {
        if (!(mask & (1u << u))) continue;
        points += roll.units[u].points;
        dice += roll.units[u].dice;
      }
      if (moves.whole && dice != n) continue;
      if (seen.insert({points, n - dice}).second) moves.options.push_back({points, n - dice});
    }
    all.push_back(std::move(moves));
  }
  return all;
}

const std::vector<RollMoves>& Moves(int n) {
  static const std::vector<RollMoves> moves[7] = {{},         MovesOf(1), MovesOf(2), MovesOf(3),
                                                  MovesOf(4), MovesOf(5), MovesOf(6)};
  return moves[n];
}

// A candidate move: its worth, whether it banks, its points, and where it leads.
struct Candidate {
  double worth = kNoBank;
  bool bank = false;
  std::int32_t points = -1;
  int roll = 0;  // dice to roll, when it does not bank
  // As the players rank moves: worth, then a bank first, then the most points.
  bool Beats(const Candidate& other) const {
    if (worth != other.worth) return worth > other.worth;
    if (bank != other.bank) return bank;
    return points > other.points;
  }
};

Candidate Choose(const SolvedTurn& turn, std::int32_t t, int n, const RollMoves& roll) {
  Candidate best;
  const auto consider = [&best](const Candidate& c) {
    if (c.Beats(best)) best = c;
  };
  if (!roll.whole && n < kDice && turn.MayBank(t)) consider({turn.Bank(t), true, 0, 0});
  for (const Option& o : roll.options) {
    const std::int32_t total = t + o.points;
    const int next = o.left == 0 ? kDice : o.left;
    if (o.left != 0 && turn.MayBank(total)) consider({turn.Bank(total), true, o.points, 0});
    consider({turn.Roll(total, next), false, o.points, next});
  }
  return best;
}

// How far a turn is followed: beyond 50,000 points the chance left is below 1e-20.
constexpr int kSteps = 50000 / kPointStep;

}  // namespace

TurnOutcomes OutcomesOf(const SolvedTurn& turn) {
  TurnOutcomes out;
  out.bank.assign(kSteps + kSteps, 0.0);
  std::vector<std::array<double, 7>> mass(kSteps + kSteps, std::array<double, 7>{});
  mass[0][kDice] = 1;
  for (int step = 0; step < kSteps; ++step) {
    const std::int32_t t = step * kPointStep;
    for (int n = 1; n <= kDice; ++n) {
      const double m = mass[step][n];
      if (m < 1e-30) continue;
      for (const RollMoves& roll : Moves(n)) {
        if (roll.options.empty()) {
          out.farkle += m * roll.chance;
          continue;
        }
        const Candidate c = Choose(turn, t, n, roll);
        const int to = step + c.points / kPointStep;
        if (c.bank) {
          out.bank[to] += m * roll.chance;
        } else {
          mass[to][c.roll] += m * roll.chance;
        }
      }
    }
  }
  return out;
}

namespace {

// The chance that a seat with `banked` points ends above x in its last turn (playing for that).
double Passes(std::int32_t banked, std::int32_t x) {
  return TurnSolver::Get().ReachByRolling(x - banked + kPointStep, kDice);
}

// Chances of the first player, by the banked scores (first, second) and who is to move.
class Table2 {
 public:
  explicit Table2(int scores) : scores_(scores), v_(static_cast<std::size_t>(scores) * scores) {}
  double& operator()(int first, int second) {
    return v_[static_cast<std::size_t>(first) * scores_ + second];
  }

 private:
  int scores_;
  std::vector<double> v_;
};

// Every pair of scores, the highest sums first.
std::vector<std::pair<int, int>> PairsDown(int scores) {
  std::vector<std::pair<int, int>> pairs;
  for (int a = 0; a < scores; ++a) {
    for (int b = 0; b < scores; ++b) pairs.push_back({a, b});
  }
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& p, const auto& q) {
    return TwoSeatTable::ScoreAt(p.first) + TwoSeatTable::ScoreAt(p.second) >
           TwoSeatTable::ScoreAt(q.first) + TwoSeatTable::ScoreAt(q.second);
  });
  return pairs;
}

// The sum over a turn's banks of the chance of each and what follows it: `after(total)` below the
// goal, and above it the chance that the other seat (with `theirs`) does not then pass the total.
double AfterBanks(const TurnOutcomes& turn, std::int32_t mine, std::int32_t theirs,
                  std::int32_t goal, const std::function<double(std::int32_t)>& after) {
  double sum = 0;
  for (std::size_t s = 1; s < turn.bank.size(); ++s) {
    if (turn.bank[s] == 0) continue;
    const std::int32_t total = mine + static_cast<std::int32_t>(s) * kPointStep;
    sum += turn.bank[s] * (total < goal ? after(total) : 1 - Passes(theirs, total));
  }
  return sum;
}

using Player = std::function<const TurnOutcomes&(std::int32_t mine, std::int32_t theirs)>;

// The first player's chance to win when it starts the game and when the second one does.
Duel Play(const TwoSeatTable& table, const Player& first, const Player& second) {
  const int n = table.Scores();
  const std::int32_t goal = table.Goal();
  Table2 firstToMove(n), secondToMove(n);
  for (const auto& pair : PairsDown(n)) {
    const int e = pair.first, o = pair.second;  // named here: lambdas below take them
    const std::int32_t mine = TwoSeatTable::ScoreAt(e), theirs = TwoSeatTable::ScoreAt(o);
    const TurnOutcomes& a = first(mine, theirs);
    const TurnOutcomes& b = second(theirs, mine);
    const double afterA = AfterBanks(a, mine, theirs, goal, [&](std::int32_t total) {
      return secondToMove(TwoSeatTable::IndexOf(total), o);
    });
    // The second player's banks, as the first player's chance: 1 less its own.
    const double afterB = AfterBanks(b, theirs, mine, goal, [&](std::int32_t total) {
      return 1 - firstToMove(e, TwoSeatTable::IndexOf(total));
    });
    const double bFails = b.farkle;  // and the first player moves with both scores as they were
    const double bWinsNot = (1 - b.farkle) - afterB;  // the first player's chance after b's banks
    firstToMove(e, o) = (afterA + a.farkle * bWinsNot) / (1 - a.farkle * bFails);
    secondToMove(e, o) = bWinsNot + bFails * firstToMove(e, o);
  }
  return {firstToMove(0, 0), secondToMove(0, 0)};
}

// The best answer to Optimal: at every pair of scores the turn solved for its own chance to win.
Duel BestAnswer(const TwoSeatTable& table, const Player& optimal) {
  const int n = table.Scores();
  const std::int32_t goal = table.Goal();
  Table2 answerToMove(n), optimalToMove(n);
  for (const auto& pair : PairsDown(n)) {
    const int e = pair.first, o = pair.second;  // named here: lambdas below take them
    const std::int32_t mine = TwoSeatTable::ScoreAt(e), theirs = TwoSeatTable::ScoreAt(o);
    const TurnOutcomes& b = optimal(theirs, mine);
    const double afterB = AfterBanks(b, theirs, mine, goal, [&](std::int32_t total) {
      return 1 - answerToMove(e, TwoSeatTable::IndexOf(total));
    });
    const double optimalLeaves = (1 - b.farkle) - afterB;
    // answer = f(farkle), farkle = optimalLeaves + b.farkle * answer: Newton on the Farkle's worth.
    double answer = 0.5;
    for (int round = 0; round < 64; ++round) {
      const double farkle = optimalLeaves + b.farkle * answer;
      TurnEnds ends;
      ends.farkle = farkle;
      for (std::int32_t t = 0; mine + t < goal + 40000; t += kPointStep) {
        const std::int32_t total = mine + t;
        if (!MayBank(mine, t)) {
          ends.bank.push_back(kNoBank);
        } else {
          ends.bank.push_back(total < goal ? optimalToMove(TwoSeatTable::IndexOf(total), o)
                                           : 1 - Passes(theirs, total));
        }
      }
      ends.beyond = 1;
      const SolvedTurn turn(std::move(ends), true);
      const double v = turn.Roll(0, kDice), d = turn.FarkleChance(0, kDice);
      const double next = (v - d * farkle + d * optimalLeaves) / (1 - d * b.farkle);
      const bool settled = std::abs(next - answer) < 1e-15;
      answer = next;
      if (settled) break;
    }
    answerToMove(e, o) = answer;
    optimalToMove(e, o) = optimalLeaves + b.farkle * answer;
  }
  return {answerToMove(0, 0), optimalToMove(0, 0)};
}

void Line(std::FILE* out, const char* what, const Duel& d) {
  std::fprintf(out, "%-34s %8.4f%% %8.4f%% %8.4f%%\n", what, 100 * d.firstMoves,
               100 * d.secondMoves, 50 * (d.firstMoves + d.secondMoves));
}

}  // namespace

void PrintEvaluation(std::FILE* out, const TwoSeatTable& table) {
  const TurnOutcomes optimalTurn[2] = {OutcomesOf(TurnSolver::Get().Points(false)),
                                       OutcomesOf(TurnSolver::Get().Points(true))};
  const Player optimal = [&](std::int32_t mine, std::int32_t) -> const TurnOutcomes& {
    return optimalTurn[MayBank(mine, 0) ? 1 : 0];
  };
  std::vector<TurnOutcomes> expertTurns(static_cast<std::size_t>(table.Scores()) * table.Scores());
  std::vector<bool> known(expertTurns.size());
  const Player expert = [&](std::int32_t mine, std::int32_t theirs) -> const TurnOutcomes& {
    const std::size_t i = static_cast<std::size_t>(TwoSeatTable::IndexOf(mine)) * table.Scores() +
                          TwoSeatTable::IndexOf(theirs);
    if (!known[i]) {
      expertTurns[i] =
          OutcomesOf(SolvedTurn(TwoSeatEnds(table, mine, theirs, 1 - table.Win(theirs, mine))));
      known[i] = true;
    }
    return expertTurns[i];
  };
  std::fprintf(out, "Two seats to %d, exact chances to win of the first player named\n",
               table.Goal());
  std::fprintf(out, "%-34s %9s %9s %9s\n", "", "1st seat", "2nd seat", "both");
  Line(out, "Optimal against Optimal", Play(table, optimal, optimal));
  Line(out, "Expert against Optimal", Play(table, expert, optimal));
  Line(out, "Expert against Expert", Play(table, expert, expert));
  Line(out, "best answer to Optimal", BestAnswer(table, optimal));
  std::fprintf(out, "Expert's own table: W(0, 0) = %.4f%%\n", 100 * table.Win(0, 0));
}
