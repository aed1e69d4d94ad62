// Every pause of the game, in milliseconds, named for what it paces; and what the computer's speed
// (the Options dialog's Normal, Fast and Ridiculous) changes about them.
#pragma once

#include "engine/Settings.h"

namespace Pacing {

// The roll animation: per number of dice thrown (index 1..6), frames and the pause after each die.
constexpr int kRollFrames[7] = {0, 20, 15, 10, 8, 7, 5};
constexpr int kRollFramePause[7] = {0, 20, 15, 13, 13, 11, 10};

// Setting a die aside.
constexpr int kBeforeMove = 50;    // before a die leaves the roll tray
constexpr int kAfterSetDie = 200;  // after each die of a set, a straight or three pairs

// The Farkle display.
constexpr int kBeforeBustSound = 250;
constexpr int kFarkleFlash = 100;  // each half of the three flashes
constexpr int kBeforeMarquee = 300;
constexpr int kMarqueeStep = 20;        // each letter of the marquee, and before the final "."
constexpr int kBeforePersonPass = 300;  // a person's Farkle passes the dice by itself

// The pass.
constexpr int kAfterPassSound = 1000;
constexpr int kBeforeBotTurn = 1000;  // before a computer turn that follows a pass

// The end of a game and the winner window.
constexpr int kBeforeWinner = 500;
constexpr int kEngraving = 500;

// The computer players.
constexpr int kBotLoop = 100;  // top of every pass of a computer's loop
constexpr int kAfterBotRoll = 1000;
constexpr int kAfterBotClickNormal = 200;
constexpr int kAfterBotClickFast = 100;

// The options dialog's restore of the factory choices shows the dice one by one.
constexpr int kRestoreDie = 35;

// The computer's speed. The settings file stores it as a number: 0 Normal, 1 Fast, and anything
// above plays as Ridiculous.
enum class Speed { Normal, Fast, Ridiculous };

constexpr Speed SpeedOf(int setting) {
  return setting == 0 ? Speed::Normal : setting == 1 ? Speed::Fast : Speed::Ridiculous;
}
// The options dialog offers the three speeds by their numbers; a number above (a hand-edited
// file) plays as Ridiculous but is none of its choices.
constexpr int kSpeedChoices = 3;
// The choice the options dialog shows for a stored speed: the number itself, or -1 for none.
constexpr int SpeedChoice(int setting) {
  return setting >= 0 && setting < kSpeedChoices ? setting : -1;
}
inline Speed CurrentSpeed() { return SpeedOf(Settings.ComputerSpeed); }

// What each speed changes. computerTurn: the seat whose turn it is is played by the computer;
// the pauses of a person's turn do not depend on the speed, except the one after the pass sound.

// A pause of the game (PausePaced) is skipped in a computer's turn at Ridiculous.
constexpr bool SkipsPauses(Speed speed, bool computerTurn) {
  return computerTurn && speed == Speed::Ridiculous;
}
// The dice tumble, with the roll sound, unless a computer rolls at Ridiculous.
constexpr bool AnimatesRoll(Speed speed, bool computerTurn) {
  return !SkipsPauses(speed, computerTurn);
}
// A Farkle flashes and runs its marquee with every pause for a person, and for a computer only at
// Normal; otherwise only the marquee's last step is paused.
constexpr bool ShowsFarkleInFull(Speed speed, bool computerTurn) {
  return !computerTurn || speed == Speed::Normal;
}

// The pauses below are 0 where the speed leaves them out.
// After the pass sound, whoever passed.
constexpr int AfterPassSoundAt(Speed speed) {
  return speed == Speed::Ridiculous ? 0 : kAfterPassSound;
}
// Before a computer turn that follows a pass.
constexpr int BeforeBotTurnAt(Speed speed) { return speed == Speed::Normal ? kBeforeBotTurn : 0; }
// At the top of every pass of a computer's loop.
constexpr int BotLoopAt(Speed speed) { return speed == Speed::Ridiculous ? 0 : kBotLoop; }
// After each roll by a computer.
constexpr int AfterBotRollAt(Speed speed) { return speed == Speed::Normal ? kAfterBotRoll : 0; }
// After each die a computer clicks.
constexpr int AfterBotClickAt(Speed speed) {
  return speed == Speed::Normal ? kAfterBotClickNormal
         : speed == Speed::Fast ? kAfterBotClickFast
                                : 0;
}

}  // namespace Pacing
