// The keyboard: one table of every key the windows know, with its twins on the numeric pad and
// the command it gives. A key acts once, on its release, whichever control of its window has the
// focus.
#pragma once

// The window a key acts in.
enum class KeyWindow { Table, Options };

enum class KeyCommand {
  None,
  // The table:
  // TakeBack and TakeDie, as clicks on the dice, act only in a person's turn; Pass and Roll
  // follow their buttons, which a computer's turn never enables.
  TakeBack,  // Backspace: the dice set aside since the last roll go back
  Leave,     // Esc: the program ends at once, without a question
  TakeDie,   // 1 to 6: the leftmost die in play showing that face is set aside
  Pass,      // P: Pass Dice, when the button is enabled
  Roll,      // R: Roll Dice, when the button is enabled
  NewGame,   // F2: the New Game dialog (after the quit question in a game)
  Help,      // F1: the help at its contents, as desktop programs have it
  Hint,      // H: the best move of a person's turn, on the status line
  // The options dialog:
  Restore,  // Backspace: the factory choices back in the dialog
};

struct KeyAction {
  KeyCommand command = KeyCommand::None;
  int face = 0;  // for TakeDie: 1..6
  // Which key of the table it is, alike for its press and its release, with Shift or without;
  // 0 for a key the window does not know.
  int key = 0;
};

// What a Qt key does in the window; keypad: it came from the numeric pad (where a key the pad
// gives no command of its own acts as on the main keyboard). A digit typed with Shift still
// names its key.
KeyAction KeyActionOf(KeyWindow window, int qtKey, bool keypad);
