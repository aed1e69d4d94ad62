// The statistics window on a record of 10,000 real computer games (farkle-sample-record's, made
// once in FOLDER and reused): the time from asking for the window to its first picture, the time to
// choose another game and redraw its story, and the coach's weighing of a whole game (every seat of
// it, as if each were a person's). Prints the wall time beside the time this thread had a core:
// the machine may be busy with other work.
//
//   build/bench/statistics-bench [FOLDER] [GAMES]
//
// Run it from `make bench` (an optimised build), under a display or with QT_QPA_PLATFORM=offscreen.
// The budgets: the window in 150 ms, another game in 16 ms, a whole game's coach in 50 ms.
#include <time.h>

#include <QApplication>
#include <QTabWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "record/GameRecorder.h"
#include "record/RecordReader.h"
#include "stats/Coach.h"
#include "tools/sample-record/SampleRecord.h"
#include "windows/Look.h"
#include "windows/StatisticsPages.h"
#include "windows/frmStatistics.h"

namespace {

using Clock = std::chrono::steady_clock;

double ThreadMs() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Wall and processor time of each run of a piece of work.
struct Timings {
  std::vector<double> wall, cpu;
  template <typename Work>
  void Time(const Work& work) {
    const double cpu0 = ThreadMs();
    const auto wall0 = Clock::now();
    work();
    wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - wall0).count());
    cpu.push_back(ThreadMs() - cpu0);
  }
};

double At(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::size_t(p * double(v.size() - 1))];
}

void Report(const char* what, const Timings& t, double budget) {
  std::printf("  %-44s median %7.2f ms (processor %6.2f), p95 %7.2f, max %7.2f; budget %.0f ms\n",
              what, At(t.wall, 0.5), At(t.cpu, 0.5), At(t.wall, 0.95), At(t.wall, 1.0), budget);
}

long GamesIn(const std::string& path) {
  if (!std::filesystem::exists(path)) return 0;
  RecordReader reader(path);
  return reader.Ok() ? long(reader.Games().size()) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Look::InstallFontSubstitutions();
  const std::string folder = argc > 1 ? argv[1] : "statistics-bench";
  const long games = argc > 2 ? std::atol(argv[2]) : 10000;
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/games.sqlite";
  if (GamesIn(path) != games) {
    const auto start = Clock::now();
    const SampleRecord written = WriteSampleRecord(path, games, 20240501);
    std::printf("made %ld games of %ld turns in %.0f s\n", written.games, written.turns,
                std::chrono::duration<double>(Clock::now() - start).count());
  }
  {
    GameRecorder upToDate(path);  // brings an older record up to date first
    upToDate.Flush();
  }
  std::printf("statistics-bench: %ld games in %s (%.1f MB)\n", GamesIn(path), path.c_str(),
              double(std::filesystem::file_size(path)) / 1e6);

  // The window, from nothing to its first picture.
  Timings open;
  for (int run = 0; run < 7; ++run) {
    open.Time([&] {
      frmStatistics window({QString::fromStdString(path), {}});
      window.show();
      QCoreApplication::processEvents();
      window.repaint();
    });
    QCoreApplication::processEvents();
  }

  // Another game chosen on the story's page, and the page drawn again.
  frmStatistics window({QString::fromStdString(path), {}});
  window.show();
  window.Tabs()->setCurrentWidget(window.Story());
  QCoreApplication::processEvents();
  Timings choose;
  for (int i = 1; i <= 300; ++i) {
    choose.Time([&] {
      window.ChooseGame(i);
      window.Story()->repaint();
    });
  }

  // The coach: every seat of a game weighed, on 1,000 games as read from the record.
  RecordReader reader(path);
  Timings coach;
  long choices = 0;
  int weighed = 0;
  for (const GameSummary& summary : reader.Games(1000)) {
    const std::optional<RecordedGame> game = reader.Game(summary.id);
    if (!game) continue;
    coach.Time([&] {
      for (int seat = 0; seat < int(game->seats.size()); ++seat) {
        const CoachReport report = CoachSeat(*game, seat);
        choices += long(report.moments.size());
      }
    });
    ++weighed;
  }

  Report("the window opened and drawn", open, 150);
  Report("another game chosen and its story drawn", choose, 16);
  Report("a whole game's coach (every seat)", coach, 50);
  std::printf("  (%d games weighed, %.1f choices a game)\n", weighed,
              double(choices) / std::max(1, weighed));
  return 0;
}
