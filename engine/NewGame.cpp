#include "engine/NewGame.h"

#include <algorithm>

#include "engine/GameState.h"
#include "engine/Rules.h"
#include "engine/Seams.h"

void EmptyTableTrays() {
  Table& table = TheTable();
  for (int i = 0; i < kDice; ++i) {
    table.ShowMarker(i, false);
    table.SetDie(i, 0);
    table.SetDie(i + 10, 0);
  }
  table.HideDivider();
}

void SetUpNewGame(const NewGameSetup& setup) {
  auto& g = GameState;
  Table& table = TheTable();
  AbandonGame();

  g.PlayerCount = static_cast<std::uint8_t>(std::clamp(setup.Count, 2, kSeats));
  const auto playing = [&](int seat) { return seat < g.PlayerCount; };
  g.CurrentPlayer = playing(setup.CurrentPlayer) ? setup.CurrentPlayer : 0;
  const int rows = std::clamp(setup.Rows, 0, kSeats);
  for (int i = 0; i < rows; ++i) {
    const SeatSetup& seat = setup.Seats[i];
    g.PlayerName[i] = seat.Name;
    g.PlayerStyle[i] = seat.Style;
    g.PlayerIsComputer[i] = seat.Computer;
    table.PadSetComputer(i, seat.Computer);
    g.PlayerScore[i] = seat.Score;
    table.PadSetScore(i, seat.Score);
  }
  table.SetPlayerText(g.PlayerName[g.CurrentPlayer]);
  ClearTrays();

  table.ShowStatus("Roll the dice.");
  g.Actions = "r";
  g.TurnScore = 0;
  table.SetTurnScoreText("0");
  table.SetEnabled(Button::Pass, false);
  // A game abandoned in the middle of a person's turn may have left Roll enabled; a computer
  // must not find it so.
  table.SetEnabled(Button::Roll, !CurrentIsComputer());
  g.GoalScore = setup.Goal;

  EmptyTableTrays();

  g.OutPlayer = playing(setup.OutPlayer) ? setup.OutPlayer : kNobody;
  table.SetLastRound(g.OutPlayer != kNobody);
  g.GameOver = false;
  g.GameStarted = true;
  g.TurnDone = true;
}

void BeginNewGame() {
  Table& table = TheTable();
  table.PadShowAndPlace();
  TheHost().Yield();
  table.FocusTable();
  if (CurrentIsComputer()) PostBotTurn();
}
