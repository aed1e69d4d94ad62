// The dice choice of the weighing styles: take every scorer when the roll scores completely or
// few dice are up; otherwise take every scorer only for a combination better than three 2s, and
// else keep a single scorer (a 1 before a 5, three 2s last) so that more dice roll again.
#include <string>

#include "computer/BotSteps.h"
#include "computer/BotStyle.h"
#include "computer/Computer.h"
#include "engine/GameState.h"
#include "engine/Rules.h"
#include "engine/Scoring.h"
#include "engine/Seams.h"

namespace {

bool Unpicked(int slot) { return !GameState.BotPicked[slot]; }
const std::string& Tag(int slot) { return GameState.DieTag[slot]; }
bool Scores(int slot) { return IsScoringTag(Tag(slot)); }

bool Pick(int slot, std::uint32_t game) {
  GameState.BotPicked[slot] = true;
  Picture1_Click(slot);
  return BotPause(AfterClickPause(), game);
}

// Picks, slot by slot, every unpicked slot that passes the filter (read afresh for each slot).
template <typename Filter>
bool PickEvery(Filter wanted, std::uint32_t game) {
  for (int slot = 0; slot < kDice; ++slot) {
    if (Unpicked(slot) && wanted(slot) && !Pick(slot, game)) return false;
  }
  return true;
}

bool PickFirstTagged(std::string_view tag, std::uint32_t game) {
  for (int slot = 0; slot < kDice; ++slot) {
    if (Unpicked(slot) && TagIs(Tag(slot), tag)) return Pick(slot, game);
  }
  return true;
}

bool FirstTaggedUnpicked(std::string_view tag) {
  for (int slot = 0; slot < kDice; ++slot) {
    if (Unpicked(slot) && TagIs(Tag(slot), tag)) return true;
  }
  return false;
}

}  // namespace

bool ChooseDice(const BotStyle& style) {
  const std::uint32_t game = GameState.GameNumber;
  if (!BotYield(game)) return false;
  GameState.BotDiceUp = CountDiceUp();

  bool blankUp = false;
  for (int slot = 0; slot < kDice; ++slot)
    blankUp = blankUp || (Unpicked(slot) && IsNoScoreTag(Tag(slot)));
  if (!blankUp) return PickEvery(Scores, game);  // every die scores: all six go aside

  if (!BotYield(game)) return false;
  if (GameState.BotDiceUp <= style.takeAllLimit) return PickEvery(Scores, game);

  if (!BotYield(game)) return false;
  bool single1 = false;
  bool single5 = false;
  bool strong = false;
  for (int slot = 0; slot < kDice && !strong; ++slot) {
    if (!Unpicked(slot) || IsNoScoreTag(Tag(slot))) continue;
    strong = IsStrongCombination(Tag(slot));
    single1 = single1 || TagIs(Tag(slot), "1");
    single5 = single5 || TagIs(Tag(slot), "5");
  }
  // Slots without a die of this roll are clicked too here; those clicks change nothing.
  if (strong) return PickEvery([](int slot) { return !IsNoScoreTag(Tag(slot)); }, game);

  if (!BotYield(game)) return false;
  if (single1) return PickFirstTagged("1", game);
  if (!BotYield(game)) return false;
  if (single5) return PickFirstTagged("5", game);
  if (!BotYield(game)) return false;
  // One click takes all three 2s, but only this slot counts as picked until the next roll.
  const std::string threeTwos = OfAKindTag(2, 3);
  if (FirstTaggedUnpicked(threeTwos)) return PickFirstTagged(threeTwos, game);

  TheTable().Message(Message(MessageId::NoDiceToKeep));
  TheHost().EndProgram();
  return false;
}

void ChooseDiceCautious() { ChooseDice(*BotStyleFor(kCautious)); }
void ChooseDiceNormal() { ChooseDice(*BotStyleFor(kNormal)); }
void ChooseDiceFearless() { ChooseDice(*BotStyleFor(kFearless)); }
