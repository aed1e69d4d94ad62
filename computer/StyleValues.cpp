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

StyleMove WeighingMove(const BotStyle& style, std::int32_t t, bool entered, const RollClass& roll) {
  if (roll.AllScore()) {
    for (const ScoringUnit& u : roll.units) t += u.points;
    return {false, t, 0, false};
  }
  const int units = static_cast<int>(roll.units.size());
  unsigned left = (1u << units) - 1;  // units still in the roll tray
  int clicked = 0;                    // slots the driver clicked itself (BotPicked)
  const auto up = [&] { return roll.thrown - clicked; };

  const auto takeEvery = [&] {
    for (int u = 0; u < units; ++u) {
      if (!(left & (1u << u))) continue;
      t += roll.units[u].points;
      clicked += roll.units[u].dice;  // every slot of the unit is clicked in turn
    }
    left = 0;
  };
  // One call of the choice routine (ChooseDice).
  const auto choose = [&] {
    if (up() <= style.takeAllLimit) return takeEvery();
    for (int u = 0; u < units; ++u) {
      if ((left & (1u << u)) && IsStrongCombination(roll.units[u].tag)) return takeEvery();
    }
    for (const std::string& wanted : {std::string("1"), std::string("5"), OfAKindTag(2, 3)}) {
      for (int u = 0; u < units; ++u) {
        if ((left & (1u << u)) && roll.units[u].tag == wanted) {
          t += roll.units[u].points;
          ++clicked;  // one click, even for the three 2s
          left &= ~(1u << u);
          return;
        }
      }
    }
  };

  choose();  // at "s" or "sp": never a pass there
  while (left != 0) {
    // "rs" or "rsp": the selection rule.
    const bool firstBankNear = !entered && t >= kEntryPoints;
    if (!firstBankNear && up() > style.takeAllLimit) {
      int dice = roll.blanks;
      for (int u = 0; u < units; ++u) {
        if (left & (1u << u)) dice += roll.units[u].dice;
      }
      return {false, t, dice, false};
    }
    choose();
  }
  // "r" or "rp": the banking rule.
  if (!MayBankWith(entered, t)) return {false, t, roll.blanks, false};
  if (!entered) return {false, t, roll.blanks, true};
  const int count = up();
  const bool bank = count < 1 || count > 5 || t >= style.bankAt[count];
  return {false, t, roll.blanks, bank};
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
