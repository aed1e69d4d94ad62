// The game's sounds, named for what they tell. The asset catalogue (assets/Catalogue.h) says which
// file each one is; PlaySound (engine/Rules.h) plays it.
#pragma once

enum class Sound {
  OneDieRolls,      // one die thrown; also the about box's right-hand die
  DiceRoll,         // two or more dice thrown; also the about box's left-hand die
  SetAside,         // a die moves to the held tray
  Banked,           // the dice passed with the turn's points banked
  PassAfterFarkle,  // the dice passed after a Farkle
  Farkle,           // a roll without a scoring die
  Undo,             // the dice set aside since the roll taken back
  GameOver,         // the winner window
  GoneOut,          // a seat reaches the goal
};
