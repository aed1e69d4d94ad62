// The headless tournament: all-computer games of the five styles, one seat each, with the seat
// order rotated game by game, played through the real rules without windows or pauses.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "computer/BotStyle.h"
#include "engine/GameState.h"

struct TournamentOptions {
  int games = 1000;
  std::int16_t goal = 10000;
  std::uint64_t seed = 1;
  std::uint8_t speed = 2;
};

// What one finished (or abandoned) game left behind.
struct GameRecord {
  int index = 0;
  bool over = false;  // ended by EndGame
  int seats = 0;
  std::array<int, kSeats> style{};           // PlayerStyle of each seat
  std::array<std::int32_t, kSeats> score{};  // final banked scores
  int outSeat = 0;
  int winner = 0;
  long turns = 0;    // computer turns started
  int maxDepth = 0;  // deepest nesting of entry operations in this game
};

struct TournamentResult {
  int games = 0;
  int finished = 0;                                // games that reached EndGame
  std::array<int, kStyleCount + 1> winsByStyle{};  // index 1..5
  long turns = 0;
  int maxDepth = 0;
  bool programEnded = false;  // a computer asked to end the program
  double seconds = 0;
};

// Seat s of game g plays style (s + g) % 5 + 1. The record, the settings, the host and the hooks
// are taken over for the run and left bound to nothing afterwards.
TournamentResult RunTournament(const TournamentOptions& options,
                               const std::function<void(const GameRecord&)>& eachGame = {});
