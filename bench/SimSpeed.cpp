// farkle-sim's speed on one thread beside the floor its dice set: the cost of the game's mandated
// draws alone (300 numbers for every GetDie2 face, 750 for every RandomDie face), drawn from an
// inlined generator and turned into faces, with nothing else done. Both are measured in the same
// run, interleaved, and the medians printed.
//   sim-speed [games] [rounds] [goal] [seed]
// It also plays the games once more drawing every number through the host's Random() and counts
// them, which gives the draws per game and shows that the direct draws changed no result.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/Random.h"
#include "tools/farkle-sim/Tournament.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Nanoseconds per draw of Int(r * 6) + 1 from an inlined generator, every face used.
double FloorNsPerDraw(long long draws, std::uint64_t seed) {
  RandomSource generator(seed);
  const auto start = std::chrono::steady_clock::now();
  long long sum = 0;
  for (long long i = 0; i < draws; ++i) sum += static_cast<int>(generator.NextDouble() * 6) + 1;
  const double ns = Seconds(start) * 1e9 / draws;
  if (sum == 42) std::puts("");  // keeps the faces alive
  return ns;
}

// Nanoseconds per step of the generator alone, no face made: the floor beneath the floor, since a
// generator that keeps the last of 750 draws needs the face of the last one only.
double AdvanceNsPerDraw(long long draws, std::uint64_t seed) {
  RandomSource generator(seed);
  const auto start = std::chrono::steady_clock::now();
  std::uint64_t mix = 0;
  for (long long i = 0; i < draws; ++i) mix ^= generator.Next();
  const double ns = Seconds(start) * 1e9 / draws;
  if (mix == 42) std::puts("");
  return ns;
}

bool Same(const TournamentTotals& a, const TournamentTotals& b) {
  return a.games == b.games && a.finished == b.finished && a.turns == b.turns &&
         a.turnsSquared == b.turnsSquared && a.winsByEntry == b.winsByEntry &&
         a.winsBySeat == b.winsBySeat;
}

}  // namespace

int main(int argc, char** argv) {
  TournamentOptions options;
  options.games = argc > 1 ? std::atoll(argv[1]) : 400;
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  options.goal = static_cast<std::int16_t>(argc > 3 ? std::atoi(argv[3]) : 10000);
  options.seed = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1;

  TournamentOptions counting = options;
  counting.countDraws = true;
  const TournamentTotals counted = RunTournament(counting);
  const double drawsPerGame = double(counted.draws) / counted.games;

  std::vector<double> floorNs, advanceNs, simRate;
  TournamentTotals played;
  for (int r = 0; r < rounds; ++r) {
    floorNs.push_back(FloorNsPerDraw(counted.draws, options.seed + r));
    advanceNs.push_back(AdvanceNsPerDraw(counted.draws, options.seed + r));
    const auto start = std::chrono::steady_clock::now();
    played = RunTournament(options);
    simRate.push_back(options.games / Seconds(start));
  }
  const double ns = Median(floorNs);
  const double floorRate = 1e9 / (drawsPerGame * ns);
  const double rate = Median(simRate);
  std::printf("%lld games of the five styles to %d, seed %llu, %d rounds (medians)\n",
              options.games, options.goal, static_cast<unsigned long long>(options.seed), rounds);
  std::printf("draws per game: %.0f (%.1f turns per game)\n", drawsPerGame,
              double(counted.turns) / counted.games);
  std::printf("floor: %.3f ns per mandated draw with an inlined generator = %.0f games/s\n", ns,
              floorRate);
  const double advanceRate = 1e9 / (drawsPerGame * Median(advanceNs));
  std::printf("(the generator's steps alone, no faces made: %.3f ns = %.0f games/s)\n",
              Median(advanceNs), advanceRate);
  std::printf(
      "farkle-sim, one thread: %.0f games/s = %.1f%% of the floor (%.1f%% of the steps "
      "alone)\n",
      rate, 100 * rate / floorRate, 100 * rate / advanceRate);
  std::printf("results drawing directly and through Random(): %s\n",
              Same(played, counted) ? "identical" : "DIFFERENT");
  return Same(played, counted) ? 0 : 1;
}
