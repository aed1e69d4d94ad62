// The pacing steps shared by the drivers. Each returns false once the game the caller began
// under has been replaced (a new game, or the end of the program), and the caller must then
// return at once without touching the record again.
#pragma once

#include <cstdint>

bool BotYield(std::uint32_t game);
// Pauses ms unless ms is 0; checks the game afterwards either way.
bool BotPause(int ms, std::uint32_t game);

// The pauses of a computer turn at the current speed (engine/Pacing.h); 0 means none.
int LoopPause();        // top of every pass of a driver's loop
int AfterClickPause();  // after each die a computer clicks
int AfterRollPause();   // after each roll by a computer

// Reads a seat's banked score; 0 for a seat outside the record.
std::int32_t BankedScore(int seat);
