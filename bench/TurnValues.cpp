// turn_values_check: the exact expected points of a turn for each player (the best play and the
// five styles, worked out by the solver) beside a Monte-Carlo run of whole turns played by the
// real drivers through the real rules, with its 95% margin. Also times the solver's first use.
//   turn_values_check [--turns N] [--seed S] [--player NAME] [--seat entered|new]
// (default: 400000 turns for each player, both seats, seed 1)
// Exits 0 when every exact value lies within the margin of its run. Run in an optimised build
// (`make bench`); at 400,000 turns a player it takes a few minutes.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <string>

#include "computer/BotStyle.h"
#include "computer/Computer.h"
#include "computer/StyleValues.h"
#include "computer/TurnSolver.h"
#include "engine/GameState.h"
#include "engine/Nesting.h"
#include "engine/NewGame.h"
#include "engine/Random.h"
#include "engine/Seams.h"
#include "engine/Settings.h"

namespace {

// Time stands still; no computer turn follows (seat 1 is a person).
class TurnHost final : public Host {
 public:
  explicit TurnHost(std::uint64_t seed) : random_(seed) {}
  void Pause(int) override {}
  void Yield() override {}
  void Post(std::function<void()>) override {}
  double Random() override { return random_.NextDouble(); }
  DiceDraws Dice() override { return {&random_, false}; }  // the same numbers, drawn directly
  bool PlayWave(const std::string&) override { return false; }
  void Beep() override {}
  void EndProgram() override { ended = true; }
  bool ended = false;

 private:
  RandomSource random_;
};

constexpr int kBestPlay = 0;  // the best play, beside the five style codes

struct Run {
  double mean = 0;
  double margin = 0;  // half the 95% interval of the mean
};

// Plays `turns` fresh turns of seat 0 (banked points as given, nobody gone out) and returns the
// mean points banked per turn.
Run Simulate(int player, std::int32_t banked, long turns, TurnHost& host) {
  NewGameSetup setup;
  setup.Count = 2;
  setup.Goal = 10000;
  setup.Seats[0] = {"computer", true,
                    static_cast<std::uint8_t>(player == kBestPlay ? kOptimalPlayer : player)};
  setup.Seats[1] = {"person", false, 1};
  double sum = 0, squares = 0;
  for (long i = 0; i < turns && !host.ended; ++i) {
    SetUpNewGame(setup);
    GameState.PlayerScore[0] = banked;
    if (player == kBestPlay) {
      Bot_Optimal();
    } else {
      StartBotTurn();
    }
    if (GameState.CurrentPlayer != 1) {
      std::fprintf(stderr, "a turn did not end with a pass\n");
      std::exit(2);
    }
    const double points = GameState.PlayerScore[0] - banked;
    sum += points;
    squares += points * points;
  }
  Run run;
  run.mean = sum / turns;
  const double variance = (squares - sum * sum / turns) / (turns - 1);
  run.margin = 1.96 * std::sqrt(variance / turns);
  return run;
}

const char* Name(int player) { return player == kBestPlay ? "Optimal" : StyleName(player); }

}  // namespace

int main(int argc, char** argv) {
  long turns = 400000;
  std::uint64_t seed = 1;
  std::string onlyPlayer, onlySeat;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--turns")) turns = std::strtol(argv[i + 1], nullptr, 10);
    if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(argv[i + 1], nullptr, 10);
    if (!std::strcmp(argv[i], "--player")) onlyPlayer = argv[i + 1];
    if (!std::strcmp(argv[i], "--seat")) onlySeat = argv[i + 1];
  }
  if (turns < 2 || (argc % 2) == 0) {
    std::fprintf(stderr, "usage: %s [--turns N] [--seed S] [--player NAME] [--seat entered|new]\n",
                 argv[0]);
    return 2;
  }

  const auto start = std::chrono::steady_clock::now();
  const TurnSolver& solver = TurnSolver::Get();
  const double solveMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("solver tables built on first use in %.1f ms\n", solveMs);

  TurnHost host(seed);
  BindHost(&host);
  BindTable(nullptr);
  ResetGameState();
  ResetSettings();
  Settings.ComputerSpeed = 2;
  Settings.SoundOff = true;
  ResetNesting();
  InstallComputerPlayers();

  bool allAgree = true;
  for (const bool entered : {true, false}) {
    if (!onlySeat.empty() && onlySeat != (entered ? "entered" : "new")) continue;
    std::printf("\n%s: %ld turns per player, seed %llu\n",
                entered ? "seat with 1,000 banked" : "seat without banked points", turns,
                static_cast<unsigned long long>(seed));
    std::printf("%-9s %9s %10s %8s %7s  %s\n", "player", "exact", "simulated", "95%+-", "z",
                "agrees");
    for (int player = kBestPlay; player <= kStyleCount; ++player) {
      if (!onlyPlayer.empty() && onlyPlayer != Name(player)) continue;
      const double exact =
          player == kBestPlay ? solver.RollValue(0, 6, entered) : StyleTurnValue(player, entered);
      const auto t0 = std::chrono::steady_clock::now();
      const Run run = Simulate(player, entered ? 1000 : 0, turns, host);
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      const bool agrees = std::fabs(run.mean - exact) <= run.margin;
      allAgree = allAgree && agrees;
      std::printf("%-9s %9.2f %10.2f %8.2f %7.2f  %s   (%.1f s)\n", Name(player), exact, run.mean,
                  run.margin, (run.mean - exact) / (run.margin / 1.96), agrees ? "yes" : "NO",
                  seconds);
      std::fflush(stdout);
    }
  }
  BindHost(nullptr);
  return allAgree ? 0 : 1;
}
