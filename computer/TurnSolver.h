// The best play of one turn, worked out exactly for these rules.
//
// A turn is a chain of moments at which the player rolls some dice and then chooses what to set
// aside and whether to bank. What follows a moment depends only on the points in the turn, the
// dice left to roll and what each way of ending the turn is worth, so the best play is solved over
// those states, backwards from a top: every choice adds at least 50 points, so a state needs only
// states with more points. Every score is a multiple of 50; the tables count points in steps of 50.
//
// What a turn is played for is given by the worth of its two ends (TurnEnds): a bank of t points,
// and a Farkle. The same solver gives
//   - the most points banked in the turn on average (any turn outside the last round),
//   - the best chance of gathering at least a number of points (the last seat's last turn),
//   - the chance to win of a seat whose bank is worth that chance (the last round of any number
//     of seats, LastRound.h; the Expert player, Expert.h).
// From its top on, a solved turn banks at its first chance; six dice set aside are never banked,
// they roll again. The caller puts the top where that is the best play (for the most points, far
// above 3,050, from which banking beats rolling any number of dice), and the worth of that play is
// then worked out exactly in closed form, so every value is exact whatever the turn's points.
//
// What a roll offers is read from the engine's own tags (TagRoll, TagPoints), so the solver
// plays exactly the rules the game plays: combinations whole, single 1s and 5s one by one, every
// die taken when all of a roll score, six dice rolled again after six set aside, no bank before
// the 500 entry, a pass right after a roll only when dice were set aside before it.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

constexpr std::int32_t kPointStep = 50;     // every score is a multiple of this
constexpr std::int32_t kSolverCap = 20000;  // the top of the most-points tables
constexpr int kCapSteps = kSolverCap / kPointStep;

// A scoring combination of one roll, taken whole: a single 1 or 5, a set, a straight, three pairs.
struct ScoringUnit {
  std::string tag;            // the engine's tag of its dice
  std::int32_t points = 0;    // TagPoints(tag)
  int dice = 0;               // how many dice it takes
  std::uint8_t slotMask = 0;  // the roll-tray slots of its dice (bit i = slot i)
};

// One roll of n dice up to the order of its faces (the faces ascending in slots 0..n-1), with
// its chance and what it offers.
struct RollClass {
  int thrown = 0;
  std::array<int, 6> face{};       // ascending; slots n..5 hold no die
  double chance = 0;               // of this multiset among the 6^n equally likely rolls
  std::vector<ScoringUnit> units;  // in slot order of their first die
  int blanks = 0;                  // dice that score nothing ("0")
  bool Farkle() const { return units.empty(); }
  bool AllScore() const { return !units.empty() && blanks == 0; }
};

// The units a roll offers, from the tags the engine gave its slots; slots whose tag is not a
// scoring tag (and slots outside `inPlay`) give none. Sets are grouped by tag.
std::vector<ScoringUnit> UnitsOf(const std::array<std::string, 6>& tags, std::uint8_t inPlay);

// Every roll of n (1..6) dice, as classes of equal faces; their chances add up to 1.
const std::vector<RollClass>& RollsOf(int n);

// The worth of a bank where the seat may not bank (below the entry, or a bank that cannot win).
inline constexpr double kNoBank = -std::numeric_limits<double>::infinity();

// What a turn is played for: the worth of each way it can end.
struct TurnEnds {
  // bank[s]: the worth of banking a turn of s * kPointStep points, or kNoBank. Its length is the
  // top of the solved turn.
  std::vector<double> bank;
  double farkle = 0;  // the worth of a Farkle
  // From the top on the seat banks at its first chance, and a bank of t points is worth
  // beyond + slope * (t - top in points); slope >= 0, and farkle <= beyond.
  double beyond = 0;
  double slope = 0;
};

// One turn solved exactly for the given ends: the worth of every moment of it played at its best,
// and, when asked for, the chance that this play ends in a Farkle. Of moves of equal worth the
// play takes a bank before a roll.
class SolvedTurn {
 public:
  explicit SolvedTurn(TurnEnds ends, bool farkleChance = false);

  std::int32_t Top() const { return top_ * kPointStep; }
  double Farkle() const { return farkle_; }
  // The worth of banking turnScore points; kNoBank where the seat may not.
  double Bank(std::int32_t turnScore) const;
  bool MayBank(std::int32_t turnScore) const { return Bank(turnScore) != kNoBank; }
  // Rolling n (1..6) dice now with turnScore points in the turn.
  double Roll(std::int32_t turnScore, int n) const;
  // The moment after setting dice aside with diceLeft (1..5) in the roll tray, or 0 when all six
  // are aside and must be rolled again: the better of banking (where allowed) and rolling.
  double After(std::int32_t turnScore, int diceLeft) const;
  // The chance that rolling n dice now, then playing on at best, ends in a Farkle (0 unless the
  // turn was solved with farkleChance).
  double FarkleChance(std::int32_t turnScore, int n) const;

  // The worth and Farkle chance of rolling six dice at the start of a turn that banks nothing
  // below `line` points and plays as this one from there: a turn that counts only past a line.
  // The banks of this turn from the line up are those it is played for.
  std::pair<double, double> StartUnder(std::int32_t line) const;

 private:
  struct Row {
    std::array<double, 6> roll{};   // rolling 1..6 dice
    std::array<double, 6> after{};  // after a choice, 0..5 dice left (0: six roll again)
  };
  Row TailRow(int step) const;
  Row TailChanceRow() const;
  const Row& RowAt(int step, std::vector<Row>& spare, bool chance) const;

  int top_ = 0;  // in steps
  double farkle_ = 0, beyond_ = 0, slope_ = 0;
  std::vector<double> bank_;  // per step, to the top and the reach of one roll past it
  // Per step, to the top and the reach of one roll past it; the chances when asked for.
  std::vector<Row> rows_, chances_;
};

// The game's own turn for the most points, and the last seat's chance of gathering a number of
// points. Built once, on first use, in a few milliseconds (see the note in the .cpp); other caps
// are for checking how little the cap matters.
class TurnSolver {
 public:
  static const TurnSolver& Get();  // solved up to kSolverCap
  explicit TurnSolver(std::int32_t cap);
  std::int32_t Cap() const { return cap_; }

  // The most points, on average, that a turn holding turnScore banks from here:
  // - RollValue: rolling n (1..6) dice now;
  // - AfterChoice: the moment after setting dice aside, with diceLeft (1..5) in the roll tray,
  //   or 0 when all six are aside and must be rolled again: the better of banking (where the
  //   entry rule allows it) and rolling.
  double RollValue(std::int32_t turnScore, int n, bool entered) const;
  double AfterChoice(std::int32_t turnScore, int diceLeft, bool entered) const;
  // The turn these come from, to choose moves by (TurnAdvice).
  const SolvedTurn& Points(bool entered) const { return points_[entered ? 1 : 0]; }

  // The chance of gathering at least `need` more points in this turn, rolling n dice now
  // (ReachByRolling), or after setting dice aside with diceLeft left (0: six to roll again),
  // banking once the need is met. A need of 0 or less is met; a need beyond the reach table
  // (40,000 points, where the chance is below 1e-20) counts as out of reach.
  double ReachByRolling(std::int32_t need, int n) const;
  double ReachAfterChoice(std::int32_t need, int diceLeft) const;

  // The smallest turn score at which banking is worth at least as much as rolling n (1..5)
  // dice; below the entry a seat without banked points cannot bank at all.
  std::int32_t BankThreshold(int n, bool entered) const;

 private:
  std::int32_t cap_;
  std::array<SolvedTurn, 2> points_;
  SolvedTurn reach_;  // the need counted down from its top: need = top - turn points
};
