/*
 * Writes and reads the record's games, seats, turns and rolls through Statement, binding every
 * value. A game is written by InsertGame, then InsertTurn for each turn, then MarkWon or
 * MarkAbandoned; InsertTurn also keeps the seat's running tallies, which ReadSeatTallies reads
 * when `tallied` is set. ResumePoint rebuilds a set-up from an open game's rows so that play can
 * go on, and NextTurnNumber continues its numbering. ReadGame reads one game with a query per
 * table, while ReadEachGame walks four key-ordered queries side by side so that each table is read
 * once.
 */
#include "record/Store.h"

namespace {

// Every state other than the two ended ones reads as Open.
GameEnding EndingOf(const std::string& state) {
  if (state == "won") return GameEnding::Won;
  if (state == "abandoned") return GameEnding::Abandoned;
  return GameEnding::Open;
}

// A NULL seat (nobody out yet, no winner) becomes -1, the value BindIntOrNull writes back as NULL.
int SeatOrNone(const Statement& row, int column) {
  return row.IsNull(column) ? -1 : static_cast<int>(row.Int(column));
}

}  // namespace

std::string FacesText(const std::vector<int>& faces) {
  std::string text;
  text.reserve(faces.size());
  // Each face becomes one digit: {1, 5, 5} gives "155", {1, 5, 7} gives "15?".
  for (int face : faces) text += face >= 1 && face <= 6 ? static_cast<char>('0' + face) : '?';
  return text;
}

std::vector<int> FacesOf(const std::string& text) {
  std::vector<int> faces;
  faces.reserve(text.size());
  // Each character becomes c - '0'; stored rows hold only the digits 1 to 6 because of the rolls
  // table's CHECK.
  for (char c : text) faces.push_back(c - '0');
  return faces;
}

std::int64_t InsertGame(Database& db, const RecordSetUp& setUp, const std::string& startedUtc) {
  Statement game(db,
                 "INSERT INTO games (started_utc, goal, out_seat, first_seat) "
                 "VALUES (?1, ?2, ?3, ?4)");
  // A negative outSeat is stored as NULL; toPlay becomes first_seat, which ResumePoint falls back
  // on when the game has no turns yet.
  game.Bind(1, startedUtc)
      .Bind(2, setUp.goal)
      .BindIntOrNull(3, setUp.outSeat)
      .Bind(4, setUp.toPlay);
  game.Run();
  // games.id is an INTEGER PRIMARY KEY, so the rowid just assigned by this insert is the game's
  // id.
  const std::int64_t id = sqlite3_last_insert_rowid(db.Handle());

  Statement seat(db,
                 "INSERT INTO seats (game_id, seat, name, computer, style, start_score) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  // A seat's number is its position in setUp.seats, and one past the end of setUp.banked starts at
  // 0; the seats CHECK allows only 0 to 7, so a ninth seat makes the insert throw.
  for (std::size_t i = 0; i < setUp.seats.size(); ++i) {
    const RecordSeat& s = setUp.seats[i];
    seat.Reset();
    seat.Bind(1, id)
        .Bind(2, static_cast<std::int64_t>(i))
        .Bind(3, s.name)
        .Bind(4, s.computer ? 1 : 0)
        .BindTextOrNull(5, s.style)
        .Bind(6, i < setUp.banked.size() ? setUp.banked[i] : 0);
    seat.Run();
  }
  return id;
}

void InsertTurn(Database& db, std::int64_t game, const RecordedTurn& turn, bool wentOut) {
  Statement row(db,
                "INSERT INTO turns (game_id, turn, seat, drawn_style, outcome, points, "
                "banked_after) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  row.Bind(1, game)
      .Bind(2, turn.number)
      .Bind(3, turn.seat)
      .BindTextOrNull(4, turn.drawnStyle)
      .Bind(5, std::string_view(turn.farkle ? "farkle" : "bank"))
      .Bind(6, turn.points)
      .Bind(7, turn.banked);
  row.Run();

  Statement roll(
      db, "INSERT INTO rolls (game_id, turn, roll, faces, kept) VALUES (?1, ?2, ?3, ?4, ?5)");
  for (std::size_t i = 0; i < turn.rolls.size(); ++i) {
    roll.Reset();
    roll.Bind(1, game)
        .Bind(2, turn.number)
        .Bind(3, static_cast<std::int64_t>(i + 1))
        .Bind(4, FacesText(turn.rolls[i].faces))
        .Bind(5, FacesText(turn.rolls[i].kept));
    roll.Run();
  }

  int hotDice = 0;
  // A roll is hot dice when every die shown was kept: faces 1 1 5 5 kept 1 1 5 5 adds one, kept 1
  // 1 adds none, and an empty roll never counts.
  for (const RecordedRoll& r : turn.rolls)
    hotDice += !r.faces.empty() && r.kept.size() == r.faces.size();
  // A farkle adds no points whatever turn.points holds. ?4 is used twice: added to banked_points
  // and compared into best_turn, so a best of 300 and a bank of 450 makes the best 450.
  const std::int64_t banked = turn.farkle ? 0 : turn.points;
  Statement tally(db,
                  "UPDATE seats SET turns = turns + 1, farkles = farkles + ?3, "
                  "banked_points = banked_points + ?4, best_turn = max(best_turn, ?4), "
                  "hot_dice = hot_dice + ?5 WHERE game_id = ?1 AND seat = ?2");
  tally.Bind(1, game)
      .Bind(2, turn.seat)
      .Bind(3, turn.farkle ? 1 : 0)
      .Bind(4, banked)
      .Bind(5, hotDice)
      .Run();

  if (wentOut) {
    // Only the first seat to go out is kept; a later wentOut leaves out_seat as it is.
    Statement out(db, "UPDATE games SET out_seat = ?2 WHERE id = ?1 AND out_seat IS NULL");
    out.Bind(1, game).Bind(2, turn.seat).Run();
  }
}

void MarkWon(Database& db, std::int64_t game, int winner, const std::vector<std::int32_t>& scores,
             const std::string& endedUtc) {
  Statement end(db,
                "UPDATE games SET state = 'won', ended_utc = ?2, winner = ?3 "
                "WHERE id = ?1 AND state = 'open'");
  end.Bind(1, game).Bind(2, endedUtc).Bind(3, winner).Run();
  Statement score(db, "UPDATE seats SET final_score = ?3 WHERE game_id = ?1 AND seat = ?2");
  // scores is indexed by seat number; an entry past the game's last seat matches no row.
  for (std::size_t seat = 0; seat < scores.size(); ++seat) {
    score.Reset();
    score.Bind(1, game).Bind(2, static_cast<std::int64_t>(seat)).Bind(3, scores[seat]).Run();
  }
}

void MarkAbandoned(Database& db, std::int64_t game, const std::string& endedUtc) {
  Statement end(db,
                "UPDATE games SET state = 'abandoned', ended_utc = ?2 "
                "WHERE id = ?1 AND state = 'open'");
  end.Bind(1, game).Bind(2, endedUtc).Run();
}

void MarkStopped(Database& db, std::int64_t game, const std::string& utc) {
  // Only the first stop time is kept.
  Statement stop(db, "UPDATE games SET stopped_utc = ?2 WHERE id = ?1 AND stopped_utc IS NULL");
  stop.Bind(1, game).Bind(2, utc).Run();
}

std::vector<std::int64_t> OpenGames(Database& db) {
  Statement open(db,
                 "SELECT id FROM games WHERE state = 'open' AND stopped_utc IS NULL "
                 "ORDER BY id DESC");
  std::vector<std::int64_t> games;
  while (open.Step()) games.push_back(open.Int(0));
  return games;
}

std::vector<std::int64_t> OpenGamesUpTo(Database& db, std::int64_t upTo) {
  // Unlike OpenGames, this one includes games whose recording stopped.
  Statement open(db, "SELECT id FROM games WHERE state = 'open' AND id <= ?1 ORDER BY id DESC");
  open.Bind(1, upTo);
  std::vector<std::int64_t> games;
  while (open.Step()) games.push_back(open.Int(0));
  return games;
}

std::optional<ResumableGame> ResumePoint(Database& db, std::int64_t game) {
  Statement row(db,
                "SELECT started_utc, goal, out_seat, first_seat FROM games "
                "WHERE id = ?1 AND state = 'open' AND stopped_utc IS NULL");
  row.Bind(1, game);
  if (!row.Step()) return std::nullopt;
  ResumableGame resumable;
  resumable.id = game;
  resumable.startedUtc = row.Text(0);
  RecordSetUp& setUp = resumable.setUp;
  setUp.continues = game;
  setUp.goal = static_cast<std::int32_t>(row.Int(1));
  setUp.outSeat = SeatOrNone(row, 2);
  setUp.toPlay = static_cast<int>(row.Int(3));

  Statement seats(db,
                  "SELECT name, computer, style, start_score FROM seats WHERE game_id = ?1 "
                  "ORDER BY seat");
  seats.Bind(1, game);
  while (seats.Step()) {
    // A NULL style reads back as "", the inverse of BindTextOrNull on write.
    setUp.seats.push_back({seats.Text(0), seats.Int(1) != 0, seats.Text(2)});
    setUp.banked.push_back(static_cast<std::int32_t>(seats.Int(3)));
  }
  if (setUp.seats.empty()) return std::nullopt;

  // Each seat's score after its last turn; the seat after the last turn's is to play.
  Statement turns(db, "SELECT seat, banked_after FROM turns WHERE game_id = ?1 ORDER BY turn");
  turns.Bind(1, game);
  int last = -1;
  // Each turn's banked_after replaces the seat's start score, so every seat ends with its score
  // after its latest turn; a row with a seat out of range is still counted but not applied.
  while (turns.Step()) {
    last = static_cast<int>(turns.Int(0));
    if (last >= 0 && last < static_cast<int>(setUp.banked.size()))
      setUp.banked[last] = static_cast<std::int32_t>(turns.Int(1));
    ++resumable.turns;
  }
  const int count = static_cast<int>(setUp.seats.size());
  // Three seats with seat 2 taking the last turn gives toPlay 0; a game with no turns keeps
  // first_seat.
  if (last >= 0) setUp.toPlay = (last + 1) % count;
  if (setUp.toPlay < 0 || setUp.toPlay >= count) return std::nullopt;
  if (setUp.outSeat >= 0 && setUp.toPlay == setUp.outSeat) return std::nullopt;
  return resumable;
}

int NextTurnNumber(Database& db, std::int64_t game) {
  // A game with no turns gets 1. Numbering continues from the highest turn recorded, not from a
  // count of the turns.
  Statement last(db, "SELECT coalesce(max(turn), 0) + 1 FROM turns WHERE game_id = ?1");
  last.Bind(1, game);
  return last.Step() ? static_cast<int>(last.Int(0)) : 1;
}

std::vector<GameSummary> ReadGames(Database& db, int limit) {
  Statement games(db,
                  "SELECT id, started_utc, ended_utc, goal, state, winner, "
                  "(SELECT count(*) FROM turns WHERE game_id = games.id) "
                  "FROM games ORDER BY id DESC LIMIT ?1");
  // SQLite takes LIMIT -1 as no limit, so a limit of 0 or less reads every game.
  games.Bind(1, limit > 0 ? limit : -1);
  // Prepared once, then reset and bound again for each game.
  Statement names(db, "SELECT name FROM seats WHERE game_id = ?1 ORDER BY seat");
  std::vector<GameSummary> list;
  while (games.Step()) {
    GameSummary game;
    game.id = games.Int(0);
    game.startedUtc = games.Text(1);
    game.endedUtc = games.Text(2);
    game.goal = static_cast<std::int32_t>(games.Int(3));
    game.ending = EndingOf(games.Text(4));
    game.winner = SeatOrNone(games, 5);
    game.turns = static_cast<int>(games.Int(6));
    names.Reset();
    names.Bind(1, game.id);
    while (names.Step()) game.names.push_back(names.Text(0));
    list.push_back(std::move(game));
  }
  return list;
}

namespace {

// The columns each reading of a whole game takes, in this order.
constexpr const char* kGameColumns =
    "id, started_utc, ended_utc, goal, state, out_seat, winner, first_seat, "
    "stopped_utc IS NOT NULL";
// Seats, turns and rolls put game_id first so that RowsByGame can read column 0 as the game;
// GameOf, SeatOf, TurnOf and AddRoll read their columns by these positions.
constexpr const char* kSeatColumns = "game_id, name, computer, style, final_score, start_score";
constexpr const char* kTurnColumns =
    "game_id, turn, seat, drawn_style, outcome, points, banked_after";
constexpr const char* kRollColumns = "game_id, turn, faces, kept";

RecordedGame GameOf(const Statement& row) {
  RecordedGame game;
  game.id = row.Int(0);
  game.startedUtc = row.Text(1);
  game.endedUtc = row.Text(2);
  game.goal = static_cast<std::int32_t>(row.Int(3));
  game.ending = EndingOf(row.Text(4));
  game.outSeat = SeatOrNone(row, 5);
  game.winner = SeatOrNone(row, 6);
  game.firstSeat = static_cast<int>(row.Int(7));
  // Column 8 is the expression stopped_utc IS NOT NULL, so it holds 0 or 1.
  game.stopped = row.Int(8) != 0;
  return game;
}

RecordedSeat SeatOf(const Statement& row) {
  RecordedSeat seat;
  // The seat number is not selected; a seat's place is its position in the seats vector, which
  // both readers fill in seat order.
  seat.seat = {row.Text(1), row.Int(2) != 0, row.Text(3)};
  if (!row.IsNull(4)) seat.finalScore = static_cast<std::int32_t>(row.Int(4));
  seat.startScore = static_cast<std::int32_t>(row.Int(5));
  return seat;
}

RecordedTurn TurnOf(const Statement& row) {
  RecordedTurn turn;
  turn.number = static_cast<int>(row.Int(1));
  turn.seat = static_cast<int>(row.Int(2));
  turn.drawnStyle = row.Text(3);
  turn.farkle = row.Text(4) == "farkle";
  turn.points = static_cast<std::int32_t>(row.Int(5));
  turn.banked = static_cast<std::int32_t>(row.Int(6));
  return turn;
}

// Rows of one table in the order of the games, read alongside the games: each call takes the
// rows of one game, skipping those of games that are not there.
class RowsByGame {
 public:
  // Steps once so rows_ rests on the first row; more_ is false when the table is empty.
  RowsByGame(const Database& db, const std::string& sql) : rows_(db, sql.c_str()) { Next(); }
  template <typename Take>
  void TakeFor(std::int64_t game, Take&& take) {
    while (more_ && rows_.Int(0) < game) Next();
    while (more_ && rows_.Int(0) == game) {
      take(rows_);
      Next();
    }
  }

 private:
  void Next() { more_ = rows_.Step(); }
  Statement rows_;
  bool more_ = false;
};

// The rolls in turn order go to their turns; a roll of a turn that is not there is left out.
void AddRoll(RecordedGame& game, std::size_t& at, const Statement& row) {
  const int number = static_cast<int>(row.Int(1));
  while (at < game.turns.size() && game.turns[at].number < number) ++at;
  if (at == game.turns.size() || game.turns[at].number != number) return;
  game.turns[at].rolls.push_back({FacesOf(row.Text(2)), FacesOf(row.Text(3))});
}

std::string Select(const char* columns, const char* rest) {
  return std::string("SELECT ") + columns + " " + rest;
}

}  // namespace

std::optional<RecordedGame> ReadGame(Database& db, std::int64_t id) {
  // The rows of this game from one table, in order.
  const auto each = [&](const char* columns, const char* rest, const auto& take) {
    Statement rows(db, Select(columns, rest).c_str());
    rows.Bind(1, id);
    while (rows.Step()) take(rows);
  };
  std::optional<RecordedGame> game;
  // No row for the id means no game, and the other tables are not read.
  each(kGameColumns, "FROM games WHERE id = ?1", [&](const Statement& row) { game = GameOf(row); });
  if (!game) return std::nullopt;
  each(kSeatColumns, "FROM seats WHERE game_id = ?1 ORDER BY seat",
       [&](const Statement& row) { game->seats.push_back(SeatOf(row)); });
  each(kTurnColumns, "FROM turns WHERE game_id = ?1 ORDER BY turn",
       [&](const Statement& row) { game->turns.push_back(TurnOf(row)); });
  std::size_t at = 0;
  each(kRollColumns, "FROM rolls WHERE game_id = ?1 ORDER BY turn, roll",
       [&](const Statement& row) { AddRoll(*game, at, row); });
  return game;
}

bool ReadEachGame(Database& db, const std::function<bool(const RecordedGame&)>& take) {
  // Four reads side by side, each in the order of its table's key: one pass over the file.
  Statement games(db, Select(kGameColumns, "FROM games ORDER BY id").c_str());
  RowsByGame seats(db, Select(kSeatColumns, "FROM seats ORDER BY game_id, seat"));
  RowsByGame turns(db, Select(kTurnColumns, "FROM turns ORDER BY game_id, turn"));
  RowsByGame rolls(db, Select(kRollColumns, "FROM rolls ORDER BY game_id, turn, roll"));
  // Seats and turns are taken before rolls because AddRoll matches each roll against the turns
  // already read.
  while (games.Step()) {
    RecordedGame game = GameOf(games);
    seats.TakeFor(game.id, [&](const Statement& row) { game.seats.push_back(SeatOf(row)); });
    turns.TakeFor(game.id, [&](const Statement& row) { game.turns.push_back(TurnOf(row)); });
    std::size_t at = 0;
    rolls.TakeFor(game.id, [&](const Statement& row) { AddRoll(game, at, row); });
    // A false from take stops the scan at once and leaves the later games unread.
    if (!take(game)) return false;
  }
  return true;
}

std::vector<SeatTally> ReadSeatTallies(Database& db, bool tallied) {
  // A record that keeps the seats' tallies is read from its seats alone; an older one adds up
  // its turns and rolls here, each in one pass over its table.
  const char* const kOlder = R"sql(
WITH turned AS (
  SELECT game_id, seat, count(*) AS turns, sum(outcome = 'farkle') AS farkles,
         sum(CASE WHEN outcome = 'bank' THEN points ELSE 0 END) AS banked_points,
         max(CASE WHEN outcome = 'bank' THEN points ELSE 0 END) AS best_turn
  FROM turns GROUP BY game_id, seat),
hot AS (
  SELECT rolls.game_id AS game_id, turns.seat AS seat, count(*) AS hot_dice
  FROM rolls JOIN turns ON turns.game_id = rolls.game_id AND turns.turn = rolls.turn
  WHERE length(rolls.kept) = length(rolls.faces)
  GROUP BY rolls.game_id, turns.seat)
SELECT seats.game_id, seats.seat, seats.name, seats.computer, seats.style, games.goal,
       games.state, games.started_utc, games.ended_utc, games.winner IS seats.seat,
       seats.final_score, coalesce(turned.turns, 0), coalesce(turned.farkles, 0),
       coalesce(turned.banked_points, 0), coalesce(turned.best_turn, 0), coalesce(hot.hot_dice, 0)
FROM seats JOIN games ON games.id = seats.game_id
LEFT JOIN turned ON turned.game_id = seats.game_id AND turned.seat = seats.seat
LEFT JOIN hot ON hot.game_id = seats.game_id AND hot.seat = seats.seat
ORDER BY seats.game_id, seats.seat
)sql";
  const char* const kTallied = R"sql(
SELECT seats.game_id, seats.seat, seats.name, seats.computer, seats.style, games.goal,
       games.state, games.started_utc, games.ended_utc, games.winner IS seats.seat,
       seats.final_score, seats.turns, seats.farkles, seats.banked_points, seats.best_turn,
       seats.hot_dice
FROM seats JOIN games ON games.id = seats.game_id
ORDER BY seats.game_id, seats.seat
)sql";
  // `games.winner IS seats.seat` is 1 only when the two are equal and 0 when winner is NULL, since
  // IS compares NULL as a value.
  Statement row(db, tallied ? kTallied : kOlder);
  std::vector<SeatTally> tallies;
  // Each result row is one seat joined with its game, so the count of seats is enough room.
  tallies.reserve(static_cast<std::size_t>(db.Int("SELECT count(*) FROM seats")));
  while (row.Step()) {
    SeatTally t;
    t.game = row.Int(0);
    t.seat = static_cast<int>(row.Int(1));
    t.who = {row.Text(2), row.Int(3) != 0, row.Text(4)};
    t.goal = static_cast<std::int32_t>(row.Int(5));
    t.ending = EndingOf(row.Text(6));
    t.startedUtc = row.Text(7);
    t.endedUtc = row.Text(8);
    t.won = row.Int(9) != 0;
    if (!row.IsNull(10)) t.finalScore = static_cast<std::int32_t>(row.Int(10));
    t.turns = static_cast<int>(row.Int(11));
    t.farkles = static_cast<int>(row.Int(12));
    t.bankedPoints = row.Int(13);
    t.bestTurn = static_cast<std::int32_t>(row.Int(14));
    t.hotDice = static_cast<int>(row.Int(15));
    tallies.push_back(std::move(t));
  }
  return tallies;
}
