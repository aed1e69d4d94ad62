#include <algorithm>
#include <vector>

#include "engine/GameObserver.h"
#include "engine/GameState.h"
#include "engine/Pacing.h"
#include "engine/Rules.h"
#include "engine/Seams.h"
#include "engine/Seat.h"

namespace {
// The next test game starts after every handler on the stack has returned.
void PostTestGame() {
  const std::uint32_t game = GameState.GameNumber;
  TheHost().Post([game] {
    if (GameState.GameNumber != game || !GameState.TestMode) return;
    if (Hooks().RunTestMode) Hooks().RunTestMode();
  });
}
}  // namespace

void EndGame() {
  auto& g = GameState;
  if (!IsSeat(g.CurrentPlayer)) return;  // no game to end
  Table& table = TheTable();

  // The seat that went out wins a tie; among the others the first met after it in turn order.
  const int count = std::clamp<int>(g.PlayerCount, 1, kSeats);
  const int out = g.CurrentPlayer;
  int winner = out;
  std::int32_t best = g.PlayerScore[out];
  for (int seat = (out + 1) % count; seat != out && seat != out % count;
       seat = (seat + 1) % count) {
    if (g.PlayerScore[seat] > best) {
      winner = seat;
      best = g.PlayerScore[seat];
    }
  }
  g.Winner = static_cast<std::uint8_t>(winner);
  if (GameObserver* record = TheObserver()) {
    record->GameWon(
        winner, std::vector<std::int32_t>(g.PlayerScore.begin(), g.PlayerScore.begin() + count));
  }

  TheHost().Pause(Pacing::kBeforeWinner);
  if (g.TestMode) {
    ++g.TestWins[g.Winner];
  } else {
    table.ShowWinner();
  }

  table.SetEnabled(Button::Roll, false);
  table.SetEnabled(Button::Pass, false);
  g.GameOver = true;
  g.CurrentPlayer = kNobody;

  table.SetLastRound(false);
  table.ShowStatus(MessageId::PressF2);
  table.SetPlayerText("");
  table.FocusTable();

  if (g.TestMode) PostTestGame();
}
