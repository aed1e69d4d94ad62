#include "tools/farkle-sim/Players.h"

#include <cctype>

#include "computer/BotStyle.h"
#include "computer/Computer.h"
#include "computer/Expert.h"
#include "computer/StyleValues.h"
#include "computer/TurnSolver.h"

namespace {

template <int style>
double StyleValue(bool entered) {
  return StyleTurnValue(style, entered);
}

double BestValue(bool entered) { return TurnSolver::Get().RollValue(0, 6, entered); }

}  // namespace

// To seat a new player, add its row here: its name, the PlayerStyle code its seat should carry
// (a code of its own beyond 5 if the game's dispatch must not know it), and the function that
// plays one whole turn of GameState.CurrentPlayer through the rules, as the drivers do, and the
// function that works out the exact expected points of one of its turns (--turn-values).
const std::vector<SimPlayer>& SimPlayers() {
  static const std::vector<SimPlayer> players = {
      {"Normal", kNormal, StartBotTurn, StyleValue<kNormal>},
      {"Cautious", kCautious, StartBotTurn, StyleValue<kCautious>},
      {"Fearless", kFearless, StartBotTurn, StyleValue<kFearless>},
      {"Simple", kSimple, StartBotTurn, StyleValue<kSimple>},
      {"Random", kRandom, StartBotTurn, StyleValue<kRandom>},
      {"Optimal", kOptimalPlayer, Bot_Optimal, BestValue},
      // Plays for the game, not for points: no value of one turn from its start.
      {"Expert", kExpert, Bot_Expert, nullptr},
  };
  return players;
}

int FindSimPlayer(const std::string& name) {
  const std::vector<SimPlayer>& players = SimPlayers();
  for (std::size_t i = 0; i < players.size(); ++i) {
    const std::string candidate = players[i].name;
    if (candidate.size() != name.size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < name.size() && same; ++k) {
      same = std::tolower(static_cast<unsigned char>(candidate[k])) ==
             std::tolower(static_cast<unsigned char>(name[k]));
    }
    if (same) return static_cast<int>(i);
  }
  return -1;
}

std::vector<int> DefaultLineUp() { return {0, 1, 2, 3, 4}; }
