/*
 * Turns one run's TournamentTotals into a report in one of three formats chosen by PrintReport: a
 * readable table, a csv of the results alone, or json that --merge can read back. Each format
 * builds the same per-player and per-seat rows through PlayerRows and SeatRows, with Wilson
 * intervals over finished games. Each then adds the first seat's edge from FirstSeatEdge and the
 * mean game length from MeanTurns. PrintJson also writes the raw counts under "totals", with the
 * settings, using the names Merge.cpp reads. PrintTurnValues stands apart: it plays nothing and
 * prints each player's exact turn value against the best play's.
 */
#include "tools/farkle-sim/Report.h"

#include <cmath>
#include <string>
#include <vector>

#include "computer/TurnSolver.h"

namespace {

struct Row {
  std::string label;
  long long wins;
  Share share;
};

// One row per line-up position: a player seated twice is told apart by its position.
std::vector<Row> PlayerRows(const TournamentOptions& t, const TournamentTotals& totals) {
  std::vector<Row> rows;
  // Rows follow line-up positions, not seats, so winsByEntry is indexed by position.
  const int seats = static_cast<int>(t.lineUp.size());
  for (int entry = 0; entry < seats; ++entry) {
    std::string label = SimPlayers()[t.lineUp[entry]].name;
    int same = 0;
    // Counts how often this player appears. With Normal,Normal,Random the rows read Normal#1,
    // Normal#2 and Random.
    for (int other : t.lineUp) same += other == t.lineUp[entry];
    if (same > 1) label += "#" + std::to_string(entry + 1);
    // Shares are taken over finished games, not all games, so an unfinished game counts for
    // nobody.
    rows.push_back({label, totals.winsByEntry[entry],
                    WilsonShare(totals.winsByEntry[entry], totals.finished)});
  }
  return rows;
}

std::vector<Row> SeatRows(const TournamentOptions& t, const TournamentTotals& totals) {
  std::vector<Row> rows;
  // Seat labels start at 1, while winsBySeat[0] holds the first seat.
  for (int seat = 0; seat < static_cast<int>(t.lineUp.size()); ++seat) {
    rows.push_back({std::to_string(seat + 1), totals.winsBySeat[seat],
                    WilsonShare(totals.winsBySeat[seat], totals.finished)});
  }
  return rows;
}

std::string LineUpText(const TournamentOptions& t) {
  std::string text;
  for (int player : t.lineUp)
    text += (text.empty() ? "" : ",") + std::string(SimPlayers()[player].name);
  return text;
}

double Percent(double share) { return 100.0 * share; }

void PrintTable(std::FILE* out, const SimOptions& options, const TournamentTotals& totals,
                const RunFacts& facts) {
  const TournamentOptions& t = options.tournament;
  const int seats = static_cast<int>(t.lineUp.size());
  // The range is shown only for runs that do not start at game 0. A run starting at 1000 with 500
  // games prints "(games 1000 to 1499)".
  const std::string range = t.first == 0 ? ""
                                         : " (games " + std::to_string(t.first) + " to " +
                                               std::to_string(t.first + totals.games - 1) + ")";
  std::fprintf(out, "%lld games%s to %d, seed %llu, speed %d, %s, %s\n", totals.games,
               range.c_str(), t.goal, static_cast<unsigned long long>(t.seed), t.speed,
               t.fixedSeats ? "fixed seats" : "seats rotated game by game",
               t.fastDice ? "fast dice (one draw per face)" : "the game's own dice");
  std::fprintf(out, "line-up: %s\n\n", LineUpText(t).c_str());
  std::fprintf(out, "%-12s %10s %8s   %s\n", "player", "wins", "share", "95% interval");
  for (const Row& r : PlayerRows(t, totals)) {
    std::fprintf(out, "%-12s %10lld %7.2f%%   %6.2f%% to %6.2f%%\n", r.label.c_str(), r.wins,
                 Percent(r.share.share), Percent(r.share.low), Percent(r.share.high));
  }
  std::fprintf(out, "\n%-12s %10s %8s   %s\n", "seat", "wins", "share", "95% interval");
  for (const Row& r : SeatRows(t, totals)) {
    std::fprintf(out, "%-12s %10lld %7.2f%%   %6.2f%% to %6.2f%%\n", r.label.c_str(), r.wins,
                 Percent(r.share.share), Percent(r.share.low), Percent(r.share.high));
  }
  // The edge is printed in percentage points. With 5 seats the fair share is 20.00%, and a
  // first-seat share of 23% prints as +3.00.
  const Share edge = FirstSeatEdge(totals, seats);
  std::fprintf(out,
               "\nfirst seat's edge: %+.2f points over a fair %.2f%% (95%% interval %+.2f to "
               "%+.2f)\n",
               Percent(edge.share), 100.0 / seats, Percent(edge.low), Percent(edge.high));
  const MeanLength length = MeanTurns(totals);
  // Rounds divide turns by the seat count, one turn per seat each round.
  std::fprintf(out, "mean game length: %.2f turns (95%% interval %.2f to %.2f), %.2f rounds\n",
               length.mean, length.low, length.high, length.mean / seats);
  std::fprintf(out, "finished games: %lld of %lld\n", totals.finished, totals.games);
  if (totals.endedByComputer > 0) {
    std::fprintf(out, "games a computer ended, finding no die to keep: %lld\n",
                 totals.endedByComputer);
  }
  // A zero time prints 0 games/s rather than dividing by zero.
  std::fprintf(out, "speed: %.0f games/s (%.2f s on %d worker%s)\n",
               facts.seconds > 0 ? totals.games / facts.seconds : 0.0, facts.seconds, facts.workers,
               facts.workers == 1 ? "" : "s");
  std::fprintf(out, "deepest nesting: %d\n", totals.maxDepth);
}

void PrintCsvRow(std::FILE* out, const char* section, const Row& r, long long games) {
  std::fprintf(out, "%s,%s,%lld,%lld,%.6f,%.6f,%.6f\n", section, r.label.c_str(), r.wins, games,
               r.share.share, r.share.low, r.share.high);
}

void PrintCsv(std::FILE* out, const SimOptions& options, const TournamentTotals& totals) {
  const TournamentOptions& t = options.tournament;
  // No workers or time appear in the csv, so the same seed gives the same bytes.
  std::fprintf(out, "section,label,wins,games,value,low,high\n");
  for (const Row& r : PlayerRows(t, totals)) PrintCsvRow(out, "player", r, totals.finished);
  for (const Row& r : SeatRows(t, totals)) PrintCsvRow(out, "seat", r, totals.finished);
  const Share edge = FirstSeatEdge(totals, static_cast<int>(t.lineUp.size()));
  // The edge row reuses the csv columns: wins is the first seat's count and games is the finished
  // count.
  std::fprintf(out, "first_seat_edge,1,%lld,%lld,%.6f,%.6f,%.6f\n", totals.winsBySeat[0],
               totals.finished, edge.share, edge.low, edge.high);
  const MeanLength length = MeanTurns(totals);
  // The wins column stays empty, and games is all games, the divisor MeanTurns uses.
  std::fprintf(out, "mean_turns,all,,%lld,%.6f,%.6f,%.6f\n", totals.games, length.mean, length.low,
               length.high);
  // Here the value column holds the number of unfinished games, and low and high stay empty.
  std::fprintf(out, "unfinished,all,,%lld,%lld,,\n", totals.games, totals.games - totals.finished);
}

void PrintJsonRows(std::FILE* out, const char* key, const char* labelKey,
                   const std::vector<Row>& rows, bool numericLabel) {
  std::fprintf(out, "  \"%s\": [\n", key);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    // Seat labels are numbers and go out unquoted; player names go out quoted.
    std::fprintf(out, numericLabel ? "    {\"%s\": %s" : "    {\"%s\": \"%s\"", labelKey,
                 r.label.c_str());
    // Every row but the last ends with a comma, since JSON allows no trailing comma.
    std::fprintf(out, ", \"wins\": %lld, \"share\": %.6f, \"low\": %.6f, \"high\": %.6f}%s\n",
                 r.wins, r.share.share, r.share.low, r.share.high, i + 1 < rows.size() ? "," : "");
  }
  // The closing line always carries a comma, because PrintJson writes more members after both
  // arrays.
  std::fprintf(out, "  ],\n");
}

// The counts themselves, which --merge adds up.
void PrintJsonCounts(std::FILE* out, const char* name,
                     const std::array<long long, kSeats>& counts) {
  std::fprintf(out, "    \"%s\": [", name);
  // All kSeats counts are written, with zeros past the line-up, because Counts in Merge.cpp
  // requires exactly kSeats.
  for (int i = 0; i < kSeats; ++i) std::fprintf(out, "%s%lld", i ? ", " : "", counts[i]);
  std::fprintf(out, "],\n");
}

void PrintJsonTotals(std::FILE* out, const TournamentTotals& totals) {
  std::fprintf(out, "  \"totals\": {\n");
  std::fprintf(out,
               "    \"games\": %lld,\n    \"finished\": %lld,\n    \"turns\": %lld,\n"
               "    \"turns_squared\": %lld,\n",
               totals.games, totals.finished, totals.turns, totals.turnsSquared);
  PrintJsonCounts(out, "wins_by_entry", totals.winsByEntry);
  PrintJsonCounts(out, "wins_by_seat", totals.winsBySeat);
  // max_depth is the last member and takes no comma. The object's closing brace does take one, for
  // the members that follow.
  std::fprintf(out,
               "    \"ended_by_computer\": %lld,\n    \"draws\": %lld,\n    \"max_depth\": %d\n"
               "  },\n",
               totals.endedByComputer, totals.draws, totals.maxDepth);
}

void PrintJson(std::FILE* out, const SimOptions& options, const TournamentTotals& totals,
               const RunFacts& facts) {
  const TournamentOptions& t = options.tournament;
  const int seats = static_cast<int>(t.lineUp.size());
  std::fprintf(out, "{\n");
  // These keys and spellings are what ReadSettings and ReadRun read back. seats_rotated is the
  // inverse of fixedSeats, dice is "fast" or "rules", and games must equal totals.games for a
  // merge to accept the file.
  std::fprintf(out,
               "  \"games\": %lld,\n  \"finished\": %lld,\n  \"goal\": %d,\n  \"seed\": %llu,\n"
               "  \"speed\": %d,\n  \"seats_rotated\": %s,\n  \"dice\": \"%s\",\n"
               "  \"first_game\": %lld,\n",
               totals.games, totals.finished, t.goal, static_cast<unsigned long long>(t.seed),
               t.speed, t.fixedSeats ? "false" : "true", t.fastDice ? "fast" : "rules", t.first);
  std::fprintf(out, "  \"line_up\": [");
  for (int i = 0; i < seats; ++i) {
    std::fprintf(out, "%s\"%s\"", i ? ", " : "", SimPlayers()[t.lineUp[i]].name);
  }
  std::fprintf(out, "],\n");
  PrintJsonRows(out, "players", "name", PlayerRows(t, totals), false);
  PrintJsonRows(out, "seats", "seat", SeatRows(t, totals), true);
  const Share edge = FirstSeatEdge(totals, seats);
  std::fprintf(out, "  \"first_seat_edge\": {\"edge\": %.6f, \"low\": %.6f, \"high\": %.6f},\n",
               edge.share, edge.low, edge.high);
  const MeanLength length = MeanTurns(totals);
  std::fprintf(out, "  \"mean_turns\": {\"mean\": %.6f, \"low\": %.6f, \"high\": %.6f},\n",
               length.mean, length.low, length.high);
  std::fprintf(out, "  \"ended_by_computer\": %lld,\n", totals.endedByComputer);
  PrintJsonTotals(out, totals);
  // workers and seconds become RunFacts when merging. games_per_second is not read back.
  std::fprintf(out, "  \"workers\": %d,\n  \"seconds\": %.3f,\n  \"games_per_second\": %.1f\n",
               facts.workers, facts.seconds,
               facts.seconds > 0 ? totals.games / facts.seconds : 0.0);
  std::fprintf(out, "}\n");
}

}  // namespace

MeanLength MeanTurns(const TournamentTotals& totals) {
  // With no games the mean and interval are all zero.
  if (totals.games <= 0) return {};
  const double n = static_cast<double>(totals.games);
  const double mean = totals.turns / n;
  // The variance comes from the running sums: the sum of squares less n times the mean squared,
  // over n − 1. With 4 games, 40 turns and 420 squared turns, the mean is 10 and the variance (420
  // − 400) / 3 ≈ 6.67. A single game gives variance 0.
  const double variance =
      totals.games > 1 ? (totals.turnsSquared - n * mean * mean) / (n - 1) : 0.0;
  // Rounding in that subtraction can dip just below zero, so the variance is clamped before the
  // square root. In the example above the standard error is √(6.67 / 4) ≈ 1.29, and the half-width
  // is kZ95 times that.
  const double half = kZ95 * std::sqrt(std::max(variance, 0.0) / n);
  return {mean, mean - half, mean + half};
}

Share FirstSeatEdge(const TournamentTotals& totals, int seats) {
  // With zero seats the division would fail, so the fair share falls to 0.
  const double fair = seats > 0 ? 1.0 / seats : 0.0;
  const Share first = WilsonShare(totals.winsBySeat[0], totals.finished);
  // The same offset moves the share and both ends, so the interval keeps its width.
  return {first.share - fair, first.low - fair, first.high - fair};
}

void PrintReport(std::FILE* out, const SimOptions& options, const TournamentTotals& totals,
                 const RunFacts& facts) {
  // Only the table and json receive the facts; csv never sees them.
  switch (options.format) {
    case SimFormat::Table:
      PrintTable(out, options, totals, facts);
      break;
    case SimFormat::Csv:
      PrintCsv(out, options, totals);
      break;
    case SimFormat::Json:
      PrintJson(out, options, totals, facts);
      break;
  }
}

void PrintTurnValues(std::FILE* out, const SimOptions& options) {
  struct Value {
    const char* name;
    double entered, fresh;  // points; fresh: a seat without banked points
  };
  std::vector<Value> values;
  const TurnSolver& solver = TurnSolver::Get();
  // Index 0 is a seat without banked points and index 1 a seat with them, matching the fresh and
  // entered columns divided below.
  const double best[2] = {solver.RollValue(0, 6, false), solver.RollValue(0, 6, true)};
  for (const SimPlayer& player : SimPlayers()) {
    // A player whose turnValue is null, such as Expert, gets no row.
    if (player.turnValue)
      values.push_back({player.name, player.turnValue(true), player.turnValue(false)});
  }
  switch (options.format) {
    case SimFormat::Table: {
      std::fprintf(
          out,
          "Exact expected points banked in one turn from its start, nobody gone out,\n"
          "worked out over every roll (not sampled), and the share of the best play's.\n"
          "entered: the seat has banked points; not entered: the turn must reach 500.\n\n");
      std::fprintf(out, "%-12s %10s %8s   %12s %8s\n", "player", "entered", "share", "not entered",
                   "share");
      for (const Value& v : values) {
        // Each share divides by the best play's value of the same kind: entered by entered, and
        // fresh by fresh.
        std::fprintf(out, "%-12s %10.2f %7.1f%%   %12.2f %7.1f%%\n", v.name, v.entered,
                     Percent(v.entered / best[1]), v.fresh, Percent(v.fresh / best[0]));
      }
      std::fprintf(out, "\nthe best play banks from a turn score of");
      for (int n = 1; n <= 5; ++n) {
        // Bank thresholds are printed only for a seat that has entered.
        std::fprintf(out, "%s %d", n == 1 ? "" : ",", solver.BankThreshold(n, true));
      }
      std::fprintf(out, " with 1 to 5 dice left (entered)\n");
      break;
    }
    case SimFormat::Csv:
      std::fprintf(out, "player,entered,entered_share,not_entered,not_entered_share\n");
      for (const Value& v : values) {
        std::fprintf(out, "%s,%.6f,%.6f,%.6f,%.6f\n", v.name, v.entered, v.entered / best[1],
                     v.fresh, v.fresh / best[0]);
      }
      break;
    case SimFormat::Json:
      std::fprintf(out, "{\n  \"turn_values\": [\n");
      for (std::size_t i = 0; i < values.size(); ++i) {
        const Value& v = values[i];
        std::fprintf(out,
                     "    {\"name\": \"%s\", \"entered\": %.6f, \"entered_share\": %.6f, "
                     "\"not_entered\": %.6f, \"not_entered_share\": %.6f}%s\n",
                     v.name, v.entered, v.entered / best[1], v.fresh, v.fresh / best[0],
                     i + 1 < values.size() ? "," : "");
      }
      std::fprintf(out, "  ]\n}\n");
      break;
  }
}
