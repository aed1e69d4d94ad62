// The rules of a turn. Each operation is performed alike by a person (a button, a die picture, a
// key) and by the computer players. None checks whether it is allowed: the buttons' state and
// Actions keep them in bounds, yet no sequence of calls reads outside an array or breaks a field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Sound.h"

// Rolling.
void cmdRoll_Click();
void AnimateRoll(int diceThrown);
int GetDie2();                 // a face 1..6; draws 300 random numbers (see DiceDraws)
int RandomDie(int sides);      // 1..sides; draws 750 random numbers (see DiceDraws)
void Bubble(int sortHowMany);  // sorts DieValue[0 .. sortHowMany - 1] ascending
void EvaluateRoll();
// The left edge in twips of the divider for n dice held at the roll; 0 when it is hidden.
int DividerLeft(int heldAtRoll);

// Selecting and undo: index 0..5 the roll tray, anything above 5 the held tray (10..15).
void Picture1_Click(int index);
void MoveToHeldTray(int slot);
void EvaluateSelection();
// The keyboard's ways of selecting. A digit takes the leftmost die in play showing its face (1..6),
// as a click on that die; Backspace takes back the dice set aside since the last roll, as a click
// on each held die.
void TakeDieShowing(int face);
void TakeBackSelection();

// Farkle and passing.
void Bust();
void cmdPassDice_Click();
// Starts the current seat's computer turn once every handler on the stack has returned, if it
// still belongs to this game, the game is not over and the seat is still a computer's.
void PostBotTurn();

// End of game.
void EndGame();

// A pause of the game, skipped when the seat whose turn it is is a computer at speed 2.
void PausePaced(int ms);
// Plays the sound's file in TempDir unless sound is off.
void PlaySound(Sound sound);
// The sound's file in TempDir.
std::string SoundPath(Sound sound);
