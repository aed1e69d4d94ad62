// The coach's moments in words.
#include <algorithm>
#include <cmath>
#include <map>

#include "stats/Coach.h"

namespace {

using Id = MessageId;

// Takes a chance from 0 to 1 and shows it in tenths of a percent: 0.316 becomes 31.6.
Message Percent(double chance) { return Message(Id::CoachPercent).Tenths(chance * 100); }

Message PointsMore(double points) {
  const long rounded = std::lround(points);
  // The difference is rounded to whole points; anything under 1 (for example 0.4) gets the
  // less-than-a-point wording rather than "0 points".
  if (rounded < 1) return Id::CoachLessThanPointMore;
  return Message(Id::CoachPointsMore).Count(static_cast<int>(rounded));
}

// "312 points given away", "no points given away".
Message GivenAway(double points) {
  // Anything up to 1e-9 counts as none; 0.3 gets the less-than-a-point wording, and 311.6 becomes
  // 312.
  if (points <= 1e-9) return Id::CoachNoPointsGivenAway;
  const long rounded = std::lround(points);
  if (rounded < 1) return Id::CoachLessThanPointGivenAway;
  return Message(Id::CoachPointsGivenAway).Count(static_cast<int>(rounded));
}

// What the seat did: "banked 350 with 3 dice left", "kept a 1 and a 5 and rolled 4 dice".
Message Done(const CoachMoment& m, bool sameDice) {
  // The turn's total if banked: its points before the roll plus the chosen move's points.
  const std::int32_t total = m.turnScore + m.chosen.points;
  const int left = static_cast<int>(m.faces.size() - m.chosenDice.size());
  if (m.chosen.bank) {
    // When the kept dice match the best move's, only bank or roll differed, so the dice go
    // unnamed.
    if (sameDice || m.chosenDice.empty())
      return Message(Id::CoachBankedWithLeft).Points(total).Count(left);
    return Message(Id::CoachKeptAndBanked).Nested(DiceWords(m.chosenDice)).Points(total);
  }
  if (sameDice) return Message(Id::CoachRolledWithTurn).Points(total).Count(m.chosen.diceToRoll);
  return Message(Id::CoachKeptAndRolled).Nested(DiceWords(m.chosenDice)).Count(m.chosen.diceToRoll);
}

// The best move instead: "rolling", "keeping a 1 and rolling 5 dice".
Message Instead(const CoachMoment& m, bool sameDice) {
  const std::int32_t total = m.turnScore + m.best.points;
  // With the same dice kept, the best move differs only in bank or roll, so one word says it.
  if (sameDice) return m.best.bank ? Id::CoachBanking : Id::CoachRolling;
  const Message then = m.best.bank ? Message(Id::CoachBankingPoints).Points(total)
                                   : Message(Id::CoachRollingDice).Count(m.best.diceToRoll);
  // A best move that sets nothing aside is told without its dice.
  if (m.bestDice.empty()) return then;
  return Message(Id::CoachKeepingAnd).Nested(DiceWords(m.bestDice)).Nested(then);
}

Message OfChoices(int best, int all) {
  return Message(Id::CoachChoicesBest).Number(best).Count(all);
}

}  // namespace

Message DiceWords(const std::vector<int>& faces) {
  // Index n-1 is the wording for n dice of one face, from one to six.
  static const MessageId kCount[] = {Id::CoachDiceGroup1, Id::CoachDiceGroup2, Id::CoachDiceGroup3,
                                     Id::CoachDiceGroup4, Id::CoachDiceGroup5, Id::CoachDiceGroup6};
  std::map<int, int> count;
  for (int f : faces) ++count[f];
  // The single dice that score come last, as a player says them: "three 2s and a 5".
  std::vector<Message> parts;
  for (const auto& [face, n] : count) {
    // More than six of a face, or a face outside 1 to 6, falls back to a wording that names no
    // dice.
    if (n > 6 || face < 1 || face > 6) return Id::CoachThoseDice;
    parts.push_back(Message(kCount[n - 1]).Number(face));
  }
  // The singles move to the end, and each group keeps its ascending face order. Example: {2,2,2,5}
  // gives "three 2s", then "a 5".
  std::stable_partition(parts.begin(), parts.end(),
                        [](const Message& p) { return p.id != Id::CoachDiceGroup1; });
  // No faces give an empty plain text.
  if (parts.empty()) return Message(Id::Plain).Text("");
  // "a, b and c": the last two joined by "and", each one before them by a comma.
  Message words = parts.back();
  // Built from the right: ListTwo joins the last two parts. For three parts a, b and c, ListMore
  // then wraps a around ListTwo(b, c).
  if (parts.size() >= 2) words = Message(Id::ListTwo).Nested(parts[parts.size() - 2]).Nested(words);
  // The parts.size() > 2 test comes first, so the loop runs only for three parts or more.
  for (std::size_t i = parts.size() - 2; parts.size() > 2 && i-- > 0;)
    words = Message(Id::ListMore).Nested(parts[i]).Nested(words);
  return words;
}

Message MomentWords(const CoachMoment& m) {
  // Both lists are sorted ascending, so equal lists mean the same dice were kept.
  const bool sameDice = m.chosenDice == m.bestDice;
  if (m.lastRound) {
    return Message(Id::CoachMomentLastRound)
        .Number(m.turn)
        .Nested(Done(m, sameDice))
        .Nested(Instead(m, sameDice))
        .Nested(Percent(m.best.value))
        .Nested(Percent(m.chosen.value));
  }
  return Message(Id::CoachMoment)
      .Number(m.turn)
      .Nested(Done(m, sameDice))
      .Nested(Instead(m, sameDice))
      .Nested(PointsMore(m.Cost()));
}

std::vector<Message> SummaryWords(const CoachReport& r) {
  std::vector<Message> lines;
  // No choice outside the last round, or a best total of zero or less, gives the wording for no
  // choices.
  if (const auto share = r.Share()) {
    lines.push_back(Message(Id::CoachSummary)
                        .Nested(OfChoices(r.bestChoices, r.choices))
                        .Tenths(*share * 100)
                        .Nested(GivenAway(r.PointsGivenAway())));
  } else {
    lines.push_back(Id::CoachSummaryNone);
  }
  // The last-round line is added only when the seat had a choice there.
  if (r.lastRoundChoices > 0) {
    lines.push_back(Message(Id::CoachSummaryLastRound)
                        .Nested(OfChoices(r.lastRoundBest, r.lastRoundChoices))
                        .Nested(Percent(r.chanceGivenUp)));
  }
  return lines;
}
