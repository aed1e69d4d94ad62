#include "computer/TurnAdvice.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "computer/TurnSolver.h"
#include "engine/GameState.h"
#include "engine/Scoring.h"
#include "engine/Seat.h"

namespace {

// A tag that scores, and a tag of a die in play (scoring or not); "", "99" and the like are
// neither.
bool Scores(const std::string& tag) { return TagPoints(tag) > 0; }
bool InPlay(const std::string& tag) { return tag == kNoScoreTag || Scores(tag); }

// The face and number of dice of a set's tag ("a".."x").
int SetFace(const std::string& tag) { return (tag[0] - 'a') % 6 + 1; }

std::string DieCount(int n) { return std::to_string(n) + (n == 1 ? " die" : " dice"); }

std::string UnitName(const ScoringUnit& u) {
  if (IsSingleTag(u.tag)) return "the " + u.tag;
  if (u.tag == "y") return "the straight";
  if (u.tag == "z") return "the three pairs";
  static const char* const kHowMany[] = {"", "", "", "three", "four", "five", "six"};
  return std::string("the ") + kHowMany[u.dice] + " " + std::to_string(SetFace(u.tag)) + "s";
}

// The dice a move sets aside, in words: "the 1", "the three 4s", "1, 5, 5", "every die". Short
// enough for the status line with "Set aside ... and bank 12,350".
std::string DiceWords(const std::vector<ScoringUnit>& units, std::uint8_t slots, int inPlay) {
  std::vector<const ScoringUnit*> taken;
  std::vector<int> faces;
  int dice = 0;
  for (const ScoringUnit& u : units) {
    if ((u.slotMask & slots) != u.slotMask) continue;
    taken.push_back(&u);
    dice += u.dice;
    const int face = IsSingleTag(u.tag) ? u.tag[0] - '0' : SetFace(u.tag);
    faces.insert(faces.end(), u.dice, face);
  }
  // All the dice left, to roll six again: a straight, three pairs, a 1 and a 5 ...
  if (dice == inPlay && dice > 1) return "every die";
  if (taken.size() == 1) return UnitName(*taken[0]);
  std::sort(faces.begin(), faces.end());
  std::string words;
  for (int f : faces) words += (words.empty() ? "" : ", ") + std::to_string(f);
  return words;
}

}  // namespace

std::string WithThousands(std::int64_t value) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, ",");
  return negative ? "-" + digits : digits;
}

TurnPosition PositionAfterRoll(const std::vector<int>& faces, std::int32_t turnScore,
                               bool entered) {
  std::array<std::int16_t, kDice> value{};
  value.fill(kNoDie);
  const int n = std::min<int>(static_cast<int>(faces.size()), kDice);
  for (int i = 0; i < n; ++i) value[i] = static_cast<std::int16_t>(faces[i]);
  TurnPosition p;
  p.turnScore = turnScore;
  p.entered = entered;
  TagRoll(value, n, p.tag);
  p.heldBeforeRoll = n < kDice;
  return p;
}

namespace {

struct DiceInPlay {
  std::uint8_t mask = 0;  // bit i: slot i
  int count = 0;
  int blanks = 0;  // of them, the dice that score nothing
};

DiceInPlay DiceInPlayOf(const TurnPosition& p) {
  DiceInPlay dice;
  for (int i = 0; i < kDice; ++i) {
    if (!InPlay(p.tag[i])) continue;
    dice.mask |= static_cast<std::uint8_t>(1u << i);
    ++dice.count;
    dice.blanks += p.tag[i] == kNoScoreTag;
  }
  return dice;
}

// The scoring units chosen by the bits of `mask`, taken together.
struct Keep {
  std::uint8_t slots = 0;
  std::int32_t points = 0;
  int dice = 0;
};

Keep KeepOf(const std::vector<ScoringUnit>& units, unsigned mask) {
  Keep keep;
  for (std::size_t u = 0; u < units.size(); ++u) {
    if (!(mask & (1u << u))) continue;
    keep.slots |= units[u].slotMask;
    keep.points += units[u].points;
    keep.dice += units[u].dice;
  }
  return keep;
}

// The moves of a position, valued: a bank is worth the turn's points (in the last round, a sure
// win), a roll what the solver expects of it.
class Moves {
 public:
  explicit Moves(const TurnPosition& p) : p_(p), lastRound_(p.target > 0) {}

  // Whether a turn holding `points` may bank; in the last round only what wins.
  bool MayBankWith(std::int32_t points) const {
    return MayBank(p_.entered ? kEntryPoints : 0, points) && (!lastRound_ || points >= p_.target);
  }
  TurnChoice Bank(std::uint8_t slots, std::int32_t points) const {
    TurnChoice c{slots, points, 0, true, 0};
    c.value = lastRound_ ? 1.0 : static_cast<double>(p_.turnScore) + points;
    return c;
  }
  // Roll on with `left` dice in the tray (0: all six are aside, and six roll again).
  TurnChoice Roll(std::uint8_t slots, std::int32_t points, int left) const {
    const std::int32_t t = p_.turnScore;
    const int n = left == 0 ? kDice : left;
    TurnChoice c{slots, points, n, false, 0};
    c.value = lastRound_ ? solver_.ReachByRolling(p_.target - (t + points), n)
                         : solver_.RollValue(t + points, n, p_.entered);
    return c;
  }

 private:
  const TurnPosition& p_;
  const TurnSolver& solver_ = TurnSolver::Get();
  const bool lastRound_;
};

// Every way of setting aside some of the scoring units, each outcome (points, dice left) once,
// banked where allowed and rolled on; first the pass right after the roll, where allowed.
void OfferKeeps(const TurnPosition& p, const std::vector<ScoringUnit>& units, int inPlay,
                const Moves& moves, std::vector<TurnChoice>& choices) {
  const std::int32_t t = p.turnScore;
  // A pass right after the roll banks what the turn held before it.
  if (!p.tookFromRoll && p.heldBeforeRoll && moves.MayBankWith(t))
    choices.push_back(moves.Bank(0, 0));
  std::vector<std::pair<std::int32_t, int>> seen;  // (points, dice left) already offered
  const unsigned count = 1u << units.size();
  for (unsigned mask = p.tookFromRoll ? 0 : 1; mask < count; ++mask) {
    const Keep keep = KeepOf(units, mask);
    const std::pair<std::int32_t, int> outcome{keep.points, inPlay - keep.dice};
    if (std::find(seen.begin(), seen.end(), outcome) != seen.end()) continue;
    seen.push_back(outcome);
    if (moves.MayBankWith(t + keep.points)) choices.push_back(moves.Bank(keep.slots, keep.points));
    choices.push_back(moves.Roll(keep.slots, keep.points, inPlay - keep.dice));
  }
}

bool BetterFirst(const TurnChoice& a, const TurnChoice& b) {
  if (a.value != b.value) return a.value > b.value;
  if (a.bank != b.bank) return a.bank;  // a sure bank before a roll worth as much
  return a.points > b.points;           // and the bigger bank (the last round's sure wins)
}

}  // namespace

std::vector<TurnChoice> ChoicesAt(const TurnPosition& p) {
  const DiceInPlay inPlay = DiceInPlayOf(p);
  const std::vector<ScoringUnit> units = UnitsOf(p.tag, inPlay.mask);
  const Moves moves(p);
  std::vector<TurnChoice> choices;
  if (units.empty()) {
    if (!p.tookFromRoll) return choices;  // a Farkle
    if (inPlay.count > 0 && moves.MayBankWith(p.turnScore)) choices.push_back(moves.Bank(0, 0));
    choices.push_back(moves.Roll(0, 0, inPlay.count));
  } else if (inPlay.blanks == 0) {
    // Every die left scores: all are taken, and six roll again.
    const Keep all = KeepOf(units, (1u << units.size()) - 1);
    choices.push_back(moves.Roll(inPlay.mask, all.points, 0));
  } else {
    OfferKeeps(p, units, inPlay.count, moves, choices);
  }
  std::stable_sort(choices.begin(), choices.end(), BetterFirst);
  return choices;
}

namespace {

// The turn points that beat the best score in the last round; 0 outside it.
std::int32_t LastRoundTarget() {
  const GameStateRecord& g = GameState;
  if (g.OutPlayer == kNobody) return 0;
  const int seats = std::min<int>(g.PlayerCount, kSeats);
  std::int64_t best = 0;
  for (int s = 0; s < seats; ++s) best = std::max<std::int64_t>(best, g.PlayerScore[s]);
  // Only a higher score wins: a tie goes to the seat that went out, or to one that played before.
  const std::int64_t target = best - CurrentScore() + 1;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(target, 1, std::numeric_limits<std::int32_t>::max()));
}

bool TurnRunning() { return IsSeat(GameState.CurrentPlayer) && !GameState.GameOver; }

// "You need 850 more to win": the points still wanting, in whole steps of 50.
std::string NeedText(std::int32_t target, std::int32_t turnScore) {
  const std::int64_t need = std::int64_t{target} - turnScore;
  const std::int64_t steps = (need + kPointStep - 1) / kPointStep;
  return "You need " + WithThousands(std::max<std::int64_t>(steps, 1) * kPointStep) + " more";
}

}  // namespace

bool PositionNow(TurnPosition& position) {
  const GameStateRecord& g = GameState;
  if (!TurnRunning()) return false;
  const std::string& a = g.Actions;
  bool anyInPlay = false;
  for (bool b : g.DieInPlay) anyInPlay = anyInPlay || b;
  // "r" with no die of the roll in the tray: the start of the turn, or six dice set aside.
  if (a == "p" || a.empty() || (a == "r" && !anyInPlay)) return false;

  TurnPosition p;
  p.turnScore = g.TurnScore;
  p.entered = CurrentScore() >= kEntryPoints;
  for (int i = 0; i < kDice; ++i) {
    p.tag[i] = g.DieInPlay[i] ? g.DieTag[i] : std::string();
    if (!g.DieInPlay[i] && Scores(g.DieTag[i])) p.tookFromRoll = true;
  }
  p.heldBeforeRoll = g.HeldAtRoll >= 1 && g.HeldAtRoll < kDice;
  p.target = LastRoundTarget();
  position = p;
  return true;
}

Hint HintAt(const TurnPosition& p) {
  const std::vector<TurnChoice> choices = ChoicesAt(p);
  if (choices.empty()) return {};
  const TurnChoice& best = choices.front();
  const std::int32_t t = p.turnScore;

  if (best.setAside != 0) {
    const DiceInPlay inPlay = DiceInPlayOf(p);
    const std::string what = DiceWords(UnitsOf(p.tag, inPlay.mask), best.setAside, inPlay.count);
    const std::string then = best.bank ? "bank " + WithThousands(std::int64_t{t} + best.points)
                                       : "roll " + DieCount(best.diceToRoll);
    return {"Set aside " + what + " and " + then, best.setAside};
  }
  if (best.bank) return {"Bank " + WithThousands(t), 0};
  if (p.target > 0 && t < p.target) {
    // Short of what wins, rolling is the way on: say what it takes.
    bool scorersLeft = false;
    for (const std::string& tag : p.tag) scorersLeft = scorersLeft || Scores(tag);
    if (!scorersLeft) return {NeedText(p.target, t) + " to win", 0};
    return {NeedText(p.target, t) + ": roll " + DieCount(best.diceToRoll), 0};
  }
  return {"Roll " + DieCount(best.diceToRoll), 0};
}

Hint HintNow() {
  if (!TurnRunning() || CurrentIsComputer() || GameState.Actions == "p") return {};
  TurnPosition p;
  if (PositionNow(p)) return HintAt(p);
  if (GameState.Actions != "r") return {};
  // Six dice to roll: at the start of the turn, or after six set aside.
  const std::int32_t target = LastRoundTarget();
  const std::int32_t t = GameState.TurnScore;
  if (target > 0 && t < target) return {NeedText(target, t) + " to win", 0};
  return {"Roll " + DieCount(kDice), 0};
}
