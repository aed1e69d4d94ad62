// Playing a tournament on several cores. The rules keep process-wide records (GameState,
// Settings, the bound host), so each worker is a process of its own: it takes the games in small
// chunks from a counter the workers share, and sends its progress and its totals back through a
// pipe; the parent adds them up.
// Since every game is seeded from the run's seed and its own index, the totals do not depend on
// how the games are shared out.
#pragma once

#include <functional>
#include <string>

#include "tools/farkle-sim/Tournament.h"

// Plays options.games games on `workers` processes (one: in this process). progress(done) is
// called in this process now and then with the number of games finished so far. False, with the
// reason, when a worker could not be started or did not report back.
bool RunOnWorkers(const TournamentOptions& options, int workers,
                  const std::function<void(long long done)>& progress, TournamentTotals& totals,
                  std::string& error);

// A progress bar on standard error with games per second and time left; silent unless standard
// error is a terminal.
class ProgressBar {
 public:
  explicit ProgressBar(long long total);
  ~ProgressBar();  // clears the bar
  void Update(long long done);

 private:
  long long total_;
  bool shown_;
  double start_;
  double lastDrawn_ = -1;
};
