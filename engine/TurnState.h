// What the player may do after a roll and after each selection: one table whose first matching
// row sets the status line, the buttons and Actions, and says what an undo back to that moment
// shows. Actions stays a text of the letters "r" (roll), "s" (select) and "p" (pass).
#pragma once

#include <string_view>

#include "engine/Message.h"

// The moment of the turn a row belongs to.
enum class Moment { AfterRoll, AfterSelection };

// Sets the status line, the buttons and Actions by the first row of the moment whose conditions
// hold. After a roll without a scoring die the row's step is the Farkle (Bust).
void ShowTurnState(Moment moment);

// The status an undo shows when it puts Actions back to this text; null for a text no row sets.
MessageId UndoStatus(std::string_view actions);

// Actions read as the moves it allows.
struct AllowedMoves {
  bool known = false;  // one of the texts a row sets: "r", "s", "p", "sp", "rp", "rs", "rsp"
  bool roll = false, select = false, pass = false;
};
AllowedMoves Allowed(std::string_view actions);
