// The tables are built on first use rather than at build time: the game's take a few milliseconds
// in an optimised build (bench/turn_values.cpp measures it), nothing at start-up asks for them,
// and a generated table would only move that cost into the build.
//
// The work of a step is the same for every turn: the rolls of n dice are gathered into groups
// that offer the same moves (the same points with the same dice left), about 190 groups in all,
// so a step weighs about 500 moves whatever the turn is played for.
#include "computer/TurnSolver.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/GameState.h"
#include "engine/Scoring.h"

namespace {

// The distinct outcomes of setting aside a nonempty set of a roll's units: (points, dice left).
using Outcome = std::pair<std::int32_t, int>;

std::set<Outcome> OutcomesOf(const RollClass& roll) {
  std::set<Outcome> outcomes;
  const int units = static_cast<int>(roll.units.size());
  for (unsigned mask = 1; mask < (1u << units); ++mask) {
    std::int32_t points = 0;
    int dice = 0;
    for (int u = 0; u < units; ++u) {
      if (mask & (1u << u)) {
        points += roll.units[u].points;
        dice += roll.units[u].dice;
      }
    }
    outcomes.insert({points, roll.thrown - dice});
  }
  return outcomes;
}

std::int32_t AllPoints(const RollClass& roll) {
  std::int32_t points = 0;
  for (const ScoringUnit& u : roll.units) points += u.points;
  return points;
}

RollClass ClassOf(const std::array<int, 6>& face, int n) {
  static const double kFactorial[7] = {1, 1, 2, 6, 24, 120, 720};
  RollClass roll;
  roll.thrown = n;
  std::array<std::int16_t, kDice> value{};
  value.fill(kNoDie);
  int count[7] = {};
  for (int i = 0; i < n; ++i) {
    value[i] = static_cast<std::int16_t>(face[i]);
    ++count[face[i]];
  }
  for (int i = 0; i < kDice; ++i) roll.face[i] = value[i];
  double orders = kFactorial[n];
  for (int f = 1; f <= 6; ++f) orders /= kFactorial[count[f]];
  double all = 1;
  for (int i = 0; i < n; ++i) all *= 6;
  roll.chance = orders / all;
  std::array<std::string, kDice> tags;
  TagRoll(value, n, tags);
  roll.units = UnitsOf(tags, static_cast<std::uint8_t>((1u << n) - 1));
  for (int i = 0; i < n; ++i) roll.blanks += tags[i] == kNoScoreTag;
  return roll;
}

std::vector<RollClass> BuildRolls(int n) {
  std::vector<RollClass> rolls;
  std::array<int, 6> face{};
  // Faces ascending: each class of equal faces once.
  auto visit = [&](auto&& self, int slot, int from) -> void {
    if (slot == n) {
      rolls.push_back(ClassOf(face, n));
      return;
    }
    for (int f = from; f <= 6; ++f) {
      face[slot] = f;
      self(self, slot + 1, f);
    }
  };
  visit(visit, 0, 1);
  return rolls;
}

// A move of a roll: set dice aside worth `steps` steps, leaving `left` dice (0: six roll again).
struct Move {
  int steps = 0;
  int left = 0;
};

// Rolls of n dice that offer the same moves, with their summed chance. A whole roll (every die
// scores) offers one move, all its dice with six to roll again; any other may also pass right
// after the roll when dice were set aside before it (fewer than six thrown) and the seat may bank.
struct Group {
  double chance = 0;
  int first = 0;  // its moves in Catalogue::moves, the most points first
  int count = 0;
  bool whole = false;
};

// How far past a step one roll can carry the turn (six 1s, 8,000 points), plus the step itself.
constexpr int kReach = 8000 / kPointStep + 1;

struct Catalogue {
  std::array<std::vector<RollClass>, 7> rolls;
  std::array<std::vector<Group>, 7> groups;
  std::vector<Move> moves;
  // For a seat that banks at its first chance, by the dice thrown: the chance of a Farkle, of a
  // roll that leaves dice, of a whole roll; the summed chance times points of the best move of
  // the rolls that leave dice, and of the whole rolls.
  std::array<double, 7> farkle{}, partial{}, whole{}, partialPoints{}, wholePoints{};

  Catalogue() {
    for (int n = 1; n <= kDice; ++n) {
      rolls[n] = BuildRolls(n);
      GroupRolls(n);
    }
  }

 private:
  void GroupRolls(int n) {
    // Keyed by the moves (points, dice left), most points first, and whether the roll is whole.
    std::map<std::pair<std::vector<Outcome>, bool>, double> chances;
    for (const RollClass& roll : rolls[n]) {
      if (roll.Farkle()) {
        farkle[n] += roll.chance;
        continue;
      }
      const bool isWhole = roll.AllScore();
      std::vector<Outcome> outcomes;
      if (isWhole) {
        outcomes.push_back({AllPoints(roll), 0});
      } else {
        const std::set<Outcome> all = OutcomesOf(roll);
        outcomes.assign(all.rbegin(), all.rend());
      }
      chances[{outcomes, isWhole}] += roll.chance;
      const double points = outcomes.front().first;
      (isWhole ? whole : partial)[n] += roll.chance;
      (isWhole ? wholePoints : partialPoints)[n] += roll.chance * points;
    }
    for (const auto& [key, chance] : chances) {
      groups[n].push_back(
          {chance, static_cast<int>(moves.size()), static_cast<int>(key.first.size()), key.second});
      for (const Outcome& o : key.first) moves.push_back({o.first / kPointStep, o.second});
    }
  }
};

const Catalogue& TheCatalogue() {
  static const Catalogue catalogue;
  return catalogue;
}

// The best move of a group of rolls, from the rows ahead: its worth, and with kChance the chance
// of a Farkle of the play it starts. Of moves of equal worth the first is taken: the pass, then
// the most points.
template <bool kChance, typename Row>
std::pair<double, double> BestMove(const Catalogue& c, const Group& g, const Row* ahead,
                                   const Row* aheadChance, double pass) {
  double best = g.whole ? kNoBank : pass;
  double bestChance = 0;
  for (int m = g.first; m < g.first + g.count; ++m) {
    const Move& move = c.moves[m];
    const double worth = ahead[move.steps].after[move.left];
    if (worth <= best) continue;
    best = worth;
    if constexpr (kChance) bestChance = aheadChance[move.steps].after[move.left];
  }
  return {best, bestChance};
}

// One step of the solve: the row of this step from the rows ahead of it (`ahead[k]` is k steps
// on; `ahead[0]` is the row written), for a bank worth `bank` here (kNoBank: none) and a Farkle
// worth `farkle`. With kChance, the chance of a Farkle of the same play into `aheadChance`.
template <bool kChance, typename Row>
void SolveStep(const Catalogue& c, Row* ahead, Row* aheadChance, double bank, double farkle) {
  Row& out = ahead[0];
  Row spare;
  Row& outChance = kChance ? aheadChance[0] : spare;
  for (int n = 1; n <= kDice; ++n) {
    double value = c.farkle[n] * farkle;
    double chance = c.farkle[n];
    const double pass = n < kDice ? bank : kNoBank;
    for (const Group& g : c.groups[n]) {
      const auto [best, bestChance] = BestMove<kChance>(c, g, ahead, aheadChance, pass);
      value += g.chance * best;
      chance += g.chance * bestChance;
    }
    out.roll[n - 1] = value;
    outChance.roll[n - 1] = chance;
  }
  out.after[0] = out.roll[kDice - 1];
  outChance.after[0] = outChance.roll[kDice - 1];
  for (int left = 1; left < kDice; ++left) {
    const bool banks = bank != kNoBank && bank >= out.roll[left - 1];
    out.after[left] = banks ? bank : out.roll[left - 1];
    outChance.after[left] = banks ? 0.0 : outChance.roll[left - 1];
  }
}

// Steps from-1 down to 0 of rows whose steps from `from` on are filled.
template <typename Row>
void SolveDown(int from, std::vector<Row>& rows, std::vector<Row>* chances,
               const std::vector<double>& bank, double farkle) {
  const Catalogue& c = TheCatalogue();
  for (int step = from - 1; step >= 0; --step) {
    const double worth = step < static_cast<int>(bank.size()) ? bank[step] : kNoBank;
    if (chances) {
      SolveStep<true>(c, &rows[step], &(*chances)[step], worth, farkle);
    } else {
      SolveStep<false>(c, &rows[step], static_cast<Row*>(nullptr), worth, farkle);
    }
  }
}

}  // namespace

std::vector<ScoringUnit> UnitsOf(const std::array<std::string, 6>& tags, std::uint8_t inPlay) {
  std::vector<ScoringUnit> units;
  for (int i = 0; i < kDice; ++i) {
    const std::string& tag = tags[i];
    if (!(inPlay & (1u << i)) || TagPoints(tag) <= 0) continue;
    const auto bit = static_cast<std::uint8_t>(1u << i);
    auto set = std::find_if(units.begin(), units.end(), [&](const ScoringUnit& u) {
      return u.tag == tag && !IsSingleTag(tag);
    });
    if (set != units.end()) {
      set->slotMask |= bit;
      ++set->dice;
    } else {
      units.push_back({tag, TagPoints(tag), 1, bit});
    }
  }
  return units;
}

const std::vector<RollClass>& RollsOf(int n) {
  return TheCatalogue().rolls[std::clamp(n, 1, kDice)];
}

SolvedTurn::SolvedTurn(TurnEnds ends, bool farkleChance)
    : top_(static_cast<int>(ends.bank.size())),
      farkle_(ends.farkle),
      beyond_(ends.beyond),
      slope_(ends.slope),
      bank_(std::move(ends.bank)) {
  const int size = top_ + kReach;
  rows_.resize(size);
  for (int step = top_; step < size; ++step) {
    rows_[step] = TailRow(step);
    bank_.push_back(beyond_ + slope_ * (step - top_) * kPointStep);
  }
  if (farkleChance) chances_.assign(size, TailChanceRow());
  SolveDown(top_, rows_, farkleChance ? &chances_ : nullptr, bank_, farkle_);
}

// From the top on the seat banks at its first chance, taking the most points; six dice set aside
// roll again. With a bank worth u(t) = beyond + slope * (t - top), rolling six dice is then worth
// a + b * (t - top) for every t: the whole rolls (chance w, points P in all) lead back to six
// dice, so b = slope * partial / (1 - w) and a follows from the rest, solved for a.
SolvedTurn::Row SolvedTurn::TailRow(int step) const {
  const Catalogue& c = TheCatalogue();
  const double d = static_cast<double>(step - top_) * kPointStep;
  const double bank = beyond_ + slope_ * d;
  const double b = slope_ * c.partial[kDice] / (1 - c.whole[kDice]);
  const double a = (c.farkle[kDice] * farkle_ + c.partial[kDice] * beyond_ +
                    slope_ * c.partialPoints[kDice] + b * c.wholePoints[kDice]) /
                   (1 - c.whole[kDice]);
  Row row;
  for (int n = 1; n <= kDice; ++n) {
    row.roll[n - 1] = c.farkle[n] * farkle_ + c.partial[n] * bank + slope_ * c.partialPoints[n] +
                      c.whole[n] * (a + b * d) + b * c.wholePoints[n];
  }
  row.after[0] = row.roll[kDice - 1];
  for (int left = 1; left < kDice; ++left) row.after[left] = bank;
  return row;
}

SolvedTurn::Row SolvedTurn::TailChanceRow() const {
  const Catalogue& c = TheCatalogue();
  const double six = c.farkle[kDice] / (1 - c.whole[kDice]);
  Row row;
  for (int n = 1; n <= kDice; ++n) row.roll[n - 1] = c.farkle[n] + c.whole[n] * six;
  row.after[0] = six;
  return row;
}

const SolvedTurn::Row& SolvedTurn::RowAt(int step, std::vector<Row>& spare, bool chance) const {
  const std::vector<Row>& rows = chance ? chances_ : rows_;
  step = std::max(step, 0);
  if (step < static_cast<int>(rows.size())) return rows[step];
  spare.assign(1, chance ? TailChanceRow() : TailRow(step));
  return spare[0];
}

double SolvedTurn::Bank(std::int32_t turnScore) const {
  const int step = std::max(turnScore, 0) / kPointStep;
  if (step < static_cast<int>(bank_.size())) return bank_[step];
  return beyond_ + slope_ * (step - top_) * kPointStep;
}

double SolvedTurn::Roll(std::int32_t turnScore, int n) const {
  std::vector<Row> spare;
  return RowAt(std::max(turnScore, 0) / kPointStep, spare, false).roll[std::clamp(n, 1, kDice) - 1];
}

double SolvedTurn::After(std::int32_t turnScore, int diceLeft) const {
  std::vector<Row> spare;
  const int left = diceLeft >= kDice ? 0 : std::max(diceLeft, 0);
  return RowAt(std::max(turnScore, 0) / kPointStep, spare, false).after[left];
}

double SolvedTurn::FarkleChance(std::int32_t turnScore, int n) const {
  if (chances_.empty()) return 0;
  std::vector<Row> spare;
  return RowAt(std::max(turnScore, 0) / kPointStep, spare, true).roll[std::clamp(n, 1, kDice) - 1];
}

std::pair<double, double> SolvedTurn::StartUnder(std::int32_t line) const {
  const int under = (std::max(line, 0) + kPointStep - 1) / kPointStep;
  thread_local std::vector<Row> rows, chances;
  rows.resize(under + kReach);
  chances.resize(under + kReach);
  std::vector<Row> spare;
  for (int step = under; step < under + kReach; ++step) {
    rows[step] = RowAt(step, spare, false);
    chances[step] = chances_.empty() ? Row{} : RowAt(step, spare, true);
  }
  SolveDown(under, rows, &chances, {}, farkle_);
  return {rows[0].roll[kDice - 1], chances[0].roll[kDice - 1]};
}

namespace {

// The most points: a bank is worth its points, where the entry rule allows it.
TurnEnds MostPoints(std::int32_t cap, bool entered) {
  TurnEnds ends;
  for (std::int32_t t = 0; t < cap; t += kPointStep) {
    ends.bank.push_back(MayBank(entered ? kEntryPoints : 0, t) ? static_cast<double>(t) : kNoBank);
  }
  ends.beyond = cap;
  ends.slope = 1;
  return ends;
}

// Gathering a need counted down from the top: turn points t stand for a need of top - t, and a
// bank (once the need is met) is a sure success.
constexpr std::int32_t kReachTop = 40000;

TurnEnds Gathering() {
  TurnEnds ends;
  ends.bank.assign(kReachTop / kPointStep, kNoBank);
  ends.beyond = 1;
  return ends;
}

}  // namespace

const TurnSolver& TurnSolver::Get() {
  static const TurnSolver solver(kSolverCap);
  return solver;
}

TurnSolver::TurnSolver(std::int32_t cap)
    : cap_(std::max(cap / kPointStep, 1) * kPointStep),
      points_{SolvedTurn(MostPoints(cap_, false)), SolvedTurn(MostPoints(cap_, true))},
      reach_(Gathering()) {}

double TurnSolver::RollValue(std::int32_t turnScore, int n, bool entered) const {
  return Points(entered).Roll(turnScore, n);
}

double TurnSolver::AfterChoice(std::int32_t turnScore, int diceLeft, bool entered) const {
  return Points(entered).After(turnScore, diceLeft);
}

double TurnSolver::ReachByRolling(std::int32_t need, int n) const {
  if (need > kReachTop) return 0;
  const std::int32_t steps = need <= 0 ? 0 : (need + kPointStep - 1) / kPointStep;
  return reach_.Roll(kReachTop - steps * kPointStep, n);
}

double TurnSolver::ReachAfterChoice(std::int32_t need, int diceLeft) const {
  if (diceLeft <= 0 || diceLeft >= kDice) return ReachByRolling(need, kDice);
  if (need <= 0) return 1.0;
  return ReachByRolling(need, diceLeft);
}

std::int32_t TurnSolver::BankThreshold(int n, bool entered) const {
  const SolvedTurn& turn = Points(entered);
  for (std::int32_t t = 0; t < cap_; t += kPointStep) {
    if (turn.MayBank(t) && t >= turn.Roll(t, n)) return t;
  }
  return cap_;
}
