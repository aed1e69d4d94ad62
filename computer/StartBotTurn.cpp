#include "computer/BotStyle.h"
#include "computer/Computer.h"
#include "computer/Expert.h"
#include "computer/TestMode.h"
#include "engine/GameState.h"
#include "engine/Seams.h"

int DriverForStyle(int style) {
  if (style >= kNormal && style <= kSimple) return style;
  if (style != kRandom) return 0;
  // The Random style draws one of the four drivers for every turn; the seat keeps code 5.
  const double r = TheHost().Random();
  if (!(r >= 0.0 && r < 1.0)) return 0;
  return static_cast<int>(r * 4) + 1;
}

void RunDriver(int driver) {
  switch (driver) {
    case kNormal:
      Bot_Normal();
      break;
    case kCautious:
      Bot_Cautious();
      break;
    case kFearless:
      Bot_Fearless();
      break;
    case kSimple:
      Bot_Simple();
      break;
    default:
      break;
  }
}

void StartBotTurn() {
  const int seat = GameState.CurrentPlayer;
  if (seat >= kSeatSlots) return;
  if (GameState.PlayerStyle[seat] == kExpert) return Bot_Expert();
  RunDriver(DriverForStyle(GameState.PlayerStyle[seat]));
}

void InstallComputerPlayers() {
  Hooks().StartBotTurn = [] { StartBotTurn(); };
  Hooks().RunTestMode = [] { RunTestMode(); };
}
