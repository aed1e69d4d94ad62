/*
 * Checks an analyser request in three passes (scores and seats, who may already stand at the goal,
 * the roll and held dice), rebuilds the turn position after the roll with the held dice taken, and
 * collects every allowed move from ChoicesAt. PrintAdvice then writes that Advice as JSON, CSV or
 * a plain table. The checks run in order and stop at the first failure, so the later ones index
 * scores by a seat already proven in range. The aim is Expert's or Optimal's by a flag, and a null
 * aim makes the values points rather than chances to win.
 */
#include "tools/farkle-sim/Advise.h"

#include <algorithm>

#include "computer/Expert.h"
#include "computer/LastRound.h"
#include "engine/GameState.h"
#include "engine/Scoring.h"

namespace {

std::string Text(std::int64_t n) { return std::to_string(n); }

bool Fail(std::string& error, const std::string& why) {
  error = why;
  return false;
}

// A negative out means nobody has gone out; only a non-negative out is checked against the goal.
bool CheckScores(const AdviseOptions& a, std::int32_t goal, std::string& error) {
  const int seats = static_cast<int>(a.scores.size());
  if (seats < 2 || seats > kSeats)
    return Fail(error, "--scores names " + Text(seats) + " seats; a table has 2 to 8");
  for (std::int32_t score : a.scores) {
    if (score < 0 || score % 50 != 0 || (score > 0 && score < kEntryPoints))
      return Fail(error, "a banked score is 0, or 500 and up in steps of 50, not " + Text(score));
  }
  if (a.seat < 0 || a.seat >= seats)
    return Fail(error, "--seat " + Text(a.seat) + " is not a seat of " + Text(seats) + " (0 to " +
                           Text(seats - 1) + ")");
  if (a.out >= seats) return Fail(error, "--out " + Text(a.out) + " is not a seat");
  if (a.out == a.seat) return Fail(error, "--out is the seat to move: its game is over");
  if (a.out >= 0 && a.scores[a.out] < goal)
    return Fail(error, "seat " + Text(a.out) + " went out with " + Text(a.scores[a.out]) +
                           ", below the goal of " + Text(goal));
  return true;
}

// Nobody else may have reached the goal: the first to reach it goes out.
bool CheckNobodyElseOut(const AdviseOptions& a, std::int32_t goal, std::string& error) {
  const int seats = static_cast<int>(a.scores.size());
  for (int k = 0; k < seats; ++k) {
    // Walks the table from the seat to move. With four seats, seat 2 to move and seat 0 out, it
    // checks seats 2 and 3 and stops at seat 0.
    const int seat = (a.seat + k) % seats;
    if (a.out >= 0 && k > 0 && seat == a.out) break;  // the seats from the out seat on have played
    if (a.scores[seat] >= goal)
      return Fail(error,
                  "seat " + Text(seat) + " has " + Text(a.scores[seat]) +
                      ", at or above the goal, yet " +
                      (a.out < 0 ? "nobody went out (--out)" : "has not played its last turn"));
  }
  return true;
}

bool CheckRoll(const AdviseOptions& a, std::string& error) {
  const int dice = static_cast<int>(a.roll.size());
  if (dice < 1 || dice > kDice)
    return Fail(error, "--roll has " + Text(dice) + " dice; a roll has 1 to 6");
  for (int face : a.roll) {
    if (face < 1 || face > 6) return Fail(error, "a face is 1 to 6, not " + Text(face));
  }
  if (a.turnPoints < 0 || a.turnPoints % kPointStep != 0)
    return Fail(error, "--turn-points " + Text(a.turnPoints) + " is not a multiple of 50");
  // A turn holding no points always begins with six dice, so a smaller roll cannot occur at zero
  // points.
  if (a.turnPoints == 0 && dice != kDice)
    return Fail(error, "a turn without points rolls six dice, not " + Text(dice));
  // Each held face removes one matching die from a copy of the roll, so duplicates need as many
  // dice: held 5,5 against a roll of 5,1,2 fails on the second 5.
  std::vector<int> left = a.roll;
  for (int face : a.held) {
    const auto at = std::find(left.begin(), left.end(), face);
    if (at == left.end())
      return Fail(error, "--held " + Text(face) + " is not among the dice rolled");
    left.erase(at);
  }
  return true;
}

// The roll-tray slots of a choice of the roll's whole scoring combinations whose faces are
// `held`; false when no choice has them (a die that scores nothing, part of a set).
bool HeldSlots(const TurnPosition& p, const std::vector<int>& faces, const std::vector<int>& held,
               std::uint8_t& slots) {
  // One bit per die slot, so every die of the roll counts as in play.
  std::uint8_t inPlay = 0;
  for (std::size_t i = 0; i < faces.size(); ++i) inPlay |= static_cast<std::uint8_t>(1u << i);
  const std::vector<ScoringUnit> units = UnitsOf(p.tag, inPlay);
  std::vector<int> wanted = held;
  std::sort(wanted.begin(), wanted.end());
  // Tries every subset of the scoring units, the empty one included, so an empty held list
  // succeeds with no slots.
  for (unsigned mask = 0; mask < (1u << units.size()); ++mask) {
    std::vector<int> got;
    slots = 0;
    for (std::size_t u = 0; u < units.size(); ++u) {
      if (mask & (1u << u)) slots |= units[u].slotMask;
    }
    for (std::size_t i = 0; i < faces.size(); ++i) {
      if (slots & (1u << i)) got.push_back(faces[i]);
    }
    std::sort(got.begin(), got.end());
    // Both sides are sorted, so the order of --held does not matter. Slots is only meaningful when
    // this returns true.
    if (got == wanted) return true;
  }
  return false;
}

std::string FacesText(const std::vector<int>& faces) {
  std::string text;
  for (int f : faces) text += (text.empty() ? "" : ",") + Text(f);
  return text;
}

AdvisedMove Shown(const TurnChoice& c, const std::vector<int>& faces) {
  AdvisedMove move;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (c.setAside & (1u << i)) move.setAside.push_back(faces[i]);
  }
  std::sort(move.setAside.begin(), move.setAside.end());
  move.bank = c.bank;
  move.dice = c.diceToRoll;
  move.points = c.points;
  move.value = c.value;
  return move;
}

}  // namespace

bool Advise(const SimOptions& options, Advice& advice, std::string& error) {
  const AdviseOptions& a = options.advice;
  const std::int32_t goal = options.tournament.goal;
  if (!CheckScores(a, goal, error) || !CheckNobodyElseOut(a, goal, error) || !CheckRoll(a, error))
    return false;
  const TableScores table{a.scores, a.seat, a.out, goal};
  const std::int32_t banked = a.scores[a.seat];
  TurnPosition p = PositionAfterRoll(a.roll, a.turnPoints, banked >= kEntryPoints);
  std::uint8_t held = 0;
  if (!HeldSlots(p, a.roll, a.held, held))
    return Fail(error, "--held " + FacesText(a.held) +
                           " is not a choice of the roll's scoring dice (a set is taken whole)");
  std::uint8_t all = 0;
  for (std::size_t i = 0; i < a.roll.size(); ++i) all |= static_cast<std::uint8_t>(1u << i);
  for (const ScoringUnit& u : UnitsOf(p.tag, all)) {
    // The turn score gains the points of every scoring unit that lies wholly inside the held
    // slots.
    if ((u.slotMask & held) == u.slotMask) p.turnScore += u.points;
  }
  for (std::size_t i = 0; i < a.roll.size(); ++i) {
    if (held & (1u << i)) p.tag[i].clear();
  }
  p.tookFromRoll = held != 0;
  p.aim = a.expert ? ExpertAim(table) : OptimalAim(table);
  // The target applies only once a seat is out: the points still needed to pass the best score.
  // With a best of 10200, 8000 banked and a step of 50, it is 2250.
  if (a.out >= 0) p.target = BestSoFar(table) - banked + kPointStep;
  advice.win = p.aim != nullptr;
  advice.moves.clear();
  for (const TurnChoice& c : ChoicesAt(p)) advice.moves.push_back(Shown(c, a.roll));
  return true;
}

namespace {

std::string ValueText(const Advice& advice, double value) {
  char text[32];
  // Chances get four decimals, points two.
  std::snprintf(text, sizeof text, advice.win ? "%.4f" : "%.2f", value);
  return text;
}

const char* Unit(const Advice& advice) { return advice.win ? "win" : "points"; }

void PrintJson(std::FILE* out, const Advice& advice) {
  std::fprintf(out, "{\"moves\": [");
  for (std::size_t i = 0; i < advice.moves.size(); ++i) {
    const AdvisedMove& m = advice.moves[i];
    std::fprintf(out,
                 "%s{\"set_aside\": [%s], \"then\": \"%s\", \"dice\": %d, \"points\": %d, "
                 "\"value\": %s, \"unit\": \"%s\"}",
                 i ? ", " : "", FacesText(m.setAside).c_str(), m.bank ? "bank" : "roll", m.dice,
                 m.points, ValueText(advice, m.value).c_str(), Unit(advice));
  }
  std::fprintf(out, "]}\n");
}

void PrintCsv(std::FILE* out, const Advice& advice) {
  std::fprintf(out, "set_aside,then,dice,points,value,unit\n");
  for (const AdvisedMove& m : advice.moves) {
    std::string faces;
    // Faces are separated by spaces here, since commas separate the fields.
    for (int f : m.setAside) faces += (faces.empty() ? "" : " ") + Text(f);
    std::fprintf(out, "%s,%s,%d,%d,%s,%s\n", faces.c_str(), m.bank ? "bank" : "roll", m.dice,
                 m.points, ValueText(advice, m.value).c_str(), Unit(advice));
  }
}

void PrintTable(std::FILE* out, const Advice& advice) {
  std::fprintf(out, "%-16s %-12s %8s %10s\n", "set aside", "then", "points",
               advice.win ? "chance" : "points");
  for (const AdvisedMove& m : advice.moves) {
    // Only a roll shows its dice count; a bank shows none.
    const std::string then = m.bank ? "bank" : "roll " + Text(m.dice);
    const std::string faces = m.setAside.empty() ? "-" : FacesText(m.setAside);
    std::fprintf(out, "%-16s %-12s %8d %10s\n", faces.c_str(), then.c_str(), m.points,
                 ValueText(advice, m.value).c_str());
  }
  if (advice.moves.empty()) std::fprintf(out, "no move: the roll is a Farkle\n");
  std::fprintf(out, "%s\n",
               advice.win
                   ? "chance: the chance to win, the move played on at its best"
                   : "points: the points banked this turn on average, played on at its best");
}

}  // namespace

void PrintAdvice(std::FILE* out, SimFormat format, const Advice& advice) {
  // The switch has no default case, so a format outside these three prints nothing.
  switch (format) {
    case SimFormat::Json:
      PrintJson(out, advice);
      break;
    case SimFormat::Csv:
      PrintCsv(out, advice);
      break;
    case SimFormat::Table:
      PrintTable(out, advice);
      break;
  }
}
