// The keyboard: one table of every key the windows know, with its twins on the numeric pad and
// the command it gives. A key acts once, on its release, whichever control of its window has the
// focus. The digits of the top row are known by where they are, not by what they type: on a
// French keyboard the unshifted top row types & é " ' ( -, on a German one Shift and 2 type ".
#pragma once

#include <QtGlobal>
#include <optional>

class QKeyEvent;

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
// names its key. topRowDigit: the digit (0 to 9) whose place on the top row the key has, or -1;
// such a key acts as that digit whatever it types.
KeyAction KeyActionOf(KeyWindow window, int qtKey, bool keypad, int topRowDigit = -1);

// How the platform numbers the keys in a key event's native scan code: X11 and Wayland give
// XKB's key codes (the kernel's code + 8: the top row's 1 is 10), Windows the scan codes of set 1
// (the top row's 1 is 0x02). Unknown elsewhere, where only the Qt key counts.
enum class ScanCodes { Unknown, Xkb, Windows };
// The digit of the top row at this native scan code: 0 to 9, or -1 for any other key.
int TopRowDigit(ScanCodes codes, quint32 nativeScanCode);
// The numbering of the platform the program runs on (by its platform plug-in), unless a test
// chose one (std::nullopt goes back to the platform's).
ScanCodes PlatformScanCodes();
void SetScanCodes(std::optional<ScanCodes> codes);

// What a key event does in the window: its Qt key, its numeric pad, and its place on the top row.
KeyAction KeyActionOf(KeyWindow window, const QKeyEvent& event);
