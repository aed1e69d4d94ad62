// farkle-sim: a strategy lab. Plays all-computer games through the game's own rules, without
// windows or pauses, on every core, and reports each player's win share with its interval, the
// share of each seat position and the mean length of a game. `farkle-sim --help` tells the rest.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/farkle-sim/Advise.h"
#include "tools/farkle-sim/Merge.h"
#include "tools/farkle-sim/Report.h"
#include "tools/farkle-sim/SimOptions.h"
#include "tools/farkle-sim/Workers.h"

namespace {

// --advise: a position that cannot occur is a bad command line.
int AdviseOnly(const SimOptions& options) {
  Advice advice;
  std::string error;
  if (!Advise(options, advice, error)) {
    std::fprintf(stderr, "farkle-sim: %s\n", error.c_str());
    return 2;
  }
  PrintAdvice(stdout, options.format, advice);
  return 0;
}

int MergeOnly(SimOptions options) {
  TournamentTotals totals;
  RunFacts facts;
  std::string error;
  if (!MergeResults(options.merge, options.tournament, totals, facts, error)) {
    std::fprintf(stderr, "farkle-sim: --merge: %s\n", error.c_str());
    return 1;
  }
  PrintReport(stdout, options, totals, facts);
  return totals.finished == totals.games ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  SimOptions options;
  options.threads = DefaultThreads();
  std::string error;
  if (!ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "farkle-sim: %s (see farkle-sim --help)\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(SimUsage().c_str(), stdout);
    return 0;
  }
  if (options.turnValues) {
    PrintTurnValues(stdout, options);
    return 0;
  }
  if (options.advise) return AdviseOnly(options);
  if (!options.merge.empty()) return MergeOnly(options);

  const auto start = std::chrono::steady_clock::now();
  TournamentTotals totals;
  bool ran = false;
  {
    ProgressBar bar(options.tournament.games);
    ran = RunOnWorkers(
        options.tournament, options.threads, [&bar](long long done) { bar.Update(done); }, totals,
        error);
  }
  if (!ran) {
    std::fprintf(stderr, "farkle-sim: %s\n", error.c_str());
    return 1;
  }
  RunFacts facts;
  facts.workers = static_cast<int>(std::min<long long>(options.threads, options.tournament.games));
  facts.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  PrintReport(stdout, options, totals, facts);
  return totals.finished == totals.games ? 0 : 1;
}
