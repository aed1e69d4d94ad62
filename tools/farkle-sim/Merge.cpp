/*
 * Reads results files written by PrintJson back into the options, totals and run facts they were
 * printed from, then checks that the runs fit together and adds them up. ReadRun parses one file
 * through ParseJson and the Read helpers below. Those helpers insist on every field, on whole
 * non-negative counts and on exactly kSeats per-seat counts. MergeResults first requires every run
 * to share the settings of the first file. It then sorts the runs by first game and walks them in
 * order, so the merged range grows only by exact continuation.
 */
#include "tools/farkle-sim/Merge.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tools/farkle-sim/Json.h"

namespace {

// One run as its file tells it.
struct Run {
  std::string file;
  TournamentOptions options;
  TournamentTotals totals;
  RunFacts facts;
};

// Results files are small; anything much larger is no result of farkle-sim.
constexpr std::streamoff kLargestFile = 1 << 20;

bool ReadFile(const std::string& path, std::string& text, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read it";
    return false;
  }
  std::ostringstream out;
  char buffer[4096];
  // The last read may fail yet still fill part of the buffer. The gcount test writes that tail
  // before the loop ends.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    out.write(buffer, in.gcount());
    if (out.tellp() > kLargestFile) {
      error = "it is larger than any result of farkle-sim";
      return false;
    }
  }
  text = out.str();
  return true;
}

bool Whole(const JsonValue& object, const char* name, long long& value) {
  const JsonValue* v = object.Get(name);
  // Negative counts are refused, as are fractions and exponents.
  return v && v->Whole(value) && value >= 0;
}

bool Counts(const JsonValue& object, const char* name, std::array<long long, kSeats>& counts) {
  const JsonValue* v = object.Get(name);
  // PrintJsonCounts always writes kSeats entries, whatever the line-up's length, so any other
  // count is refused.
  if (!v || v->kind != JsonValue::Kind::Array || v->items.size() != kSeats) return false;
  for (int i = 0; i < kSeats; ++i) {
    if (!v->items[i].Whole(counts[i]) || counts[i] < 0) return false;
  }
  return true;
}

bool ReadTotals(const JsonValue& t, TournamentTotals& totals) {
  long long maxDepth = 0;
  const bool ok = Whole(t, "games", totals.games) && Whole(t, "finished", totals.finished) &&
                  Whole(t, "turns", totals.turns) &&
                  Whole(t, "turns_squared", totals.turnsSquared) &&
                  Counts(t, "wins_by_entry", totals.winsByEntry) &&
                  Counts(t, "wins_by_seat", totals.winsBySeat) &&
                  Whole(t, "ended_by_computer", totals.endedByComputer) &&
                  Whole(t, "draws", totals.draws) && Whole(t, "max_depth", maxDepth);
  // The narrowing runs even when a read failed. The caller then discards the totals.
  totals.maxDepth = static_cast<int>(maxDepth);
  return ok;
}

bool ReadLineUp(const JsonValue& run, std::vector<int>& lineUp) {
  const JsonValue* names = run.Get("line_up");
  if (!names || names->kind != JsonValue::Kind::Array) return false;
  lineUp.clear();
  for (const JsonValue& name : names->items) {
    const int player = FindSimPlayer(name.text);
    // Names match as --styles matches them, in any case. A non-string item is refused by its kind.
    if (name.kind != JsonValue::Kind::String || player < 0) return false;
    lineUp.push_back(player);
  }
  return lineUp.size() >= 2 && lineUp.size() <= static_cast<std::size_t>(kSeats);
}

bool ReadSeed(const JsonValue* seed, std::uint64_t& value) {
  if (!seed || seed->kind != JsonValue::Kind::Number) return false;
  const char* end = seed->text.data() + seed->text.size();
  // The seed is read from its text as written, as an unsigned 64-bit number. A double would lose
  // digits above 2^53.
  const auto [stop, failed] = std::from_chars(seed->text.data(), end, value);
  return failed == std::errc() && stop == end;
}

bool ReadSettings(const JsonValue& run, TournamentOptions& o) {
  long long goal = 0, speed = 0;
  const JsonValue* rotated = run.Get("seats_rotated");
  const JsonValue* dice = run.Get("dice");
  if (!Whole(run, "games", o.games) || !Whole(run, "first_game", o.first) ||
      !Whole(run, "goal", goal) || !Whole(run, "speed", speed) ||
      !ReadSeed(run.Get("seed"), o.seed) || !rotated || rotated->kind != JsonValue::Kind::Bool ||
      !dice || !ReadLineUp(run, o.lineUp))
    return false;
  o.goal = static_cast<std::int16_t>(goal);
  o.speed = static_cast<std::uint8_t>(speed);
  // The file says whether seats rotated, and the options keep the opposite sense.
  o.fixedSeats = !rotated->flag;
  // Any dice text but "fast" counts as the game's own dice. PrintJson writes "fast" or "rules".
  o.fastDice = dice->text == "fast";
  return true;
}

bool ReadRun(const std::string& file, Run& run, std::string& error) {
  std::string text, why;
  JsonValue json;
  run.file = file;
  if (!ReadFile(file, text, why) || !ParseJson(text, json, why)) {
    error = file + ": " + why;
    return false;
  }
  const JsonValue* totals = json.Get("totals");
  double seconds = 0;
  long long workers = 0;
  // The file is refused if the count in totals differs from the top-level games count, which came
  // from the same run.
  if (!ReadSettings(json, run.options) || !totals || !ReadTotals(*totals, run.totals) ||
      !Whole(json, "workers", workers) || run.totals.games != run.options.games) {
    error = file + ": not a result of farkle-sim --format json";
    return false;
  }
  // The wall time is optional and read leniently. Without it the run counts as taking no time.
  if (const JsonValue* s = json.Get("seconds")) seconds = std::atof(s->text.c_str());
  run.facts = {static_cast<int>(workers), seconds};
  return true;
}

bool SameSettings(const TournamentOptions& a, const TournamentOptions& b) {
  return a.goal == b.goal && a.seed == b.seed && a.speed == b.speed && a.lineUp == b.lineUp &&
         a.fixedSeats == b.fixedSeats && a.fastDice == b.fastDice;
}

std::string Range(long long first, long long end) {
  return std::to_string(first) + " to " + std::to_string(end - 1);
}

}  // namespace

bool MergeResults(const std::vector<std::string>& files, TournamentOptions& options,
                  TournamentTotals& totals, RunFacts& facts, std::string& error) {
  std::vector<Run> runs(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!ReadRun(files[i], runs[i], error)) return false;
    // Each file is compared with the first, so a mismatch is always named against files[0].
    if (!SameSettings(runs[i].options, runs[0].options)) {
      error = files[i] + ": another line-up, goal, seed or setting than " + files[0];
      return false;
    }
  }
  // Sorting by first game lets the files be given in any order.
  std::sort(runs.begin(), runs.end(),
            [](const Run& a, const Run& b) { return a.options.first < b.options.first; });
  options = runs[0].options;
  options.games = 0;
  totals = TournamentTotals{};
  facts = RunFacts{0, 0};
  for (const Run& run : runs) {
    // end is the game after the last one merged so far. The first run always matches, because
    // options.first starts at its own first game and games at 0.
    const long long end = options.first + options.games;
    // Example: runs starting at 0 with 1000 games and at 1000 with 500 games merge into games 0 to
    // 1499. A second run starting at 800 reports games 800 to 999 as in another file. One starting
    // at 1200 reports games 1000 to 1199 as in none.
    if (run.options.first != end) {
      error = run.options.first < end
                  ? run.file + ": its games " + Range(run.options.first, end) +
                        " are in another file too"
                  : "the games " + Range(end, run.options.first) + " are in none of the files";
      return false;
    }
    options.games += run.options.games;
    totals.Add(run.totals);
    facts.workers += run.facts.workers;
    // Workers add up across runs, but the time is the longest single run's. The report's games per
    // second therefore divides all the games by that longest time.
    facts.seconds = std::max(facts.seconds, run.facts.seconds);
  }
  return true;
}
