// The players that play a solved turn (TurnAdvice): after each roll they set aside what the
// solved turn says, then bank or roll on.
//   Optimal: the most points in every turn; in the last round the best chance to win. A
//   reference for the other styles; the New Game dialog does not offer it.
//   Expert: every turn for its chance to win the game (Expert.h).
#include <string_view>
#include <vector>

#include "computer/BotDriver.h"
#include "computer/BotSteps.h"
#include "computer/Computer.h"
#include "computer/Expert.h"
#include "computer/TurnAdvice.h"
#include "computer/TurnSolver.h"
#include "engine/GameState.h"
#include "engine/Rules.h"

namespace {

using Aim = std::shared_ptr<const SolvedTurn> (*)(const TableScores&);

class SolvedPlan final : public TurnPlan {
 public:
  explicit SolvedPlan(Aim aim) : aim_(aim) {}

  BotMove Decide(std::string_view actions) const override {
    if (actions == "p") return BotMove::Pass;
    if (actions == "r") return BotMove::Roll;
    TurnPosition position;
    TurnChoice best;
    if (!BestNow(position, best)) return BotMove::Nothing;
    if (best.setAside != 0) return BotMove::Choose;
    return best.bank ? BotMove::Pass : BotMove::Roll;
  }

  bool Roll(std::uint32_t) const override {
    BotRollDice();
    return true;  // the yield after the move checks the game
  }

  // One click on a die of each combination to keep takes the whole combination.
  bool Choose(std::uint32_t game) const override {
    TurnPosition position;
    TurnChoice best;
    if (!BestNow(position, best)) return true;
    std::uint8_t inPlay = 0;
    for (int i = 0; i < kDice; ++i) {
      if (!position.tag[i].empty()) inPlay |= static_cast<std::uint8_t>(1u << i);
    }
    for (const ScoringUnit& unit : UnitsOf(position.tag, inPlay)) {
      if ((unit.slotMask & best.setAside) != unit.slotMask) continue;
      int first = 0;
      while (!(unit.slotMask & (1u << first))) ++first;
      Picture1_Click(first);
      if (!BotPause(AfterClickPause(), game)) return false;
    }
    return true;
  }

  bool Weighs() const override { return false; }

 private:
  // The best move at this moment of the turn; false when there is no choice to make here.
  bool BestNow(TurnPosition& position, TurnChoice& best) const {
    if (!PositionNow(position)) return false;
    position.aim = aim_(TableNow());
    const std::vector<TurnChoice> choices = ChoicesAt(position);
    if (choices.empty()) return false;
    best = choices.front();
    return true;
  }

  Aim aim_;
};

}  // namespace

void Bot_Optimal() { PlayTurn(SolvedPlan(OptimalAim)); }
void Bot_Expert() { PlayTurn(SolvedPlan(ExpertAim)); }
