// A game left unfinished in the player's record, taken up again: the set-up the record keeps for
// it, turned into the description a game is set up from.
#pragma once

#include <optional>

#include "engine/GameObserver.h"
#include "engine/NewGame.h"

// The description that takes the game up at the start of the turn that was being played: each
// seat's name, person or computer, a computer's style (its name looked up in the styles' table)
// and banked score, the goal, whose turn it is and the seat that went out. Nothing when the record
// holds a game this program cannot play: not 2 to 8 seats, a goal other than 5000 or 10000, a seat
// to play or gone out that does not play, a score below 0, or a style it does not know (one of a
// later version, whose game is better left to it).
std::optional<NewGameSetup> SetUpToResume(const RecordSetUp& left);
