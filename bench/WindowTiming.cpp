// Times each roll's tumbling animation (one to six dice) and a person's Farkle display on the
// real table window with the real host, and prints each beside the time the game is paced by.
// Run under a display: xvfb-run -a ./window-timing [repeats]
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/GameState.h"
#include "engine/Pacing.h"
#include "engine/Rules.h"
#include "engine/Settings.h"
#include "platform/QtHost.h"
#include "windows/Look.h"
#include "windows/frmMain.h"

namespace {

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void Report(const char* what, double expected, const std::vector<double>& runs) {
  const double median = Median(runs);
  std::printf("%-28s expected %6.0f ms  measured median %7.1f ms  (%+.1f%%)\n", what, expected,
              median, 100.0 * (median - expected) / expected);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  Look::InstallFontSubstitutions();
  QtHost host;
  BindHost(&host);
  frmMain window;
  BindTable(&window.AsTable());
  window.show();
  QCoreApplication::processEvents();

  Settings.DieColorBase = 100;
  Settings.SoundOff = true;
  GameState.PlayerCount = 2;
  GameState.CurrentPlayer = 0;  // a person: every roll is animated

  for (int d = 1; d <= 6; ++d) {
    std::vector<double> runs;
    for (int r = 0; r < repeats; ++r) {
      QElapsedTimer t;
      t.start();
      AnimateRoll(d);
      runs.push_back(t.nsecsElapsed() / 1e6);
      QCoreApplication::processEvents();
    }
    const double expected = double(Pacing::kRollFrames[d]) * Pacing::kRollFramePause[d] * d;
    char what[40];
    std::snprintf(what, sizeof what, "roll of %d dice", d);
    Report(what, expected, runs);
  }

  // A person's Farkle: the display up to the pass (Bust's own pauses), the pass's 1000 ms after.
  std::vector<double> farkle;
  for (int r = 0; r < repeats; ++r) {
    GameState.CurrentPlayer = 0;
    GameState.OutPlayer = kNobody;
    GameState.PlayerIsComputer[1] = false;
    GameState.Farkled = true;
    QElapsedTimer t;
    t.start();
    Bust();
    farkle.push_back(t.nsecsElapsed() / 1e6);
    QCoreApplication::processEvents();
  }
  const double display = Pacing::kBeforeBustSound + 6 * Pacing::kFarkleFlash +
                         Pacing::kBeforeMarquee + 13 * Pacing::kMarqueeStep + Pacing::kMarqueeStep +
                         Pacing::kBeforePersonPass + Pacing::kAfterPassSound;
  Report("person's Farkle and pass", display, farkle);
  BindTable(nullptr);
  return 0;
}
