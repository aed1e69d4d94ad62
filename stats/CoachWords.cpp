// The coach's moments in words.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "stats/Coach.h"

namespace {

std::string Dice(int n) { return std::to_string(n) + (n == 1 ? " die" : " dice"); }

std::string Percent(double chance) { return OneDecimal(chance * 100) + "%"; }

std::string PointsMore(double points) {
  const long rounded = std::lround(points);
  if (rounded < 1) return "less than a point more";
  return WithThousands(rounded) + (rounded == 1 ? " point more" : " points more");
}

// "312 points given away", "no points given away".
std::string GivenAway(double points) {
  if (points <= 1e-9) return "no points given away";
  const long rounded = std::lround(points);
  if (rounded < 1) return "less than a point given away";
  return WithThousands(rounded) + (rounded == 1 ? " point" : " points") + " given away";
}

// What the seat did: "banked 350 with 3 dice left", "kept a 1 and a 5 and rolled 4 dice".
std::string Done(const CoachMoment& m, bool sameDice) {
  const std::int32_t total = m.turnScore + m.chosen.points;
  const int left = static_cast<int>(m.faces.size() - m.chosenDice.size());
  if (m.chosen.bank) {
    if (sameDice || m.chosenDice.empty())
      return "banked " + WithThousands(total) + " with " + Dice(left) + " left";
    return "kept " + DiceWords(m.chosenDice) + " and banked " + WithThousands(total);
  }
  if (sameDice)
    return "rolled " + Dice(m.chosen.diceToRoll) + " with " + WithThousands(total) + " in the turn";
  return "kept " + DiceWords(m.chosenDice) + " and rolled " + Dice(m.chosen.diceToRoll);
}

// The best move instead: "rolling", "keeping a 1 and rolling 5 dice".
std::string Instead(const CoachMoment& m, bool sameDice) {
  const std::int32_t total = m.turnScore + m.best.points;
  const std::string then =
      m.best.bank ? "banking " + WithThousands(total) : "rolling " + Dice(m.best.diceToRoll);
  if (sameDice) return m.best.bank ? "banking" : "rolling";
  if (m.bestDice.empty()) return then;
  return "keeping " + DiceWords(m.bestDice) + " and " + then;
}

}  // namespace

std::string DiceWords(const std::vector<int>& faces) {
  static const char* const kCount[] = {"", "a", "two", "three", "four", "five", "six"};
  std::map<int, int> count;
  for (int f : faces) ++count[f];
  // The single dice that score come last, as a player says them: "three 2s and a 5".
  std::vector<std::string> parts;
  for (const auto& [face, n] : count) {
    if (n > 6 || face < 1 || face > 6) return "those dice";
    parts.push_back(std::string(kCount[n]) + " " + std::to_string(face) + (n > 1 ? "s" : ""));
  }
  std::stable_partition(parts.begin(), parts.end(),
                        [](const std::string& p) { return p.rfind("a ", 0) != 0; });
  std::string words;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) words += i + 1 == parts.size() ? " and " : ", ";
    words += parts[i];
  }
  return words;
}

std::string MomentWords(const CoachMoment& m) {
  const bool sameDice = m.chosenDice == m.bestDice;
  std::string words = "Turn " + std::to_string(m.turn) + (m.lastRound ? ", the last round" : "") +
                      ": you " + Done(m, sameDice) + "; " + Instead(m, sameDice);
  if (m.lastRound)
    return words + " had a " + Percent(m.best.value) + " chance to win, not " +
           Percent(m.chosen.value);
  return words + " was worth " + PointsMore(m.Cost());
}

std::vector<std::string> SummaryWords(const CoachReport& r) {
  const auto ofChoices = [](int best, int all) {
    return std::to_string(best) + " of " + std::to_string(all) +
           (all == 1 ? " choice was" : " choices were") + " the best";
  };
  std::vector<std::string> lines;
  if (const auto share = r.Share()) {
    lines.push_back(ofChoices(r.bestChoices, r.choices) + ": " + OneDecimal(*share * 100) +
                    "% of the best play, " + GivenAway(r.PointsGivenAway()) + ".");
  } else {
    lines.push_back("No choice to weigh outside the last round.");
  }
  if (r.lastRoundChoices > 0) {
    lines.push_back("In the last round, " + ofChoices(r.lastRoundBest, r.lastRoundChoices) +
                    ": a " + Percent(r.chanceGivenUp) + " chance to win given up.");
  }
  return lines;
}
