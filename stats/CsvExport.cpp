/*
 * Turns the whole record into the three CSV texts. ExportCsv empties the files and writes each
 * header row. The reader then hands every game to AddGame, which adds one games row for each seat
 * and one turns row for each turn. Last, the reader's seat tallies go through FiguresOf to give
 * one players row for each player. A failure of either read returns false, leaving whatever was
 * built so far in the files.
 */
#include "stats/CsvExport.h"

#include "stats/Csv.h"
#include "stats/PlayerFigures.h"

namespace {

// Open, and any value the switch does not name, give "open".
const char* StateText(GameEnding ending) {
  switch (ending) {
    case GameEnding::Won:
      return "won";
    case GameEnding::Abandoned:
      return "abandoned";
    case GameEnding::Open:
      break;
  }
  return "open";
}

const char* PlayerText(bool computer) { return computer ? "computer" : "person"; }

// Faces run together with no separator: {1,5,5} gives "155".
std::string Digits(const std::vector<int>& faces) {
  std::string text;
  for (int f : faces) text += std::to_string(f);
  return text;
}

std::string Yes(bool yes) { return yes ? "yes" : "no"; }

// A ratio that is absent gives an empty field.
std::string Share(const std::optional<double>& value, int decimals) {
  return value ? CsvNumber(*value, decimals) : std::string();
}

void AddGame(const RecordedGame& game, CsvFiles& files) {
  for (std::size_t s = 0; s < game.seats.size(); ++s) {
    const RecordedSeat& seat = game.seats[s];
    const int index = static_cast<int>(s);
    // A missing final score leaves its field empty; went_out and won compare the game's seat
    // numbers with this seat's index.
    files.games += CsvRow({CsvNumber(game.id), CsvText(game.startedUtc), CsvText(game.endedUtc),
                           CsvNumber(game.goal), StateText(game.ending), CsvNumber(index),
                           CsvText(seat.seat.name), PlayerText(seat.seat.computer),
                           CsvText(seat.seat.style), CsvNumber(seat.startScore),
                           seat.finalScore ? CsvNumber(*seat.finalScore) : std::string(),
                           Yes(game.outSeat == index), Yes(game.winner == index)});
  }
  for (const RecordedTurn& turn : game.turns) {
    std::string rolls, kept;
    // All rolls of a turn share one field, kept dice another, each roll separated by " | ": for
    // example rolls "123456 | 55" and kept "15 | 55".
    for (std::size_t r = 0; r < turn.rolls.size(); ++r) {
      if (r > 0) {
        rolls += " | ";
        kept += " | ";
      }
      rolls += Digits(turn.rolls[r].faces);
      kept += Digits(turn.rolls[r].kept);
    }
    // A turn whose seat is out of range still writes its seat number, with an empty name.
    const bool known = turn.seat >= 0 && turn.seat < static_cast<int>(game.seats.size());
    files.turns +=
        CsvRow({CsvNumber(game.id), CsvNumber(turn.number), CsvNumber(turn.seat),
                CsvText(known ? game.seats[turn.seat].seat.name : std::string()),
                CsvText(turn.drawnStyle), CsvText(rolls), CsvText(kept),
                turn.farkle ? "farkle" : "bank", CsvNumber(turn.points), CsvNumber(turn.banked)});
  }
}

}  // namespace

bool ExportCsv(RecordReader& reader, CsvFiles& files) {
  files = {};
  files.games = CsvRow({"game", "started_utc", "ended_utc", "goal", "state", "seat", "name",
                        "player", "style", "start_score", "final_score", "went_out", "won"});
  files.turns = CsvRow({"game", "turn", "seat", "name", "drawn_style", "rolls", "kept", "outcome",
                        "points", "banked_after"});
  // The callback returns true so that every game is read; a false from EachGame ends the export.
  if (!reader.EachGame([&](const RecordedGame& game) {
        AddGame(game, files);
        return true;
      }))
    return false;
  const std::vector<SeatTally> tallies = reader.SeatTallies();
  // SeatTallies reports its failure only through Error(), so that is checked after the call.
  if (!reader.Error().empty()) return false;
  files.players =
      CsvRow({"name", "player", "games", "wins", "win_share", "mean_final_score", "best_game",
              "turns", "best_turn", "mean_banked_per_turn", "farkle_share", "hot_dice"});
  // FiguresOf gives persons first, then computer styles, each kind by name.
  for (const PlayerFigures& p : FiguresOf(tallies)) {
    files.players +=
        CsvRow({CsvText(p.name), PlayerText(p.computer), CsvNumber(p.games), CsvNumber(p.wins),
                Share(p.WinShare(), 4), Share(p.MeanFinal(), 1), CsvNumber(p.bestGame),
                CsvNumber(p.turns), CsvNumber(p.bestTurn), Share(p.MeanBanked(), 1),
                Share(p.FarkleShare(), 4), CsvNumber(p.hotDice)});
  }
  return true;
}
