// The record's rows, written and read on one open connection. Writes run inside the caller's
// transaction; every value is bound as a parameter.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObserver.h"
#include "record/RecordReader.h"
#include "record/Sqlite.h"

// A new game of this set-up, open; its id.
std::int64_t InsertGame(Database& db, const RecordSetUp& setUp, const std::string& startedUtc);
// Turn `turn.number` of the game with its rolls; the seat goes out with it when wentOut.
void InsertTurn(Database& db, std::int64_t game, const RecordedTurn& turn, bool wentOut);
void MarkWon(Database& db, std::int64_t game, int winner, const std::vector<std::int32_t>& scores,
             const std::string& endedUtc);
// An open game becomes abandoned; a game already ended stays as it is.
void MarkAbandoned(Database& db, std::int64_t game, const std::string& endedUtc);

// The game's recording stopped part-way: it is no longer offered for resuming.
void MarkStopped(Database& db, std::int64_t game, const std::string& utc);

// The open games, newest first: those whose recording did not stop, or all of them up to and
// including the game upTo.
std::vector<std::int64_t> OpenGames(Database& db);
std::vector<std::int64_t> OpenGamesUpTo(Database& db, std::int64_t upTo);
// Where the open game stands; nothing when it is not open, its recording stopped, or it is
// complete but for the winner (the turn has come back to the seat that went out).
std::optional<ResumableGame> ResumePoint(Database& db, std::int64_t game);
// The number the game's next turn gets.
int NextTurnNumber(Database& db, std::int64_t game);

std::vector<GameSummary> ReadGames(Database& db, int limit);
std::optional<RecordedGame> ReadGame(Database& db, std::int64_t id);
// Every game whole, oldest first, one at a time; false when take stopped it.
bool ReadEachGame(Database& db, const std::function<bool(const RecordedGame&)>& take);
// `tallied`: the record keeps each seat's tallies (kTalliedVersion and later).
std::vector<SeatTally> ReadSeatTallies(Database& db, bool tallied);

// "134556" for the faces 1 3 4 5 5 6, and back; a value outside 1..6 is written as "?", which
// the table refuses.
std::string FacesText(const std::vector<int>& faces);
std::vector<int> FacesOf(const std::string& text);
