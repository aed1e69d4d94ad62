// The time Expert and the Optimal player take to choose a move, where it costs most: the first
// move of a turn, when the turn is worked out for the scores at the table (later moves of the same
// turn find it ready). Each iteration weighs a table not seen before, and reports the moves per
// second and the mean time of one; the report's "max ms" is the slowest of them.
// BM_ExpertMoveAhead is the first move of the last round as the game plays it: the turn is worked
// out ahead from the moment the seat before went out, and the move comes the least time the game
// leaves at Fast speed later: the 100 ms pause at the top of the computer's turn and the 50 ms
// tumble of six dice. Its time is the move's alone.
//   build/bench/expert_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "computer/Expert.h"
#include "computer/LastRound.h"
#include "computer/TurnAdvice.h"

namespace {

// The first use of the two-seat tables (first in the file, so that nothing has used them yet):
// they are compiled into the program, and copied once into the tables Expert reads.
void BM_TwoSeatTablesFirstUse(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TwoSeatTable::Of(10000)->Win(0, 0));
}
BENCHMARK(BM_TwoSeatTablesFirstUse)->Iterations(1)->Unit(benchmark::kMicrosecond);

// A banked score below the goal: 0, or 500 up in steps of 50.
std::int32_t Banked(std::mt19937& random, std::int32_t goal) {
  const int steps = (goal - 500) / 50;
  const int pick = static_cast<int>(random() % (steps + 1));
  return pick == 0 ? 0 : 450 + 50 * pick;
}

// Moves of a seat at a table of `seats`, its first roll 1, 2, 3, 4, 6, 6 (keep the 1, then bank
// or roll): `out` false before the last round, true in it (the seat after the one that went out).
void Move(benchmark::State& state, int seats, bool out, bool expert, bool ahead = false) {
  std::mt19937 random(static_cast<unsigned>(seats * 2 + out));
  const std::int32_t goal = 10000;
  double slowest = 0;
  for (auto _ : state) {
    TableScores table;
    table.goal = goal;
    for (int s = 0; s < seats; ++s) table.scores.push_back(Banked(random, goal));
    if (out) {
      table.out = 0;
      table.scores[0] = goal + 50 * static_cast<int>(random() % 20);
      table.seat = 1;
    }
    if (ahead) {
      PrepareLastTurn(table);
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    const auto start = std::chrono::steady_clock::now();
    TurnPosition p = PositionAfterRoll({1, 2, 3, 4, 6, 6}, 0, table.scores[table.seat] >= 500);
    p.aim = expert ? ExpertAim(table) : OptimalAim(table);
    const std::vector<TurnChoice> choices = ChoicesAt(p);
    benchmark::DoNotOptimize(choices.front().value);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    slowest = std::max(slowest, ms);
    if (ahead) state.SetIterationTime(ms / 1000);
  }
  if (ahead) return void(state.counters["max ms"] = slowest);
  state.counters["moves/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["max ms"] = slowest;
}

void BM_ExpertMove(benchmark::State& state) {
  Move(state, static_cast<int>(state.range(0)), state.range(1) != 0, true);
}
void BM_ExpertMoveAhead(benchmark::State& state) {
  Move(state, static_cast<int>(state.range(0)), true, true, true);
}
void BM_OptimalMove(benchmark::State& state) {
  Move(state, static_cast<int>(state.range(0)), state.range(1) != 0, false);
}
// Seats, and 1 in the last round.
BENCHMARK(BM_ExpertMove)
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({6, 0})
    ->Args({8, 0})
    ->Args({2, 1})
    ->Args({3, 1})
    ->Args({4, 1})
    ->Args({6, 1})
    ->Args({8, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertMoveAhead)
    ->Arg(4)
    ->Arg(6)
    ->Arg(8)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OptimalMove)->Args({2, 0})->Args({4, 1})->Args({8, 1})->Unit(benchmark::kMillisecond);

}  // namespace
