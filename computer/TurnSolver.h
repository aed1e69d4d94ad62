// The best play of one turn, worked out exactly for these rules.
//
// A turn is a chain of moments at which the player rolls some dice and then chooses what to set
// aside and whether to bank. What follows a moment depends only on the points in the turn, the
// dice left to roll and whether the seat may already bank any score (it has banked points), so
// the best play is solved over those states, backwards from a cap on the turn's points: every
// choice adds at least 50 points, so a state needs only states with more points, and at the cap
// the turn is banked. Every score is a multiple of 50; the tables count points in steps of 50.
//
// Two aims are solved:
//   - the most points banked in the turn on average (any turn outside the last round);
//   - the best chance of banking at least a number of points (the last round, where only
//     beating the best score counts).
//
// What a roll offers is read from the engine's own tags (TagRoll, TagPoints), so the solver
// plays exactly the rules the game plays: combinations whole, single 1s and 5s one by one, every
// die taken when all of a roll score, six dice rolled again after six set aside, no bank before
// the 500 entry, a pass right after a roll only when dice were set aside before it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr std::int32_t kPointStep = 50;     // every score is a multiple of this
constexpr std::int32_t kSolverCap = 20000;  // turn points from which the turn is banked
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

// The solved turn. The game's is built once, on first use, in a few milliseconds (see the note in
// the .cpp); other caps are for checking how little the cap matters.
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

  // The last round: the chance of gathering at least `need` more points in this turn, rolling n
  // dice now (ReachByRolling), or after setting dice aside with diceLeft left (0: six to roll
  // again), banking once the need is met. A need of 0 or less is met; needs beyond the cap are
  // taken as the cap.
  double ReachByRolling(std::int32_t need, int n) const;
  double ReachAfterChoice(std::int32_t need, int diceLeft) const;

  // The smallest turn score at which banking is worth at least as much as rolling n (1..5)
  // dice; below the entry a seat without banked points cannot bank at all.
  std::int32_t BankThreshold(int n, bool entered) const;

 private:
  // Fill rollValue_[entered] and reach_, each state from those it leads to.
  void SolveMostPoints(bool entered);
  void SolveReach();
  // The chance of meeting a need already met, rolling n dice: the first states of reach_.
  void SolveNeedMet();
  // The most a turn holding t banks, or the chance of meeting `need`, after the k-th class of
  // rolls of n dice (one that scores), keeping the best dice.
  double BestAfterRoll(std::int32_t t, int n, std::size_t k, bool entered) const;
  double BestReachAfterRoll(std::int32_t need, int n, std::size_t k) const;
  double RollValueBeyondCap(std::int32_t turnScore, int n) const;
  std::int32_t cap_;
  int capSteps_;
  // rollValue_[entered][step * 7 + n]; reach_[step * 7 + n] with step = points / kPointStep.
  std::vector<double> rollValue_[2];
  std::vector<double> reach_;
};
