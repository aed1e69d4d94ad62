// The computer players. A computer seat plays through the very operations a person triggers
// (cmdRoll_Click, Picture1_Click, cmdPassDice_Click), paced by Settings.ComputerSpeed, and lets
// pending input through between its steps. No Qt here.
#pragma once

#include <cstdint>
#include <string_view>

// The drivers: each plays the current seat's turn in its style and returns when the turn is
// passed, or at once when the game it started in is replaced (or the program ends) meanwhile.
// The caller leaves the game ready for a fresh turn: Actions "r", TurnScore 0, empty trays.
void Bot_Normal();
void Bot_Cautious();
void Bot_Fearless();
void Bot_Simple();
// The best play of a turn (TurnSolver): a reference player for the tournament, not a style of the
// New Game dialog.
void Bot_Optimal();

// A style a seat can play in: its PlayerStyle code, its name, and the driver that plays its turn
// (none for Random, which draws one of the four first drivers anew for every turn).
struct SeatStyle {
  int code;
  const char* name;
  void (*play)();
};
// The styles in the order the New Game dialog lists them; null past the last.
const SeatStyle* SeatStyleAt(int index);
// The style with this code; null for a code of no style.
const SeatStyle* SeatStyleFor(int code);
// The style of this name ("Normal", ...); null for a name of no style.
const SeatStyle* SeatStyleNamed(std::string_view name);

// Starts the turn of seat CurrentPlayer by its PlayerStyle (1 Normal, 2 Cautious, 3 Fearless,
// 4 Simple, 5 Random: one of the four drawn anew for every turn, the draw told to the record,
// 7 Expert). Other codes start nothing.
void StartBotTurn();

// The driver code for a seat's style: the style itself for a style with a driver (1..4, 7), a fresh
// draw of 1..4 from the host's random source for 5, and 0 (nothing to start) for anything else.
int DriverForStyle(int style);
// Plays the current seat's turn with the driver of a style (1 Normal .. 4 Simple, 7 Expert);
// nothing for a code of no driver.
void RunDriver(int driver);

// Sets Hooks().StartBotTurn, through which the pass and the new game start computer turns,
// Hooks().RunTestMode, through which the end of a test game starts the next,
// Hooks().StyleName, through which the record learns each computer seat's style by name, and
// Hooks().LastRoundBegins, through which the last round's first turn is worked out ahead.
void InstallComputerPlayers();

// The number of roll-tray slots holding a die of this roll that the computer has not clicked.
std::uint8_t CountDiceUp();

// Marks the turn done and passes the dice (banking, or after a Farkle forfeiting, the turn).
void BotPassDice();
// Forgets the computer's clicks, rolls the free dice, then pauses after the roll at speed 0.
void BotRollDice();

// One dice choice of each style: clicks the scorers of the current roll to keep. When nothing
// can be kept it reports "Msg 519" and ends the program.
void ChooseDiceCautious();
void ChooseDiceNormal();
void ChooseDiceFearless();
