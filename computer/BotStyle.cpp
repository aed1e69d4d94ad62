#include "computer/BotStyle.h"

#include <algorithm>
#include <string>

#include "computer/BotSteps.h"
#include "computer/Computer.h"
#include "engine/GameState.h"
#include "engine/Scoring.h"
#include "engine/Seams.h"

namespace {

// The constants of the three weighing styles, in one place.
constexpr BotStyle kStyles[] = {
    // style     take-all  bank at 1..5 dice up
    {kNormal, 3, {0, 350, 400, 450, 600, 900}},
    {kCautious, 4, {0, 250, 300, 350, 500, 700}},
    {kFearless, 2, {0, 400, 450, 500, 1100, 1500}},
};

// In the last round only beating the best score is worth a bank; a tie rolls on.
BotMove DecideInLastRound() {
  const int seat = GameState.CurrentPlayer;
  const int seats = std::min<int>(GameState.PlayerCount, kSeats);
  std::int32_t best = 0;
  for (int s = 0; s < seats; ++s) best = std::max(best, GameState.PlayerScore[s]);
  // Summed wide: both scores may stand at their cap.
  return best < std::int64_t{BankedScore(seat)} + GameState.TurnScore ? BotMove::Pass
                                                                      : BotMove::Roll;
}

}  // namespace

const BotStyle* BotStyleFor(int code) {
  for (const BotStyle& style : kStyles) {
    if (style.code == code) return &style;
  }
  return nullptr;
}

bool IsStrongCombination(std::string_view tag) {
  static const std::string threeTwos = OfAKindTag(2, 3);
  return (IsOfAKindTag(tag) || IsWholeRollTag(tag)) && tag != threeTwos;
}

BotMove DecideAtRollOrPass(const BotStyle& style) {
  if (GameState.OutPlayer != kNobody) return DecideInLastRound();
  GameState.BotDiceUp = CountDiceUp();
  // Without banked points "rp" needs kEntryPoints in the turn, and the first bank is always taken.
  if (BankedScore(GameState.CurrentPlayer) == 0) return BotMove::Pass;
  const int up = GameState.BotDiceUp;
  if (up < 1 || up > 5) {
    TheTable().Message(Message(MessageId::DiceUpUnexpected).Number(up));
    // Finding the same state again would repeat the message forever; "rp" allows the bank.
    return BotMove::Pass;
  }
  return GameState.TurnScore >= style.bankAt[up] ? BotMove::Pass : BotMove::Roll;
}

BotMove DecideAtRollOrSelect(const BotStyle& style) {
  GameState.BotDiceUp = CountDiceUp();
  if (BankedScore(GameState.CurrentPlayer) == 0 && GameState.TurnScore >= kEntryPoints) {
    return BotMove::Choose;  // the first bank is near: take every scorer, then bank at "rp"
  }
  return GameState.BotDiceUp <= style.takeAllLimit ? BotMove::Choose : BotMove::Roll;
}
