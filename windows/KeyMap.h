// The table's keyboard: what each key does. A key acts once, on its release, whichever control of
// the table has the focus; frmMain::Form_KeyUp carries the command out.
#pragma once

// Virtual key codes, as the key-release handler sees them.
namespace VirtualKey {
constexpr int kBackspace = 8;
constexpr int kEscape = 27;
constexpr int kDigit0 = 48;  // the digits "0" to "9" are 48 to 57
constexpr int kH = 72;
constexpr int kP = 80;
constexpr int kR = 82;
constexpr int kPad0 = 96;  // the numeric pad's 0 to 9 are 96 to 105
constexpr int kPadDecimal = 110;
constexpr int kF1 = 112;
constexpr int kF2 = 113;
}  // namespace VirtualKey

// The virtual key code of a Qt key (keypad: it came from the numeric pad); 0 for a key the table
// does not know. A digit typed with Shift still names its key.
int VirtualKeyOf(int qtKey, bool keypad);

enum class KeyCommand { None, TakeBack, Leave, TakeDie, Pass, Roll, NewGame, Help, Hint };

struct KeyAction {
  KeyCommand command = KeyCommand::None;
  int face = 0;  // for TakeDie: 1..6
};

// The key map:
//   Backspace              TakeBack  the dice set aside since the last roll go back
//   Esc                    Leave     the program ends at once, without a question
//   1 to 6, keypad 1 to 6  TakeDie   the leftmost die in play showing that face is set aside
//   P, keypad .            Pass      Pass Dice, when the button is enabled
//   R, keypad 0            Roll      Roll Dice, when the button is enabled
//   F2                     NewGame   the New Game dialog (after the quit question in a game)
//   F1                     Help      the help at its contents, as desktop programs have it
//   H                      Hint      the best move of a person's turn, on the status line
// Every other code does nothing. TakeBack and TakeDie, as clicks on the dice, act only in a
// person's turn; Pass and Roll follow their buttons, which a computer's turn never enables.
KeyAction KeyActionOf(int virtualKey);
