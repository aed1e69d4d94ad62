/*
 * Runs farkle-sim tournaments of computer games to 10000 points, one per benchmark iteration, and
 * turns the totals into rates.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "tools/farkle-sim/Tournament.h"

namespace {

// Whole games, seat order rotated as in farkle-sim; reports games and turns per second.
void BM_AllComputerGames(benchmark::State& state) {
  TournamentOptions options;
  options.games = static_cast<int>(state.range(0));
  options.goal = 10000;
  std::uint64_t seed = 1;
  long turns = 0;
  int depth = 0;
  for (auto _ : state) {
    // A fresh seed each iteration, starting at 1, so each run plays different games.
    options.seed = seed++;
    const TournamentTotals result = RunTournament(options);
    turns += result.turns;
    depth = std::max(depth, result.maxDepth);
    benchmark::DoNotOptimize(result.winsByEntry);
  }
  // kIsRate divides by the elapsed time: with Arg(100) and 5 iterations, 500 games over the run.
  state.counters["games/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * options.games, benchmark::Counter::kIsRate);
  state.counters["turns/s"] =
      benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
  state.counters["max depth"] = depth;
}
BENCHMARK(BM_AllComputerGames)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
