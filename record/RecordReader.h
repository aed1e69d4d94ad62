// Reading the record back: the list of games, and one game with its seats and every turn in the
// order played, roll by roll, so that a window can replay it and weigh each choice. Reads on a
// connection of its own, read-only, beside any copy of the program that is writing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObserver.h"

enum class GameEnding { Open, Won, Abandoned };

struct RecordedRoll {
  std::vector<int> faces;  // as they came to rest, in roll-tray order
  std::vector<int> kept;   // set aside from this roll, in the order taken; none after a Farkle
};

struct RecordedTurn {
  int number = 0;  // 1, 2, ... in the order played
  int seat = 0;
  std::string drawnStyle;  // the style a Random seat drew for this turn; "" otherwise
  std::vector<RecordedRoll> rolls;
  bool farkle = false;      // the last roll scored nothing; else the turn was banked
  std::int32_t points = 0;  // banked, or forfeited by the Farkle
  std::int32_t banked = 0;  // the seat's banked score after the turn
};

struct RecordedSeat {
  RecordSeat seat;
  std::int32_t startScore = 0;             // banked as the game began (0 but for a resumed one)
  std::optional<std::int32_t> finalScore;  // once the game is won
};

struct RecordedGame {
  std::int64_t id = 0;
  std::string startedUtc;  // "2024-05-01T12:30:45.123Z"
  std::string endedUtc;    // "" while open
  std::int32_t goal = 0;
  GameEnding ending = GameEnding::Open;
  int outSeat = -1;      // -1: nobody has gone out
  int winner = -1;       // -1: not won
  int firstSeat = 0;     // the seat that played the first turn
  bool stopped = false;  // its recording stopped part-way: later turns are missing
  std::vector<RecordedSeat> seats;
  std::vector<RecordedTurn> turns;
};

// Where a game left unfinished stands: the set-up that resumes it at the start of the turn that
// was being played (that turn's own points are lost).
struct ResumableGame {
  std::int64_t id = 0;
  std::string startedUtc;
  int turns = 0;      // turns on record
  RecordSetUp setUp;  // setUp.continues is id
};

struct GameSummary {
  std::int64_t id = 0;
  std::string startedUtc;
  std::string endedUtc;
  std::int32_t goal = 0;
  GameEnding ending = GameEnding::Open;
  std::vector<std::string> names;  // the seats' names in turn order
  int winner = -1;
  int turns = 0;
};

class Database;

class RecordReader {
 public:
  // Opens the record at path (RecordPath() by default) for reading. Error() says why not.
  explicit RecordReader(const std::string& path);
  ~RecordReader();
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  bool Ok() const { return db_ != nullptr; }
  const std::string& Error() const { return error_; }

  // Every game, newest first; at most `limit` of them when limit > 0.
  std::vector<GameSummary> Games(int limit = 0);
  // One game whole; nothing when there is no such game or it cannot be read.
  std::optional<RecordedGame> Game(std::int64_t id);

 private:
  std::unique_ptr<Database> db_;
  std::string error_;
};
