// The figures of each player over the whole record, and the high scores. A person is known by
// name; each computer style is one player, whatever its seats were called. A style with two
// seats in one game counts two games. Wins, win shares, final scores and high scores count the
// finished games; the turn figures count every recorded turn, of any game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "record/RecordReader.h"

struct PlayerFigures {
  std::string name;  // a person's name as typed, or the style's name ("Normal")
  bool computer = false;
  int games = 0;  // finished games, one for each seat
  int wins = 0;
  std::int64_t finalScores = 0;  // added up over those games
  std::int32_t bestGame = 0;     // the best final score
  int turns = 0;                 // every recorded turn
  int farkles = 0;
  std::int64_t bankedPoints = 0;
  std::int32_t bestTurn = 0;  // the most points banked in one turn
  int hotDice = 0;            // rolls whose every die was set aside

  // Nothing where nothing was counted.
  std::optional<double> WinShare() const;     // wins / games
  std::optional<double> MeanFinal() const;    // final scores / games
  std::optional<double> MeanBanked() const;   // banked points / turns (a Farkle banks none)
  std::optional<double> FarkleShare() const;  // Farkles / turns
};

// Every player of the tallies: the persons by name, then the computer styles, each by name.
std::vector<PlayerFigures> FiguresOf(const std::vector<SeatTally>& tallies);

struct HighScore {
  std::int32_t score = 0;
  std::string name;  // the seat's name as typed
  bool computer = false;
  std::string style;     // a computer seat's style
  std::string endedUtc;  // when the game was won
  std::int64_t game = 0;
  int seat = 0;
};

// The best final scores of the finished games to this goal, best first; of equal scores the one
// reached first comes first.
std::vector<HighScore> HighScores(const std::vector<SeatTally>& tallies, std::int32_t goal,
                                  std::size_t count = 10);
