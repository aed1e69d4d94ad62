// A game told round by round: every seat's banked score at the start and after each of its turns,
// and which of those turns ended in a Farkle. Round r is each seat's r-th turn of the game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record/RecordReader.h"

struct StoryPoint {
  std::int32_t banked = 0;  // after the turn (round 0: as the game began)
  bool farkle = false;      // the turn ended in a Farkle
};

struct SeatStory {
  RecordSeat who;
  std::vector<StoryPoint> rounds;  // rounds[0] the start, then one a turn it played
};

struct GameStory {
  std::int64_t game = 0;
  std::int32_t goal = 0;
  GameEnding ending = GameEnding::Open;
  int winner = -1;
  int outSeat = -1;
  std::vector<SeatStory> seats;
  // The most turns any seat has played.
  int Rounds() const;
};

GameStory StoryOf(const RecordedGame& game);
