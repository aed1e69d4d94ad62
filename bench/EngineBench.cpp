// The cost of the rules against the cost of the dice they draw. A roll of six dice without the
// animation (a computer at speed 2) draws 3 x 750 + 3 x 300 = 3150 random numbers.
#include <benchmark/benchmark.h>

#include "engine/GameState.h"
#include "engine/NewGame.h"
#include "engine/Random.h"
#include "engine/Rules.h"
#include "engine/Scoring.h"
#include "engine/Seams.h"
#include "engine/Settings.h"

namespace {

constexpr int kDrawsPerRoll = 3 * 750 + 3 * 300;

// A host with no time and a seeded generator: only the rules and the draws are measured.
class BenchHost final : public Host {
 public:
  void Pause(int) override {}
  void Yield() override {}
  void Post(std::function<void()>) override {}
  double Random() override {
    ++draws;
    return random.NextDouble();
  }
  bool PlayWave(const std::string&) override { return true; }
  void Beep() override {}
  void EndProgram() override {}
  RandomSource random{12345};
  long draws = 0;
};

BenchHost host;

void SetUpComputerGame() {
  ResetGameState();
  ResetSettings();
  Settings.ComputerSpeed = 2;
  BindHost(&host);
  NewGameSetup setup;
  for (auto& seat : setup.Seats) seat.Computer = true;
  setup.Count = 2;
  SetUpNewGame(setup);
}

void BM_DrawsOfOneRoll(benchmark::State& state) {
  RandomSource random{12345};
  for (auto _ : state) {
    double sum = 0;
    for (int k = 0; k < kDrawsPerRoll; ++k) sum += random.NextDouble();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_DrawsOfOneRoll);

void BM_DrawsThroughTheHost(benchmark::State& state) {
  Host& h = host;
  for (auto _ : state) {
    double sum = 0;
    for (int k = 0; k < kDrawsPerRoll; ++k) sum += h.Random();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_DrawsThroughTheHost);

void BM_RollOfSixWithTagging(benchmark::State& state) {
  SetUpComputerGame();
  for (auto _ : state) {
    GameState.HeldFilled = {};
    GameState.TurnScore = 0;
    AnimateRoll(6);
    TagDice(6);
    benchmark::DoNotOptimize(GameState.DieTag);
  }
  BindHost(nullptr);
}
BENCHMARK(BM_RollOfSixWithTagging);

void BM_TagDiceAlone(benchmark::State& state) {
  GameState.DieValue = {1, 1, 5, 5, 6, 6};
  for (auto _ : state) {
    TagDice(6);
    benchmark::DoNotOptimize(GameState.DieTag);
  }
}
BENCHMARK(BM_TagDiceAlone);

// A whole turn as a computer at speed 2 plays it, on the same dice every time (the generator is
// seeded afresh): roll, take a scorer, take every die when all must be taken, stop at the first
// chance to bank or at a Farkle, and pass.
constexpr std::uint64_t kTurnSeed = 37;  // a turn of three rolls: two hot dice, then a bank

int PlayScriptedTurn() {
  host.random.Seed(kTurnSeed);
  GameState.CurrentPlayer = 0;
  GameState.PlayerScore[0] = 1000;
  int rolls = 0;
  for (; rolls < 20 && GameState.CurrentPlayer == 0;) {
    cmdRoll_Click();
    ++rolls;
    if (GameState.Actions == "p") break;
    for (int i = 0; i < kDice; ++i) {
      if (GameState.DieInPlay[i] && GameState.DieTag[i] != "0") {
        Picture1_Click(i);
        break;
      }
    }
    while (GameState.Actions == "s") {
      for (int i = 0; i < kDice; ++i) {
        if (GameState.DieInPlay[i] && GameState.DieTag[i] != "0") Picture1_Click(i);
      }
    }
    if (GameState.Actions == "rp" || GameState.Actions == "rsp") break;
  }
  cmdPassDice_Click();
  return rolls;
}

long DrawsOfTheScriptedTurn() {
  SetUpComputerGame();
  host.draws = 0;
  PlayScriptedTurn();
  BindHost(nullptr);
  return host.draws;
}

void BM_WholeScriptedTurn(benchmark::State& state) {
  SetUpComputerGame();
  int rolls = 0;
  for (auto _ : state) rolls = PlayScriptedTurn();
  state.counters["rolls"] = rolls;
  state.counters["draws"] = static_cast<double>(DrawsOfTheScriptedTurn());
  BindHost(nullptr);
}
BENCHMARK(BM_WholeScriptedTurn);

void BM_DrawsOfTheScriptedTurn(benchmark::State& state) {
  const long draws = DrawsOfTheScriptedTurn();
  RandomSource random{kTurnSeed};
  for (auto _ : state) {
    random.Seed(kTurnSeed);
    double sum = 0;
    for (long k = 0; k < draws; ++k) sum += random.NextDouble();
    benchmark::DoNotOptimize(sum);
  }
  state.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK(BM_DrawsOfTheScriptedTurn);

}  // namespace
