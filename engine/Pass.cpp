/*
 * Ends a turn when the pass button is pressed. The turn's points are banked unless the seat
 * farkled, and the first seat to reach the goal goes out, which starts the last round. The turn is
 * then reported to the observer, both trays are cleared and the dice go to the next seat. The game
 * ends when the turn comes back round to the seat that went out. Otherwise a computer's turn is
 * posted to run only after the handlers on the stack return, so it does not nest inside this
 * click.
 */
#include <string>

#include "engine/GameObserver.h"
#include "engine/GameState.h"
#include "engine/Nesting.h"
#include "engine/Pacing.h"
#include "engine/Rules.h"
#include "engine/Scoring.h"
#include "engine/Seams.h"
#include "engine/Seat.h"
#include "engine/Settings.h"

namespace {

// OutPlayer remembers the seat that went out; the pass ends the game when the turn reaches that
// seat again, after every other seat has had one more turn.
void GoOut(int seat) {
  PlaySound(Sound::GoneOut);
  GameState.OutPlayer = static_cast<std::uint8_t>(seat);
  TheTable().SetLastRound(true);
  if (Hooks().LastRoundBegins) Hooks().LastRoundBegins();
}

// The box that says so, when a person plays at the table.
void SayGoneOut(int seat, std::int32_t score) {
  auto& g = GameState;
  bool anyPerson = false;
  // The box appears only when at least one seat is a person's, so a game of computers alone never
  // stops for it.
  for (int i = 0; i < g.PlayerCount && i < kSeats; ++i) {
    anyPerson = anyPerson || !g.PlayerIsComputer[i];
  }
  if (anyPerson) {
    TheTable().Message(Message(MessageId::GoneOut).Text(g.PlayerName[seat]).Number(score));
  }
}

}  // namespace

void PostBotTurn() {
  // The game number is captured so that work posted for a game since replaced or ended does
  // nothing.
  const std::uint32_t game = GameState.GameNumber;
  TheHost().Post([game] {
    if (GameState.GameNumber != game || GameState.GameOver || !CurrentIsComputer()) return;
    if (Hooks().StartBotTurn) Hooks().StartBotTurn();
  });
}

void cmdPassDice_Click() {
  NestingScope scope;
  auto& g = GameState;
  // Without a game there is no seat to bank for or to hand the dice to.
  if (!IsSeat(g.CurrentPlayer)) return;
  Table& table = TheTable();
  const int seat = g.CurrentPlayer;

  SetText(g.Actions, "r");
  table.HideDivider();
  if (Settings.MarkScorers) {
    for (int i = 0; i < kDice; ++i) table.ShowMarker(i, false);
  }

  table.SetEnabled(Button::Pass, false);
  PlaySound(g.Farkled ? Sound::PassAfterFarkle : Sound::Banked);
  if (const int ms = Pacing::AfterPassSoundAt(Pacing::CurrentSpeed())) TheHost().Pause(ms);
  bool wentOut = false;
  if (!g.Farkled) {
    g.PlayerScore[seat] = AddPoints(g.PlayerScore[seat], g.TurnScore);
    table.PadSetScore(seat, g.PlayerScore[seat]);
    table.PadRepaint();
    // Only the first seat over the goal goes out; once OutPlayer is set, later seats reaching the
    // goal do not change it.
    wentOut = g.OutPlayer == kNobody && g.PlayerScore[seat] >= g.GoalScore;
    if (wentOut) GoOut(seat);
  }
  // The turn goes to the record before any box can hold the game up.
  if (GameObserver* record = TheObserver()) {
    record->TurnEnded({seat, g.Farkled, g.TurnScore, g.PlayerScore[seat], wentOut});
  }
  if (wentOut) SayGoneOut(seat, g.PlayerScore[seat]);

  ClearTrays();
  for (int i = 0; i < kDice; ++i) {
    table.SetDie(i, 0);
    table.SetDie(i + 10, 0);
  }

  table.PadSetCurrent(seat, false);
  // Wraps round: with three players, seat 2 passes to seat 0.
  const int next = seat + 1 >= g.PlayerCount ? 0 : seat + 1;
  g.CurrentPlayer = static_cast<std::uint8_t>(next);
  table.PadSetCurrent(next, true);

  g.TurnScore = 0;
  table.SetTurnScoreText("0");
  table.PadRepaint();
  table.SetPlayerText(g.PlayerName[next]);
  table.SetEnabled(Button::Roll, !g.PlayerIsComputer[next]);

  if (g.CurrentPlayer == g.OutPlayer) {
    EndGame();
    return;
  }
  table.ShowStatus(MessageId::RollTheDice);
  if (g.PlayerIsComputer[next]) {
    if (const int ms = Pacing::BeforeBotTurnAt(Pacing::CurrentSpeed())) TheHost().Pause(ms);
    PostBotTurn();
  }
}
