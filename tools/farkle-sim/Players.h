// The players farkle-sim can seat: one row each, looked up by name on the command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SimPlayer {
  const char* name;    // as --styles names it (any case), and as the results show it
  std::uint8_t style;  // the PlayerStyle its seat carries
  void (*playTurn)();  // plays one turn of the seat CurrentPlayer, as StartBotTurn does
  // The exact expected points of one of its turns from the start, nobody gone out, for a seat
  // with banked points (entered) or without; none for a player that does not play for points.
  double (*turnValue)(bool entered);
};

// Every player, in the order of the default line-up first (the five styles of the test run), then
// Optimal, the best play of a turn (computer/TurnSolver.h), and Expert, which plays for the game
// (computer/Expert.h).
const std::vector<SimPlayer>& SimPlayers();

// The index in SimPlayers() of the player of that name (any case), or -1.
int FindSimPlayer(const std::string& name);

// The default line-up: the five styles, Normal first.
std::vector<int> DefaultLineUp();
