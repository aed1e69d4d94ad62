// Every pause of the game, in milliseconds, named for what it paces.
#pragma once

namespace Pacing {

// The roll animation: per number of dice thrown (index 1..6), frames and the pause after each die.
constexpr int kRollFrames[7] = {0, 20, 15, 10, 8, 7, 5};
constexpr int kRollFramePause[7] = {0, 20, 15, 13, 13, 11, 10};

// Setting a die aside.
constexpr int kBeforeMove = 50;        // before a die leaves the roll tray
constexpr int kAfterSetDie = 200;      // after each die of a set, a straight or three pairs

// The Farkle display.
constexpr int kBeforeBustSound = 250;
constexpr int kFarkleFlash = 100;      // each half of the three flashes
constexpr int kBeforeMarquee = 300;
constexpr int kMarqueeStep = 20;       // each letter of the marquee, and before the final "."
constexpr int kBeforePersonPass = 300; // a person's Farkle passes the dice by itself

// The pass.
constexpr int kAfterPassSound = 1000;  // speeds 0 and 1
constexpr int kBeforeBotTurn = 1000;   // speed 0: before a computer turn that follows a pass

// The end of a game and the winner window.
constexpr int kBeforeWinner = 500;
constexpr int kEngraving = 500;

// The computer players.
constexpr int kBotLoop = 100;          // top of every pass of a computer's loop, speeds 0 and 1
constexpr int kAfterBotRoll = 1000;    // speed 0
constexpr int kAfterBotClickNormal = 200;
constexpr int kAfterBotClickFast = 100;

// The options dialog's restore of the factory choices shows the dice one by one.
constexpr int kRestoreDie = 35;

}  // namespace Pacing
