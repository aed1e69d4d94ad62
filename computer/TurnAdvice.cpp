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

Message UnitName(const ScoringUnit& u) {
  if (IsSingleTag(u.tag)) return Message(MessageId::DiceTheOne).Text(u.tag);
  if (u.tag == "y") return MessageId::DiceTheStraight;
  if (u.tag == "z") return MessageId::DiceTheThreePairs;
  static const MessageId kHowMany[] = {MessageId::DiceTheThree, MessageId::DiceTheFour,
                                       MessageId::DiceTheFive, MessageId::DiceTheSix};
  const int dice = std::clamp(u.dice, 3, 6);
  return Message(kHowMany[dice - 3]).Number(SetFace(u.tag));
}

Hint HintOf(const Message& message, std::uint8_t setAside) {
  return {message, Render(message), setAside};
}

// The dice a move sets aside, in words: "the 1", "the three 4s", "1, 5, 5", "every die". Short
// enough for the status line with "Set aside ... and bank 12,350".
Message DiceWords(const std::vector<ScoringUnit>& units, std::uint8_t slots, int inPlay) {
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
  if (dice == inPlay && dice > 1) return MessageId::DiceEvery;
  if (taken.size() == 1) return UnitName(*taken[0]);
  std::sort(faces.begin(), faces.end());
  std::string words;
  // The faces alone, as digits: "1, 5, 5".
  for (int f : faces) words += (words.empty() ? "" : ", ") + std::to_string(f);
  return Message(MessageId::Plain).Text(words);
}

}  // namespace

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

// The dice of this roll still in the roll tray and what they offer.
struct RollInPlay {
  std::uint8_t mask = 0;
  int dice = 0;
  int blanks = 0;
  std::vector<ScoringUnit> units;
};

RollInPlay InPlayAt(const TurnPosition& p) {
  RollInPlay roll;
  for (int i = 0; i < kDice; ++i) {
    if (!InPlay(p.tag[i])) continue;
    roll.mask |= static_cast<std::uint8_t>(1u << i);
    ++roll.dice;
    roll.blanks += p.tag[i] == kNoScoreTag;
  }
  roll.units = UnitsOf(p.tag, roll.mask);
  return roll;
}

// Weighs the moves of one position by the turn it is played for.
class Weigher {
 public:
  explicit Weigher(const TurnPosition& p)
      : p_(p), turn_(p.aim ? *p.aim : TurnSolver::Get().Points(p.entered)) {}

  // A bank of the turn with `points` more, where the rules allow it.
  void Bank(std::uint8_t slots, std::int32_t points) {
    const std::int32_t total = p_.turnScore + points;
    if (!MayBank(p_.entered ? kEntryPoints : 0, total)) return;
    const double worth = turn_.Bank(total);
    choices.push_back({slots, points, 0, true, worth == kNoBank ? 0.0 : worth});
  }
  // Setting the slots aside and rolling the dice left (0: all six again).
  void Roll(std::uint8_t slots, std::int32_t points, int left) {
    const int n = left == 0 ? kDice : left;
    choices.push_back({slots, points, n, false, turn_.Roll(p_.turnScore + points, n)});
  }

  std::vector<TurnChoice> choices;

 private:
  const TurnPosition& p_;
  const SolvedTurn& turn_;
};

// Every nonempty choice of the units (and none, once dice of this roll are aside), each outcome
// (points, dice left) once, with the leftmost dice.
void WeighSetAsides(const TurnPosition& p, const RollInPlay& roll, Weigher& weigher) {
  std::vector<std::pair<std::int32_t, int>> seen;
  const unsigned count = 1u << roll.units.size();
  for (unsigned mask = p.tookFromRoll ? 0 : 1; mask < count; ++mask) {
    std::uint8_t slots = 0;
    std::int32_t points = 0;
    int dice = 0;
    for (std::size_t u = 0; u < roll.units.size(); ++u) {
      if (!(mask & (1u << u))) continue;
      slots |= roll.units[u].slotMask;
      points += roll.units[u].points;
      dice += roll.units[u].dice;
    }
    const std::pair<std::int32_t, int> outcome{points, roll.dice - dice};
    if (std::find(seen.begin(), seen.end(), outcome) != seen.end()) continue;
    seen.push_back(outcome);
    weigher.Bank(slots, points);
    weigher.Roll(slots, points, roll.dice - dice);
  }
}

}  // namespace

std::vector<TurnChoice> ChoicesAt(const TurnPosition& p) {
  const RollInPlay roll = InPlayAt(p);
  Weigher weigher(p);
  if (roll.units.empty()) {
    if (!p.tookFromRoll) return {};  // a Farkle
    if (roll.dice > 0) weigher.Bank(0, 0);
    weigher.Roll(0, 0, roll.dice);
  } else if (roll.blanks == 0) {
    // Every die left scores: all are taken, and six roll again.
    std::int32_t points = 0;
    for (const ScoringUnit& u : roll.units) points += u.points;
    weigher.Roll(roll.mask, points, 0);
  } else {
    // A pass right after the roll banks what the turn held before it.
    if (!p.tookFromRoll && p.heldBeforeRoll) weigher.Bank(0, 0);
    WeighSetAsides(p, roll, weigher);
  }
  std::vector<TurnChoice> choices = std::move(weigher.choices);
  std::stable_sort(choices.begin(), choices.end(), [](const TurnChoice& a, const TurnChoice& b) {
    if (a.value != b.value) return a.value > b.value;
    if (a.bank != b.bank) return a.bank;  // a sure bank before a roll worth as much
    return a.points > b.points;           // and the bigger bank (the last round's sure wins)
  });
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

// "You need 850 more to win: roll 6 dice": the points still wanting, in whole steps of 50.
Message NeedAndRoll(std::int32_t target, std::int32_t turnScore, int dice) {
  const std::int64_t need = std::int64_t{target} - turnScore;
  const std::int64_t steps = (need + kPointStep - 1) / kPointStep;
  return Message(MessageId::HintNeedAndRoll)
      .Points(std::max<std::int64_t>(steps, 1) * kPointStep)
      .Count(dice);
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
  p.aim = OptimalAim(TableNow());
  position = p;
  return true;
}

TableScores TableNow() {
  const GameStateRecord& g = GameState;
  TableScores table;
  const int seats = std::clamp<int>(g.PlayerCount, 1, kSeats);
  table.scores.assign(g.PlayerScore.begin(), g.PlayerScore.begin() + seats);
  table.seat = g.CurrentPlayer < seats ? g.CurrentPlayer : 0;
  table.out = g.OutPlayer < seats ? g.OutPlayer : -1;
  table.goal = g.GoalScore;
  return table;
}

std::shared_ptr<const SolvedTurn> OptimalAim(const TableScores& table) {
  if (table.out < 0 || table.out == table.seat) return nullptr;
  return LastTurnAt(table);
}

Hint HintAt(const TurnPosition& p) {
  const std::vector<TurnChoice> choices = ChoicesAt(p);
  if (choices.empty()) return {};
  const TurnChoice& best = choices.front();
  const std::int32_t t = p.turnScore;

  if (best.setAside != 0) {
    std::uint8_t inPlayMask = 0;
    int inPlay = 0;
    for (int i = 0; i < kDice; ++i) {
      if (InPlay(p.tag[i])) {
        inPlayMask |= static_cast<std::uint8_t>(1u << i);
        ++inPlay;
      }
    }
    const Message what = DiceWords(UnitsOf(p.tag, inPlayMask), best.setAside, inPlay);
    if (best.bank) {
      return HintOf(Message(MessageId::HintSetAsideAndBank)
                        .Nested(what)
                        .Points(std::int64_t{t} + best.points),
                    best.setAside);
    }
    return HintOf(Message(MessageId::HintSetAsideAndRoll).Nested(what).Count(best.diceToRoll),
                  best.setAside);
  }
  if (best.bank) return HintOf(Message(MessageId::HintBank).Points(t), 0);
  if (p.target > 0 && t < p.target) {
    // Short of what wins, rolling is the way on: say what it takes, then the move.
    return HintOf(NeedAndRoll(p.target, t, best.diceToRoll), 0);
  }
  return HintOf(Message(MessageId::HintRoll).Count(best.diceToRoll), 0);
}

Hint HintNow() {
  if (!TurnRunning() || CurrentIsComputer() || GameState.Actions == "p") return {};
  TurnPosition p;
  if (PositionNow(p)) return HintAt(p);
  if (GameState.Actions != "r") return {};
  // Six dice to roll: at the start of the turn, or after six set aside.
  const std::int32_t target = LastRoundTarget();
  const std::int32_t t = GameState.TurnScore;
  if (target > 0 && t < target) return HintOf(NeedAndRoll(target, t, kDice), 0);
  return HintOf(Message(MessageId::HintRoll).Count(kDice), 0);
}
