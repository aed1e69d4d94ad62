// The headless tournament: all-computer games of a line-up of players, one seat each, with the seat
// order rotated game by game, played through the real rules without windows or pauses. Each game
// draws from a generator of its own, seeded from the run's seed and the game's index, so a game
// plays the same whatever else is played before it or beside it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/GameState.h"
#include "tools/farkle-sim/Players.h"

struct TournamentOptions {
  long long games = 1000;
  long long first = 0;  // the index of the first game: the games first .. first + games - 1
  std::int16_t goal = 10000;
  std::uint64_t seed = 1;
  std::uint8_t speed = 2;
  std::vector<int> lineUp = DefaultLineUp();  // indexes into SimPlayers(), 2..8 of them
  bool fixedSeats = false;                    // seat s always plays lineUp[s]
  bool fastDice = false;  // each face from one draw instead of the game's own generators
  // Every number drawn through the host's Random() and counted: the same numbers, more slowly.
  bool countDraws = false;
};

// What one finished (or abandoned) game left behind.
struct GameRecord {
  long long index = 0;
  bool over = false;  // ended by EndGame
  int seats = 0;
  std::array<int, kSeats> entry{};           // the line-up position each seat plays
  std::array<int, kSeats> style{};           // PlayerStyle of each seat
  std::array<std::int32_t, kSeats> score{};  // final banked scores
  int outSeat = 0;
  int winner = 0;
  long turns = 0;    // computer turns started
  int maxDepth = 0;  // deepest nesting of entry operations in this game
};

// Counts that add up across games, and so across workers.
struct TournamentTotals {
  long long games = 0;
  long long finished = 0;                       // games that reached EndGame
  long long turns = 0;                          // computer turns, over every game
  long long turnsSquared = 0;                   // the sum of each game's turns squared
  std::array<long long, kSeats> winsByEntry{};  // by line-up position
  std::array<long long, kSeats> winsBySeat{};   // by seat, 0 the seat that begins
  long long endedByComputer = 0;                // games a computer ended, finding no die to keep
  long long draws = 0;                          // numbers drawn, when counted
  int maxDepth = 0;

  void Add(const TournamentTotals& other);
};

// The seat's line-up position in game index.
int EntryOfSeat(int seat, long long index, int seats, bool fixedSeats);

// The seed of game index's own generator.
std::uint64_t GameSeed(std::uint64_t seed, long long index);

// Plays the games. The record, the settings, the host and the hooks are taken over for the run
// and left bound to nothing afterwards. eachGame sees every game as it ends.
TournamentTotals RunTournament(const TournamentOptions& options,
                               const std::function<void(const GameRecord&)>& eachGame = {});
