#include "engine/NewGame.h"

#include <algorithm>

#include "engine/GameState.h"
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
  Table& table = TheTable();
  AbandonGame();

  GameState.CurrentPlayer = 0;
  for (int i = 0; i < kSeats; ++i) {
    const SeatSetup& seat = setup.Seats[i];
    GameState.PlayerName[i] = seat.Name;
    GameState.PlayerIsComputer[i] = seat.Computer;
    table.PadSetComputer(i, seat.Computer);
    GameState.PlayerScore[i] = 0;
    table.PadSetScore(i, 0);
    GameState.PlayerStyle[i] = seat.Style;
  }
  table.SetPlayerText(GameState.PlayerName[0]);
  ClearTrays();
  GameState.PlayerCount = static_cast<std::uint8_t>(std::clamp(setup.Count, 2, kSeats));

  table.ShowStatus("Roll the dice.");
  GameState.Actions = "r";
  // A game abandoned in the middle of a person's turn may have left Roll enabled; a computer in
  // seat 0 must not find it so.
  table.SetEnabled(Button::Roll, !GameState.PlayerIsComputer[0]);

  GameState.TurnScore = 0;
  table.SetTurnScoreText("0");
  table.SetEnabled(Button::Pass, false);
  GameState.GoalScore = setup.Goal;

  EmptyTableTrays();

  GameState.OutPlayer = kNobody;
  table.SetLastRound(false);
  GameState.GameOver = false;
  GameState.GameStarted = true;
  GameState.TurnDone = true;
}
