#include "record/Schema.h"

#include <iterator>
#include <string>

namespace {

// Step i brings version i to version i + 1. Only ever add a step: a player's file of any earlier
// version walks the same steps as a new one.
const char* const kSteps[] = {
    // Version 1: the games, their seats in turn order, every turn and every roll of a turn.
    R"sql(
CREATE TABLE games (
  id          INTEGER PRIMARY KEY,
  started_utc TEXT NOT NULL,
  ended_utc   TEXT,
  goal        INTEGER NOT NULL CHECK (goal > 0),
  state       TEXT NOT NULL DEFAULT 'open' CHECK (state IN ('open', 'won', 'abandoned')),
  out_seat    INTEGER CHECK (out_seat BETWEEN 0 AND 7),
  winner      INTEGER CHECK (winner BETWEEN 0 AND 7)
);
CREATE TABLE seats (
  game_id     INTEGER NOT NULL REFERENCES games (id),
  seat        INTEGER NOT NULL CHECK (seat BETWEEN 0 AND 7),
  name        TEXT NOT NULL,
  computer    INTEGER NOT NULL CHECK (computer IN (0, 1)),
  style       TEXT,
  final_score INTEGER,
  PRIMARY KEY (game_id, seat)
) WITHOUT ROWID;
CREATE TABLE turns (
  game_id      INTEGER NOT NULL REFERENCES games (id),
  turn         INTEGER NOT NULL CHECK (turn >= 1),
  seat         INTEGER NOT NULL CHECK (seat BETWEEN 0 AND 7),
  drawn_style  TEXT,
  outcome      TEXT NOT NULL CHECK (outcome IN ('bank', 'farkle')),
  points       INTEGER NOT NULL CHECK (points >= 0),
  banked_after INTEGER NOT NULL,
  PRIMARY KEY (game_id, turn)
) WITHOUT ROWID;
CREATE TABLE rolls (
  game_id INTEGER NOT NULL,
  turn    INTEGER NOT NULL,
  roll    INTEGER NOT NULL CHECK (roll >= 1),
  faces   TEXT NOT NULL CHECK (length(faces) BETWEEN 1 AND 6 AND faces NOT GLOB '*[^1-6]*'),
  kept    TEXT NOT NULL CHECK (length(kept) <= length(faces) AND kept NOT GLOB '*[^1-6]*'),
  PRIMARY KEY (game_id, turn, roll),
  FOREIGN KEY (game_id, turn) REFERENCES turns (game_id, turn)
) WITHOUT ROWID;
)sql",
    // Version 2: what resuming a game needs. A game may begin where another was left (its first
    // seat, each seat's banked score at the start); a game whose recording stopped part-way is
    // marked so, since resumed it would come back older than it was; and the open games are
    // found at every start without reading the others.
    R"sql(
ALTER TABLE games ADD COLUMN first_seat INTEGER NOT NULL DEFAULT 0
  CHECK (first_seat BETWEEN 0 AND 7);
ALTER TABLE games ADD COLUMN stopped_utc TEXT;
ALTER TABLE seats ADD COLUMN start_score INTEGER NOT NULL DEFAULT 0;
CREATE INDEX games_open ON games (id) WHERE state = 'open';
)sql",
    // Version 3: each seat's turns added up as they are written, so that the statistics of a
    // record of thousands of games are read from its seats alone. A hot dice roll is one whose
    // every die was set aside.
    R"sql(
ALTER TABLE seats ADD COLUMN turns INTEGER NOT NULL DEFAULT 0;
ALTER TABLE seats ADD COLUMN farkles INTEGER NOT NULL DEFAULT 0;
ALTER TABLE seats ADD COLUMN banked_points INTEGER NOT NULL DEFAULT 0;
ALTER TABLE seats ADD COLUMN best_turn INTEGER NOT NULL DEFAULT 0;
ALTER TABLE seats ADD COLUMN hot_dice INTEGER NOT NULL DEFAULT 0;
UPDATE seats SET (turns, farkles, banked_points, best_turn) = (
  SELECT count(*), coalesce(sum(outcome = 'farkle'), 0),
         coalesce(sum(CASE WHEN outcome = 'bank' THEN points ELSE 0 END), 0),
         coalesce(max(CASE WHEN outcome = 'bank' THEN points ELSE 0 END), 0)
  FROM turns WHERE turns.game_id = seats.game_id AND turns.seat = seats.seat);
UPDATE seats SET hot_dice = (
  SELECT count(*) FROM rolls JOIN turns ON turns.game_id = rolls.game_id AND turns.turn = rolls.turn
  WHERE turns.game_id = seats.game_id AND turns.seat = seats.seat
    AND length(rolls.kept) = length(rolls.faces));
)sql",
};

// The tables and indexes each version has.
const char* const kObjects[][6] = {
    {"games", "seats", "turns", "rolls", nullptr},
    {"games", "seats", "turns", "rolls", "games_open", nullptr},
    {"games", "seats", "turns", "rolls", "games_open", nullptr},
};

static_assert(std::size(kSteps) == kRecordVersion, "one step for each version");
static_assert(std::size(kObjects) == kRecordVersion, "the tables of each version");

}  // namespace

void MigrateRecord(Database& db, int from, int to) {
  for (int version = from; version < to; ++version) db.Exec(kSteps[version]);
  // Pragmas take no parameters; these are our own numbers, never a player's text.
  db.Exec(("PRAGMA application_id = " + std::to_string(kRecordApplicationId)).c_str());
  db.Exec(("PRAGMA user_version = " + std::to_string(to)).c_str());
}

bool HasRecordTables(Database& db, int version) {
  if (version < 1 || version > kRecordVersion) return false;
  Statement find(db, "SELECT count(*) FROM sqlite_schema WHERE name = ?1");
  for (const char* const* name = kObjects[version - 1]; *name; ++name) {
    find.Reset();
    find.Bind(1, std::string_view(*name));
    if (!find.Step() || find.Int(0) != 1) return false;
  }
  return true;
}
