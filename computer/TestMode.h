// The hidden test run: the five styles, one seat each, play a chosen number of games at full
// speed and without sound; the wins per seat are counted and reported, and the program ends.
#pragma once

#include <string>

#include "engine/Message.h"

// Sets up and starts the next game of the run, or shows the report and ends the program. The
// first call (from the New Game dialog) asks how many games, Normal's seat and the goal; later
// calls come from the end of each game, once its handler has returned.
void RunTestMode();

// The seat's style in a test game (1 Normal .. 5 Random): the five sit in that order from
// normalSeat on, wrapping from seat 4 to seat 0.
int TestSeatStyle(int seat, int normalSeat);

// The report of wins per seat, its lines joined by CR LF.
Message TestReport();
