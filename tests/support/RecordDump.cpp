/*
 * Writes every field of GameState into one string: per die slot and per seat slot, each group
 * ended by ';', then the game-wide fields separated by '|'. Comparing two dumps then shows whether
 * any field changed, apart from the faces of unfilled held slots.
 */
#include "support/RecordDump.h"

#include <sstream>

#include "engine/GameState.h"

std::string RecordDump() {
  const auto& g = GameState;
  std::ostringstream out;
  for (int i = 0; i < kDice; ++i) {
    // A held slot's face means something only while the slot is filled.
    out << g.DieValue[i] << ',' << (g.HeldFilled[i] ? g.HeldValue[i] : 0) << ',' << g.DieTag[i]
        << ',' << g.DieInPlay[i] << ',' << g.HeldFilled[i] << ',' << g.BotPicked[i] << ';';
  }
  for (int s = 0; s < kSeatSlots; ++s) {
    // The int{} widenings make byte-sized fields print as numbers rather than as characters.
    out << g.PlayerScore[s] << ',' << g.PlayerName[s] << ',' << g.PlayerIsComputer[s] << ','
        << int{g.PlayerStyle[s]} << ',' << int{g.TestWins[s]} << ';';
  }
  out << int{g.PlayerCount} << '|' << g.GoalScore << '|' << int{g.Winner} << '|' << g.Farkled << '|'
      << int{g.CurrentPlayer} << '|' << g.TurnScore << '|' << g.Actions << '|' << g.UndoActions
      << '|' << int{g.OutPlayer} << '|' << g.GameOver << '|' << g.GameStarted << '|' << g.PadLeft
      << '|' << g.PadTop << '|' << g.TurnDone << '|' << int{g.HeldAtRoll} << '|' << g.UndoTurnScore
      << '|' << int{g.BotDiceUp} << '|' << g.TestMode << '|' << g.TestGameNo << '|' << g.TestGames
      << '|' << g.NormalSeat << '|' << g.PlayAgain << '|' << g.GameNumber;
  return out.str();
}
