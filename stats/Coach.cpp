/*
 * Weighs each choice a seat made in a recorded game against the best move the solver allows at
 * that moment. SeatWeigher replays every turn in order, keeping each seat's banked score and the
 * seat that went out, so each of the coached seat's turns is judged against the table as that turn
 * began. For each roll, TakenFrom matches the kept faces to scoring units of the position, and
 * Find picks the matching move among those allowed: from ChoicesAt, or from the judge in the last
 * round. A moment is stored where there was a real choice, and Count then totals the moments into
 * the report's figures, kept apart for the last round.
 */
#include "stats/Coach.h"

#include <algorithm>
#include <cmath>

#include "computer/TurnSolver.h"
#include "engine/Scoring.h"

namespace {

// Worths closer than this are the same: the solver's values agree to far better.
constexpr double kSame = 1e-9;

// The scoring units the record's kept dice add up to: the union of their roll-tray slot bits,
// their points and their dice count.
struct Taken {
  std::uint8_t slots = 0;
  std::int32_t points = 0;
  int dice = 0;
};

std::vector<int> Sorted(std::vector<int> faces) {
  std::sort(faces.begin(), faces.end());
  return faces;
}

// The faces of the roll-tray slots; ascending.
std::vector<int> FacesIn(const std::vector<int>& faces, std::uint8_t slots) {
  std::vector<int> out;
  // Only the first eight faces fit the 8-bit slot mask. Example: slots 0b101 over faces {5,2,1}
  // give {1,5}.
  for (std::size_t i = 0; i < faces.size() && i < 8; ++i) {
    if (slots & (1u << i)) out.push_back(faces[i]);
  }
  return Sorted(out);
}

// The whole combinations of the roll whose dice are exactly the faces kept; nothing when no
// choice of them is (the record and the rules disagree).
std::optional<Taken> TakenFrom(const std::vector<ScoringUnit>& units, const std::vector<int>& faces,
                               const std::vector<int>& kept) {
  const std::vector<int> want = Sorted(kept);
  // Every subset of the units is tried, 2^n masks from 0 up, and the first whose dice and faces
  // match wins. An empty keep matches mask 0 with zero points.
  const unsigned count = 1u << units.size();
  for (unsigned mask = 0; mask < count; ++mask) {
    Taken t;
    for (std::size_t u = 0; u < units.size(); ++u) {
      if (!(mask & (1u << u))) continue;
      t.slots |= units[u].slotMask;
      t.points += units[u].points;
      t.dice += units[u].dice;
    }
    // Both tests must hold: units that share a slot give fewer faces than dice, so such a subset
    // never matches. Example: units "a 1" and "a 5" with kept {5} match only the mask holding the
    // 5.
    if (t.dice == static_cast<int>(want.size()) && FacesIn(faces, t.slots) == want) return t;
  }
  return std::nullopt;
}

// Marks as in play each die whose tag is a no-score tag or is worth points, and asks UnitsOf for
// the units among those dice.
std::vector<ScoringUnit> UnitsOfPosition(const TurnPosition& p) {
  std::uint8_t inPlay = 0;
  for (int i = 0; i < kDice; ++i) {
    if (IsNoScoreTag(p.tag[i]) || TagPoints(p.tag[i]) > 0)
      inPlay |= static_cast<std::uint8_t>(1u << i);
  }
  return UnitsOf(p.tag, inPlay);
}

// The move the record shows among those allowed; a bank the list leaves out (a last-round bank
// that cannot win) is a move worth nothing.
std::optional<TurnChoice> Find(const std::vector<TurnChoice>& choices, const Taken& taken,
                               bool bank, int diceLeft) {
  // Setting aside every die leaves none, so the next roll is of all kDice dice again.
  const int roll = diceLeft == 0 ? kDice : diceLeft;
  for (const TurnChoice& c : choices) {
    if (c.bank != bank || c.points != taken.points) continue;
    // A bank ends the turn, so only a roll must also match the number of dice it rolls.
    if (bank || c.diceToRoll == roll) return c;
  }
  if (!bank) return std::nullopt;
  // The made-up bank carries the taken slots and points, and value 0.0.
  return TurnChoice{taken.slots, taken.points, 0, true, 0.0};
}

// Holds references to the game and the judge, so both must outlive it; CoachSeat builds a new one
// for each Run.
class SeatWeigher {
 public:
  SeatWeigher(const RecordedGame& game, int seat, const LastRoundJudge& judge)
      : game_(game), seat_(seat), judge_(judge) {}

  CoachReport Run() {
    CoachReport report;
    report.seat = seat_;
    // A seat out of range gives an empty report with only its number set.
    if (seat_ < 0 || seat_ >= static_cast<int>(game_.seats.size())) return report;
    report.name = game_.seats[seat_].seat.name;
    for (const RecordedSeat& s : game_.seats) scores_.push_back(s.startScore);
    // A game taken up in its last round begins with the seat that went out above the goal.
    if (game_.outSeat >= 0 && game_.outSeat < static_cast<int>(scores_.size()) &&
        scores_[game_.outSeat] >= game_.goal)
      out_ = game_.outSeat;
    // own counts only the coached seat's turns, so a moment's turn is its own 1-based turn, not
    // the game's.
    int own = 0;
    for (const RecordedTurn& turn : game_.turns) {
      if (turn.seat < 0 || turn.seat >= static_cast<int>(scores_.size())) continue;
      // Weigh runs before scores_ takes this turn's banked total, so it sees the table as the turn
      // began.
      if (turn.seat == seat_) Weigh(turn, ++own, report);
      scores_[turn.seat] = turn.banked;
      // The first turn that banks the goal or more without a Farkle sets out_, and every later
      // turn is in the last round. Example: goal 10000, seat 1 banks 10250, so out_ is 1.
      if (out_ < 0 && !turn.farkle && turn.banked >= game_.goal) out_ = turn.seat;
    }
    // The totals are built from the stored moments once every turn has been read.
    for (const CoachMoment& m : report.moments) Count(m, report);
    return report;
  }

 private:
  // Rebuilds the position after each roll from its faces, the turn's points so far and whether the
  // seat had entered. It stops at the first roll the record cannot match.
  void Weigh(const RecordedTurn& turn, int number, CoachReport& report) const {
    const bool entered = scores_[seat_] >= kEntryPoints;
    const bool lastRound = out_ >= 0;
    const CoachTable table{scores_, seat_, out_, game_.goal};
    std::int32_t turnScore = 0;
    for (std::size_t r = 0; r < turn.rolls.size(); ++r) {
      const RecordedRoll& roll = turn.rolls[r];
      const bool lastRoll = r + 1 == turn.rolls.size();
      // Only the final roll can end in a Farkle, and it keeps no dice, so there is nothing to
      // weigh.
      if (lastRoll && turn.farkle) return;  // nothing scored: no choice
      const TurnPosition position = PositionAfterRoll(roll.faces, turnScore, entered);
      const auto taken = TakenFrom(UnitsOfPosition(position), roll.faces, roll.kept);
      if (!taken) return;
      const std::vector<TurnChoice> choices =
          lastRound ? judge_(position, table) : ChoicesAt(position);
      // Example: six faces with two kept leave 4, the number of dice a matching roll must roll.
      const int diceLeft = static_cast<int>(roll.faces.size()) - taken->dice;
      // Every roll but the last was followed by another roll, so only the last can be a bank.
      const auto chosen = Find(choices, *taken, lastRoll, diceLeft);
      if (!chosen || choices.empty()) return;
      // A choice: more than one move allowed, the bank that cannot win among them.
      const bool listed = std::any_of(choices.begin(), choices.end(), [&](const TurnChoice& c) {
        return c.bank == chosen->bank && c.points == chosen->points;
      });
      // A moment is stored when more than one move was allowed, or when the chosen bank is the
      // zero-worth one Find made up, because the listed moves were passed over for it.
      if (choices.size() > 1 || !listed) {
        CoachMoment m;
        m.turn = number;
        m.roll = static_cast<int>(r) + 1;
        m.lastRound = lastRound;
        m.faces = roll.faces;
        m.turnScore = turnScore;
        m.chosen = *chosen;
        // The judge and ChoicesAt give the best move first.
        m.best = choices.front();
        m.chosenDice = Sorted(roll.kept);
        m.bestDice = FacesIn(roll.faces, m.best.setAside);
        report.moments.push_back(std::move(m));
      }
      // The points are added only after the moment is stored, so each moment holds the turn's
      // points before its roll.
      turnScore += taken->points;
    }
  }

  // IsBest adds 1 or 0. Only positive costs add to the chance given up, so a tiny negative
  // difference never lowers it.
  static void Count(const CoachMoment& m, CoachReport& report) {
    if (m.lastRound) {
      ++report.lastRoundChoices;
      report.lastRoundBest += m.IsBest();
      report.chanceGivenUp += std::max(0.0, m.Cost());
    } else {
      ++report.choices;
      report.bestChoices += m.IsBest();
      report.chosenPoints += m.chosen.value;
      report.bestPoints += m.best.value;
    }
  }

  const RecordedGame& game_;
  const int seat_;
  const LastRoundJudge& judge_;
  // Filled by Run from each seat's start score, then overwritten with each turn's banked total.
  std::vector<std::int32_t> scores_;  // banked, as the turn being read began
  // -1 until a seat has gone out.
  int out_ = -1;
};

}  // namespace

// A cost within kSame counts as best, and so does any negative cost.
bool CoachMoment::IsBest() const { return Cost() <= kSame; }

std::optional<double> CoachReport::Share() const {
  // Example: 312.4 chosen over 324 best gives 0.964.
  if (choices == 0 || bestPoints <= 0) return std::nullopt;
  return chosenPoints / bestPoints;
}

std::vector<CoachMoment> CoachReport::Costliest(std::size_t count, bool lastRound) const {
  std::vector<CoachMoment> costly;
  for (const CoachMoment& m : moments) {
    if (m.lastRound == lastRound && !m.IsBest()) costly.push_back(m);
  }
  // The stable sort keeps moments of equal cost in the order played.
  std::stable_sort(costly.begin(), costly.end(),
                   [](const CoachMoment& a, const CoachMoment& b) { return a.Cost() > b.Cost(); });
  // A count of 0 leaves nothing.
  if (costly.size() > count) costly.resize(count);
  return costly;
}

CoachReport CoachSeat(const RecordedGame& game, int seat, const LastRoundJudge& judge) {
  return SeatWeigher(game, seat, judge).Run();
}

std::vector<CoachReport> CoachGame(const RecordedGame& game, const LastRoundJudge& judge) {
  std::vector<CoachReport> reports;
  for (std::size_t s = 0; s < game.seats.size(); ++s) {
    // Computer seats get no report, and reports follow seat order.
    if (!game.seats[s].seat.computer)
      reports.push_back(CoachSeat(game, static_cast<int>(s), judge));
  }
  return reports;
}
