/*
 * Tells a game round by round: it copies the game's header fields, starts each seat at its start
 * score, then appends each turn's banked total and Farkle flag to that turn's seat, skipping turns
 * whose seat is out of range.
 */
#include "stats/GameStory.h"

#include <algorithm>

int GameStory::Rounds() const {
  int rounds = 0;
  // One is taken off for rounds[0], the start; with no turns played the result is 0.
  for (const SeatStory& s : seats) rounds = std::max(rounds, static_cast<int>(s.rounds.size()) - 1);
  return rounds;
}

GameStory StoryOf(const RecordedGame& game) {
  GameStory story;
  story.game = game.id;
  story.goal = game.goal;
  story.ending = game.ending;
  story.winner = game.winner;
  story.outSeat = game.outSeat;
  for (const RecordedSeat& seat : game.seats) {
    story.seats.push_back({seat.seat, {{seat.startScore, false}}});
  }
  for (const RecordedTurn& turn : game.turns) {
    if (turn.seat < 0 || turn.seat >= static_cast<int>(story.seats.size())) continue;
    story.seats[turn.seat].rounds.push_back({turn.banked, turn.farkle});
  }
  return story;
}
