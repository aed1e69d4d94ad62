// The tables are built on first use rather than at build time: both together take a few
// milliseconds in an optimised build (bench/turn_values.cpp measures it), nothing at start-up
// asks for them, and a generated table would only move that cost into the build.
#include "computer/TurnSolver.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/GameState.h"
#include "engine/Scoring.h"

namespace {

bool MayBankWith(bool entered, std::int32_t turnScore) {
  return MayBank(entered ? kEntryPoints : 0, turnScore);
}

// The step of a turn score in the tables; scores are never negative.
int StepOf(std::int32_t points) { return std::max(points, 0) / kPointStep; }

// The distinct outcomes of setting aside a nonempty set of a roll's units: (points, dice left).
using Option = std::pair<std::int32_t, int>;

std::vector<Option> OptionsOf(const RollClass& roll) {
  std::set<Option> options;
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
    options.insert({points, roll.thrown - dice});
  }
  return {options.begin(), options.end()};
}

std::int32_t AllPoints(const RollClass& roll) {
  std::int32_t points = 0;
  for (const ScoringUnit& u : roll.units) points += u.points;
  return points;
}

std::vector<RollClass> BuildRolls(int n) {
  std::vector<RollClass> rolls;
  double factorial[7] = {1, 1, 2, 6, 24, 120, 720};
  double all = 1;
  for (int i = 0; i < n; ++i) all *= 6;
  std::array<int, 6> face{};
  // Faces ascending: each class of equal faces once.
  auto visit = [&](auto&& self, int slot, int from) -> void {
    if (slot == n) {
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
      double orders = factorial[n];
      for (int f = 1; f <= 6; ++f) orders /= factorial[count[f]];
      roll.chance = orders / all;
      std::array<std::string, kDice> tags;
      TagRoll(value, n, tags);
      roll.units = UnitsOf(tags, static_cast<std::uint8_t>((1u << n) - 1));
      for (int i = 0; i < n; ++i) roll.blanks += tags[i] == kNoScoreTag;
      rolls.push_back(std::move(roll));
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

struct Catalogue {
  std::array<std::vector<RollClass>, 7> rolls;
  std::array<std::vector<std::vector<Option>>, 7> options;
  Catalogue() {
    for (int n = 1; n <= kDice; ++n) {
      rolls[n] = BuildRolls(n);
      for (const RollClass& roll : rolls[n]) options[n].push_back(OptionsOf(roll));
    }
  }
};

const Catalogue& TheCatalogue() {
  static const Catalogue catalogue;
  return catalogue;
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

const TurnSolver& TurnSolver::Get() {
  static const TurnSolver solver(kSolverCap);
  return solver;
}

TurnSolver::TurnSolver(std::int32_t cap)
    : cap_(std::max(cap / kPointStep, 1) * kPointStep), capSteps_(cap_ / kPointStep) {
  for (const bool entered : {false, true}) SolveMostPoints(entered);
  SolveReach();
}

// From the cap down: every state needs only states with more points.
void TurnSolver::SolveMostPoints(bool entered) {
  const Catalogue& c = TheCatalogue();
  const int width = kDice + 1;
  std::vector<double>& values = rollValue_[entered ? 1 : 0];
  values.assign(static_cast<std::size_t>(capSteps_) * width, 0.0);
  for (int step = capSteps_ - 1; step >= 0; --step) {
    const std::int32_t t = step * kPointStep;
    for (int n = 1; n <= kDice; ++n) {
      double value = 0;
      for (std::size_t k = 0; k < c.rolls[n].size(); ++k) {
        const RollClass& roll = c.rolls[n][k];
        if (!roll.Farkle()) value += roll.chance * BestAfterRoll(t, n, k, entered);
      }
      values[step * width + n] = value;
    }
  }
}

double TurnSolver::BestAfterRoll(std::int32_t t, int n, std::size_t k, bool entered) const {
  const Catalogue& c = TheCatalogue();
  const RollClass& roll = c.rolls[n][k];
  if (roll.AllScore()) return AfterChoice(t + AllPoints(roll), 0, entered);
  // A pass right after the roll, where allowed, banks what the turn held before it.
  double best = n < kDice && MayBankWith(entered, t) ? t : 0.0;
  for (const Option& o : c.options[n][k])
    best = std::max(best, AfterChoice(t + o.first, o.second, entered));
  return best;
}

// From a met need upwards: every state needs only smaller needs.
void TurnSolver::SolveReach() {
  const Catalogue& c = TheCatalogue();
  const int width = kDice + 1;
  reach_.assign(static_cast<std::size_t>(capSteps_ + 1) * width, 0.0);
  SolveNeedMet();
  for (int step = 1; step <= capSteps_; ++step) {
    const std::int32_t need = step * kPointStep;
    for (int n = 1; n <= kDice; ++n) {
      double value = 0;
      for (std::size_t k = 0; k < c.rolls[n].size(); ++k) {
        const RollClass& roll = c.rolls[n][k];
        if (!roll.Farkle()) value += roll.chance * BestReachAfterRoll(need, n, k);
      }
      reach_[step * width + n] = value;
    }
  }
}

void TurnSolver::SolveNeedMet() {
  const Catalogue& c = TheCatalogue();
  // With six dice to roll again: any roll that scores but not wholly ends it; one that scores
  // wholly sets six aside once more.
  double farkle = 0, whole = 0;
  for (const RollClass& roll : c.rolls[kDice]) {
    if (roll.Farkle()) farkle += roll.chance;
    if (roll.AllScore()) whole += roll.chance;
  }
  const double again = (1 - farkle - whole) / (1 - whole);
  reach_[kDice] = again;
  for (int n = 1; n < kDice; ++n) {
    double value = 0;
    for (const RollClass& roll : c.rolls[n]) {
      if (!roll.Farkle()) value += roll.chance * (roll.AllScore() ? again : 1.0);
    }
    reach_[n] = value;
  }
}

double TurnSolver::BestReachAfterRoll(std::int32_t need, int n, std::size_t k) const {
  const Catalogue& c = TheCatalogue();
  const RollClass& roll = c.rolls[n][k];
  if (roll.AllScore()) return ReachAfterChoice(need - AllPoints(roll), 0);
  double best = 0;
  for (const Option& o : c.options[n][k])
    best = std::max(best, ReachAfterChoice(need - o.first, o.second));
  return best;
}

double TurnSolver::RollValue(std::int32_t turnScore, int n, bool entered) const {
  n = std::clamp(n, 1, kDice);
  if (turnScore >= cap_) return RollValueBeyondCap(turnScore, n);
  return rollValue_[entered ? 1 : 0][StepOf(turnScore) * (kDice + 1) + n];
}

double TurnSolver::AfterChoice(std::int32_t turnScore, int diceLeft, bool entered) const {
  if (turnScore >= cap_) return turnScore;
  if (diceLeft <= 0 || diceLeft >= kDice) return RollValue(turnScore, kDice, entered);
  const double roll = RollValue(turnScore, diceLeft, entered);
  return MayBankWith(entered, turnScore) ? std::max<double>(turnScore, roll) : roll;
}

// Past the cap the turn is banked at the next chance: one more roll, then a bank.
double TurnSolver::RollValueBeyondCap(std::int32_t turnScore, int n) const {
  const Catalogue& c = TheCatalogue();
  double value = 0;
  for (std::size_t k = 0; k < c.rolls[n].size(); ++k) {
    const RollClass& roll = c.rolls[n][k];
    if (roll.Farkle()) continue;
    double best = static_cast<double>(turnScore) + AllPoints(roll);
    if (!roll.AllScore()) {
      best = n < kDice ? turnScore : 0.0;
      for (const Option& o : c.options[n][k])
        best = std::max(best, static_cast<double>(turnScore) + o.first);
    }
    value += roll.chance * best;
  }
  return value;
}

double TurnSolver::ReachByRolling(std::int32_t need, int n) const {
  n = std::clamp(n, 1, kDice);
  const int step = need <= 0 ? 0
                             : std::min<std::int64_t>(
                                   (std::int64_t{need} + kPointStep - 1) / kPointStep, capSteps_);
  return reach_[step * (kDice + 1) + n];
}

double TurnSolver::ReachAfterChoice(std::int32_t need, int diceLeft) const {
  if (diceLeft <= 0 || diceLeft >= kDice) return ReachByRolling(need, kDice);
  if (need <= 0) return 1.0;
  return ReachByRolling(need, diceLeft);
}

std::int32_t TurnSolver::BankThreshold(int n, bool entered) const {
  for (int step = 0; step < capSteps_; ++step) {
    const std::int32_t t = step * kPointStep;
    if (MayBankWith(entered, t) && t >= RollValue(t, n, entered)) return t;
  }
  return cap_;
}
