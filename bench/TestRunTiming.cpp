// Times a whole test run in the real table window with the real host: the wall time from the
// first game's set-up to the report, beside the sum of every pause the rules asked the host for
// in that same run (the end-of-game pauses and the short pauses of every Farkle display).
// Run under a display:  xvfb-run -a ./test-run-timing [games 10|20] [goal 5000|10000] [seed]
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "computer/Computer.h"
#include "computer/TestMode.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "platform/Boxes.h"
#include "platform/Desktop.h"
#include "platform/QtHost.h"
#include "windows/Look.h"
#include "windows/frmMain.h"

namespace {

// The real host, with every pause it is asked for added up.
class PauseCountingHost final : public Host {
 public:
  void Pause(int ms) override {
    paused += ms;
    ++pauses;
    QElapsedTimer inside;
    inside.start();
    real_.Pause(ms);
    insidePausesNs += inside.nsecsElapsed();
  }
  void Yield() override { real_.Yield(); }
  void Post(std::function<void()> work) override { real_.Post(std::move(work)); }
  double Random() override { return real_.Random(); }
  DiceDraws Dice() override { return real_.Dice(); }
  bool PlayWave(const std::string& path) override { return real_.PlayWave(path); }
  void Beep() override { real_.Beep(); }
  void EndProgram() override { real_.EndProgram(); }

  long long paused = 0;  // ms asked for
  long pauses = 0;
  long long insidePausesNs = 0;  // wall time spent inside them

 private:
  QtHost real_;
};

// Answers the run's three questions; the report stops the clock instead of waiting for a player.
class AnsweringBoxes final : public BoxService {
 public:
  void Message(const QString& text, const QString&) override {
    if (onReport) onReport(text);
  }
  bool Question(const QString&, const QString&) override { return true; }
  bool MessageWithButton(const QString&, const QString&, const QString&) override { return false; }
  void Notice(const QString&, const QString&) override {}
  std::optional<QString> Input(const QString&, const QString&, const QString&) override {
    if (answers.empty()) return std::nullopt;
    const QString answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::deque<QString> answers;
  std::function<void(const QString&)> onReport;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString games = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("20");
  const QString goal = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("10000");
  const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  Look::InstallFontSubstitutions();
  SeedRandom(seed);

  PauseCountingHost host;
  BindHost(&host);
  InstallComputerPlayers();
  AnsweringBoxes boxes;
  boxes.answers = {games, QStringLiteral("0"), goal};
  SetBoxes(&boxes);
  Settings.DieColorBase = 100;

  frmMain window;
  BindTable(&window.AsTable());
  window.show();
  QCoreApplication::processEvents();

  long turns = 0;
  Hooks().StartBotTurn = [&turns] {
    ++turns;
    StartBotTurn();
  };
  QElapsedTimer clock;
  double wallMs = 0;
  QString report;
  boxes.onReport = [&](const QString& text) {
    wallMs = clock.nsecsElapsed() / 1e6;
    report = text;
  };

  clock.start();
  {
    HandlerScope scope;  // as the dialog's double-click
    RunTestMode();
  }
  app.exec();

  std::printf("games %d  goal %d  seed %llu  turns %ld\n", GameState.TestGames, GameState.GoalScore,
              static_cast<unsigned long long>(seed), turns);
  std::printf("wall %.0f ms  pauses %lld ms (%ld pauses)  ratio %.3f\n", wallMs, host.paused,
              host.pauses, host.paused ? wallMs / host.paused : 0.0);
  std::printf("inside the pauses %.0f ms, between them %.0f ms\n", host.insidePausesNs / 1e6,
              wallMs - host.insidePausesNs / 1e6);
  std::printf("%s\n", report.toStdString().c_str());
  BindTable(nullptr);
  SetBoxes(nullptr);
  return report.isEmpty() ? 1 : 0;
}
