#include "tools/farkle-sim/Players.h"

#include <cctype>

#include "computer/BotStyle.h"
#include "computer/Computer.h"

// To seat a new player, add its row here: its name, the PlayerStyle code its seat should carry
// (a code of its own beyond 5 if the game's dispatch must not know it), and the function that
// plays one whole turn of GameState.CurrentPlayer through the rules, as the drivers do.
const std::vector<SimPlayer>& SimPlayers() {
  static const std::vector<SimPlayer> players = {
      {"Normal", kNormal, StartBotTurn},     {"Cautious", kCautious, StartBotTurn},
      {"Fearless", kFearless, StartBotTurn}, {"Simple", kSimple, StartBotTurn},
      {"Random", kRandom, StartBotTurn},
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
