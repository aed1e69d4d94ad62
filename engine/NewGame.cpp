/*
 * Starts a game from a NewGameSetup, whether new or taken up again. SetUpNewGame first tells the
 * observer that any running game is given up and clears it with AbandonGame. It then writes the
 * seats, scores and table state, and reports the starting set-up to the observer. BeginNewGame
 * follows as a separate step, showing the pad and handing a computer its turn.
 */
#include "engine/NewGame.h"

#include <algorithm>

#include "engine/GameObserver.h"
#include "engine/GameState.h"
#include "engine/Rules.h"
#include "engine/Seams.h"

// For each die index this hides the marker and empties both boxes, i and i + 10; setting a box to
// 0 shows it empty.
void EmptyTableTrays() {
  Table& table = TheTable();
  for (int i = 0; i < kDice; ++i) {
    table.ShowMarker(i, false);
    table.SetDie(i, 0);
    table.SetDie(i + 10, 0);
  }
  table.HideDivider();
}

namespace {

// The game as it starts, for the record: each seat as the game holds it now, computers with their
// style's name.
RecordSetUp SetUpForTheRecord(std::int64_t continues) {
  const auto& g = GameState;
  RecordSetUp setUp;
  for (int seat = 0; seat < g.PlayerCount; ++seat) {
    const bool computer = g.PlayerIsComputer[seat];
    std::string style;
    if (computer && Hooks().StyleName) style = Hooks().StyleName(g.PlayerStyle[seat]);
    setUp.seats.push_back({g.PlayerName[seat], computer, style});
    setUp.banked.push_back(g.PlayerScore[seat]);
  }
  setUp.goal = g.GoalScore;
  setUp.toPlay = g.CurrentPlayer;
  setUp.outSeat = g.OutPlayer == kNobody ? -1 : g.OutPlayer;
  setUp.continues = continues;
  return setUp;
}

}  // namespace

void SetUpNewGame(const NewGameSetup& setup) {
  auto& g = GameState;
  Table& table = TheTable();
  // Only a game with a current player counts as running; it is reported before AbandonGame resets
  // the state.
  if (g.CurrentPlayer != kNobody) {
    if (GameObserver* record = TheObserver()) record->GameAbandoned();
  }
  AbandonGame();

  // The count is clamped to 2..kSeats, so a setup Count of 1 still plays with two seats.
  g.PlayerCount = static_cast<std::uint8_t>(std::clamp(setup.Count, 2, kSeats));
  const auto playing = [&](int seat) { return seat < g.PlayerCount; };
  g.CurrentPlayer = playing(setup.CurrentPlayer) ? setup.CurrentPlayer : 0;
  // Rows past the clamped count are not written and keep their earlier names, styles and scores.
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

  table.ShowStatus(MessageId::RollTheDice);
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
  // The set-up is reported last, once every field it reads has its final value.
  if (GameObserver* record = TheObserver()) record->GameStarted(SetUpForTheRecord(setup.Continues));
  if (g.OutPlayer != kNobody && Hooks().LastRoundBegins) Hooks().LastRoundBegins();
}

void BeginNewGame() {
  Table& table = TheTable();
  table.PadShowAndPlace();
  TheHost().Yield();
  table.FocusTable();
  // Only queues the computer's turn; it starts after the focus and yield above have been done.
  if (CurrentIsComputer()) PostBotTurn();
}
