#include "computer/StyleValues.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "computer/BotStyle.h"
#include "engine/GameState.h"
#include "engine/Scoring.h"

namespace {

bool MayBankWith(bool entered, std::int32_t turnScore) {
  return MayBank(entered ? kEntryPoints : 0, turnScore);
}

StyleMove SimpleMove(std::int32_t t, bool entered, const RollClass& roll) {
  // Every scorer at once; then "r" rolls, and "rp" banks above 350.
  for (const ScoringUnit& u : roll.units) t += u.points;
  if (roll.AllScore()) return {false, t, 0, false};
  const bool bank = MayBankWith(entered, t) && t > kSimpleBanksAbove;
  return {false, t, roll.blanks, bank};
}

// A weighing style's play of one roll, step by step as its driver clicks: the choice routine
// (ChooseDice), the selection rule at "rs"/"rsp" and the banking rule at "rp".
class WeighingRoll {
 public:
  WeighingRoll(const BotStyle& style, std::int32_t turnScore, const RollClass& roll)
      : style_(style), roll_(roll), units_(static_cast<int>(roll.units.size())), t_(turnScore) {}

  StyleMove Play(bool entered) {
    if (roll_.AllScore()) {
      TakeEvery();
      return {false, t_, 0, false};
    }
    Choose();  // at "s" or "sp": never a pass there
    while (left_ != 0) {
      // "rs" or "rsp": the selection rule.
      const bool firstBankNear = !entered && t_ >= kEntryPoints;
      if (!firstBankNear && Up() > style_.takeAllLimit) return {false, t_, DiceInTray(), false};
      Choose();
    }
    return {false, t_, roll_.blanks, Banks(entered)};
  }

 private:
  bool Left(int u) const { return (left_ & (1u << u)) != 0; }
  // Dice up as CountDiceUp counts them: every die thrown that the driver did not click.
  int Up() const { return roll_.thrown - clicked_; }

  void TakeEvery() {
    for (int u = 0; u < units_; ++u) {
      if (!Left(u)) continue;
      t_ += roll_.units[u].points;
      clicked_ += roll_.units[u].dice;  // every slot of the unit is clicked in turn
    }
    left_ = 0;
  }

  // One click on the unit takes it whole, but counts as one die clicked (even three 2s).
  void TakeOne(int u) {
    t_ += roll_.units[u].points;
    ++clicked_;
    left_ &= ~(1u << u);
  }

  // The first unit left with this tag, or -1.
  int FirstLeft(const std::string& tag) const {
    for (int u = 0; u < units_; ++u) {
      if (Left(u) && roll_.units[u].tag == tag) return u;
    }
    return -1;
  }

  bool StrongLeft() const {
    for (int u = 0; u < units_; ++u) {
      if (Left(u) && IsStrongCombination(roll_.units[u].tag)) return true;
    }
    return false;
  }

  // One call of the choice routine.
  void Choose() {
    if (Up() <= style_.takeAllLimit || StrongLeft()) return TakeEvery();
    for (const std::string& wanted : {std::string("1"), std::string("5"), OfAKindTag(2, 3)}) {
      if (const int u = FirstLeft(wanted); u >= 0) return TakeOne(u);
    }
  }

  // The dice in the roll tray once the driver rolls at "rs"/"rsp".
  int DiceInTray() const {
    int dice = roll_.blanks;
    for (int u = 0; u < units_; ++u) {
      if (Left(u)) dice += roll_.units[u].dice;
    }
    return dice;
  }

  // "r" or "rp": the banking rule.
  bool Banks(bool entered) const {
    if (!MayBankWith(entered, t_)) return false;
    if (!entered) return true;
    const int count = Up();
    return count < 1 || count > 5 || t_ >= style_.bankAt[count];
  }

  const BotStyle& style_;
  const RollClass& roll_;
  const int units_;
  std::int32_t t_;                      // the turn's points
  unsigned left_ = (1u << units_) - 1;  // units still in the roll tray
  int clicked_ = 0;                     // slots the driver clicked itself (BotPicked)
};

StyleMove WeighingMove(const BotStyle& style, std::int32_t t, bool entered, const RollClass& roll) {
  return WeighingRoll(style, t, roll).Play(entered);
}

}  // namespace

StyleMove StyleMoveFor(int driver, std::int32_t turnScore, bool entered, const RollClass& roll) {
  if (roll.Farkle()) return {true, turnScore, 0, false};
  if (driver == kSimple) return SimpleMove(turnScore, entered, roll);
  const BotStyle* style = BotStyleFor(driver);
  if (!style) return {true, turnScore, 0, false};
  return WeighingMove(*style, turnScore, entered, roll);
}

namespace {

double WorkOutTurnValue(int style, bool entered) {
  if (style == kRandom) {
    double sum = 0;
    for (int driver = kNormal; driver <= kSimple; ++driver) sum += StyleTurnValue(driver, entered);
    return sum / 4;
  }
  if (style < kNormal || style > kSimple) return 0;
  // value[step * 7 + n]: rolling n dice with step * 50 points in the turn; banked at the cap.
  const int width = kDice + 1;
  std::vector<double> value(static_cast<std::size_t>(kCapSteps) * width, 0.0);
  const auto after = [&](const StyleMove& m) -> double {
    if (m.farkle) return 0;
    if (m.bank || m.turnScore >= kSolverCap) return m.turnScore;
    const int n = m.diceLeft == 0 ? kDice : m.diceLeft;
    return value[(m.turnScore / kPointStep) * width + n];
  };
  for (int step = kCapSteps - 1; step >= 0; --step) {
    const std::int32_t t = step * kPointStep;
    for (int n = 1; n <= kDice; ++n) {
      double v = 0;
      for (const RollClass& roll : RollsOf(n)) {
        v += roll.chance * after(StyleMoveFor(style, t, entered, roll));
      }
      value[step * width + n] = v;
    }
  }
  return value[kDice];
}

}  // namespace

double StyleTurnValue(int style, bool entered) {
  // Each value is worked out once: Random reads the four.
  static std::mutex mutex;
  static std::map<std::pair<int, bool>, double> known;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = known.find({style, entered});
    if (found != known.end()) return found->second;
  }
  const double value = WorkOutTurnValue(style, entered);
  const std::lock_guard<std::mutex> lock(mutex);
  known[{style, entered}] = value;
  return value;
}
