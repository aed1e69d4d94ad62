#include "record/Store.h"

namespace {

GameEnding EndingOf(const std::string& state) {
  if (state == "won") return GameEnding::Won;
  if (state == "abandoned") return GameEnding::Abandoned;
  return GameEnding::Open;
}

int SeatOrNone(const Statement& row, int column) {
  return row.IsNull(column) ? -1 : static_cast<int>(row.Int(column));
}

}  // namespace

std::string FacesText(const std::vector<int>& faces) {
  std::string text;
  text.reserve(faces.size());
  for (int face : faces) text += face >= 1 && face <= 6 ? static_cast<char>('0' + face) : '?';
  return text;
}

std::vector<int> FacesOf(const std::string& text) {
  std::vector<int> faces;
  faces.reserve(text.size());
  for (char c : text) faces.push_back(c - '0');
  return faces;
}

std::int64_t InsertGame(Database& db, const RecordSetUp& setUp, const std::string& startedUtc) {
  Statement game(db,
                 "INSERT INTO games (started_utc, goal, out_seat, first_seat) "
                 "VALUES (?1, ?2, ?3, ?4)");
  game.Bind(1, startedUtc)
      .Bind(2, setUp.goal)
      .BindIntOrNull(3, setUp.outSeat)
      .Bind(4, setUp.toPlay);
  game.Run();
  const std::int64_t id = sqlite3_last_insert_rowid(db.Handle());

  Statement seat(db,
                 "INSERT INTO seats (game_id, seat, name, computer, style, start_score) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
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

  if (wentOut) {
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
    setUp.seats.push_back({seats.Text(0), seats.Int(1) != 0, seats.Text(2)});
    setUp.banked.push_back(static_cast<std::int32_t>(seats.Int(3)));
  }
  if (setUp.seats.empty()) return std::nullopt;

  // Each seat's score after its last turn; the seat after the last turn's is to play.
  Statement turns(db, "SELECT seat, banked_after FROM turns WHERE game_id = ?1 ORDER BY turn");
  turns.Bind(1, game);
  int last = -1;
  while (turns.Step()) {
    last = static_cast<int>(turns.Int(0));
    if (last >= 0 && last < static_cast<int>(setUp.banked.size()))
      setUp.banked[last] = static_cast<std::int32_t>(turns.Int(1));
    ++resumable.turns;
  }
  const int count = static_cast<int>(setUp.seats.size());
  if (last >= 0) setUp.toPlay = (last + 1) % count;
  if (setUp.toPlay < 0 || setUp.toPlay >= count) return std::nullopt;
  if (setUp.outSeat >= 0 && setUp.toPlay == setUp.outSeat) return std::nullopt;
  return resumable;
}

int NextTurnNumber(Database& db, std::int64_t game) {
  Statement last(db, "SELECT coalesce(max(turn), 0) + 1 FROM turns WHERE game_id = ?1");
  last.Bind(1, game);
  return last.Step() ? static_cast<int>(last.Int(0)) : 1;
}

std::vector<GameSummary> ReadGames(Database& db, int limit) {
  Statement games(db,
                  "SELECT id, started_utc, ended_utc, goal, state, winner, "
                  "(SELECT count(*) FROM turns WHERE game_id = games.id) "
                  "FROM games ORDER BY id DESC LIMIT ?1");
  games.Bind(1, limit > 0 ? limit : -1);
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

std::optional<RecordedGame> ReadGame(Database& db, std::int64_t id) {
  Statement row(db,
                "SELECT started_utc, ended_utc, goal, state, out_seat, winner, first_seat, "
                "stopped_utc IS NOT NULL FROM games WHERE id = ?1");
  row.Bind(1, id);
  if (!row.Step()) return std::nullopt;
  RecordedGame game;
  game.id = id;
  game.startedUtc = row.Text(0);
  game.endedUtc = row.Text(1);
  game.goal = static_cast<std::int32_t>(row.Int(2));
  game.ending = EndingOf(row.Text(3));
  game.outSeat = SeatOrNone(row, 4);
  game.winner = SeatOrNone(row, 5);
  game.firstSeat = static_cast<int>(row.Int(6));
  game.stopped = row.Int(7) != 0;

  Statement seats(db,
                  "SELECT name, computer, style, final_score, start_score FROM seats "
                  "WHERE game_id = ?1 ORDER BY seat");
  seats.Bind(1, id);
  while (seats.Step()) {
    RecordedSeat seat;
    seat.seat = {seats.Text(0), seats.Int(1) != 0, seats.Text(2)};
    if (!seats.IsNull(3)) seat.finalScore = static_cast<std::int32_t>(seats.Int(3));
    seat.startScore = static_cast<std::int32_t>(seats.Int(4));
    game.seats.push_back(std::move(seat));
  }

  Statement turns(db,
                  "SELECT turn, seat, drawn_style, outcome, points, banked_after FROM turns "
                  "WHERE game_id = ?1 ORDER BY turn");
  turns.Bind(1, id);
  while (turns.Step()) {
    RecordedTurn turn;
    turn.number = static_cast<int>(turns.Int(0));
    turn.seat = static_cast<int>(turns.Int(1));
    turn.drawnStyle = turns.Text(2);
    turn.farkle = turns.Text(3) == "farkle";
    turn.points = static_cast<std::int32_t>(turns.Int(4));
    turn.banked = static_cast<std::int32_t>(turns.Int(5));
    game.turns.push_back(std::move(turn));
  }

  Statement rolls(db, "SELECT turn, faces, kept FROM rolls WHERE game_id = ?1 ORDER BY turn, roll");
  rolls.Bind(1, id);
  std::size_t at = 0;
  while (rolls.Step()) {
    const int number = static_cast<int>(rolls.Int(0));
    while (at < game.turns.size() && game.turns[at].number < number) ++at;
    if (at == game.turns.size() || game.turns[at].number != number) continue;
    game.turns[at].rolls.push_back({FacesOf(rolls.Text(1)), FacesOf(rolls.Text(2))});
  }
  return game;
}
