// Reading the record back: the list of games, and one game with its seats and every turn in the
// order played, roll by roll, so that a window can replay it and weigh each choice. Reads on a
// connection of its own, read-only, beside any copy of the program that is writing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObserver.h"
#include "engine/Message.h"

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

// A seat of a game with its turns added up: what the statistics count, without the rolls.
struct SeatTally {
  std::int64_t game = 0;
  int seat = 0;
  RecordSeat who;
  std::int32_t goal = 0;
  GameEnding ending = GameEnding::Open;
  std::string startedUtc;
  std::string endedUtc;                    // "" while open
  bool won = false;                        // this seat won the game
  std::optional<std::int32_t> finalScore;  // once the game is won
  int turns = 0;
  int farkles = 0;
  std::int64_t bankedPoints = 0;  // the points of its banked turns
  std::int32_t bestTurn = 0;      // its best banked turn; 0 when it banked none
  int hotDice = 0;                // rolls whose every die it set aside
};

class Database;

// A reader is used by one thread at a time.
class RecordReader {
 public:
  // Opens the record at path (RecordPath() by default) for reading, never waiting on a pipe in
  // its place. Error() says why not, or why a later reading failed, in plain words.
  explicit RecordReader(const std::string& path);
  ~RecordReader();
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  bool Ok() const { return db_ != nullptr; }
  // There is no record yet: no file, or one with nothing written into it. Not Ok(), no Error().
  bool Empty() const { return empty_; }
  std::string Error() const { return error_.Empty() ? std::string() : Render(error_); }  // English
  const Message& ErrorMessage() const { return error_; }

  // Every game, newest first; at most `limit` of them when limit > 0.
  std::vector<GameSummary> Games(int limit = 0);
  // One game whole; nothing when there is no such game or it cannot be read.
  std::optional<RecordedGame> Game(std::int64_t id);
  // Every seat of every game with its turns added up, the oldest game first; nothing, with
  // Error() saying why, when the record could not be read.
  std::vector<SeatTally> SeatTallies();
  // Every game whole, the oldest first, handed to `take` one at a time (a record of any size is
  // read in one pass and never held whole); false from take stops the reading. False when the
  // record could not be read to the end (Error() says why) or take stopped it.
  bool EachGame(const std::function<bool(const RecordedGame&)>& take);

 private:
  std::string path_;
  int version_ = 0;
  bool empty_ = false;
  std::unique_ptr<Database> db_;
  Message error_;
};
