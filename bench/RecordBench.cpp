// The record's cost to the table: real all-computer games of two to four seats, played by the
// engine at the Ridiculous speed with no pause anywhere (the hardest pace for the writer), told
// to the recorder by the rules themselves, through their observer. Prints, over 10,000 turns, the
// time each turn spent in the recorder's calls on the playing thread (the first roll's wait for the
// last turn's commit included), and the size of the file per 100 games.
//
//   build/bench/record-bench [FOLDER] [TURNS] [WAIT_MS]
//
// FOLDER (default: a fresh folder under the current one) should be on the disk the player's home
// is on: every commit is flushed to it. WAIT_MS is the most a first roll waits for the last
// turn's commit (the recorder's own bound by default). Run it from `make bench` (an optimised
// build). On a machine busy with other work the times include waiting for a core; under
// `chrt -f 50` they are the recorder's own.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "computer/BotStyle.h"
#include "computer/Computer.h"
#include "engine/GameState.h"
#include "engine/Message.h"
#include "engine/Nesting.h"
#include "engine/NewGame.h"
#include "engine/Random.h"
#include "engine/Seams.h"
#include "engine/Settings.h"
#include "record/GameRecorder.h"

namespace {

using Clock = std::chrono::steady_clock;

// Forwards to the recorder and adds up the time spent in it for each turn.
class TimedObserver final : public GameObserver {
 public:
  explicit TimedObserver(GameObserver& inner) : inner_(inner) {}

  void GameStarted(const RecordSetUp& setUp) override {
    Time([&] { inner_.GameStarted(setUp); });
  }
  void StyleDrawn(const std::string& style) override {
    Time([&] { inner_.StyleDrawn(style); });
  }
  void Rolled(const std::vector<int>& faces) override {
    Time([&] { inner_.Rolled(faces); });
  }
  void SetAside(const std::vector<int>& faces) override {
    Time([&] { inner_.SetAside(faces); });
  }
  void TakenBack() override {
    Time([&] { inner_.TakenBack(); });
  }
  void TurnEnded(const TurnEnd& end) override {
    Time([&] { inner_.TurnEnded(end); });
    turns.push_back(std::chrono::duration<double, std::milli>(spent_).count());
    spent_ = {};
  }
  void GameWon(int winner, const std::vector<std::int32_t>& scores) override {
    Time([&] { inner_.GameWon(winner, scores); });
  }
  void GameAbandoned() override {
    Time([&] { inner_.GameAbandoned(); });
  }

  std::vector<double> turns;  // milliseconds in the recorder, one entry a turn

 private:
  template <typename Call>
  void Time(const Call& call) {
    const auto start = Clock::now();
    call();
    spent_ += Clock::now() - start;
  }
  GameObserver& inner_;
  Clock::duration spent_{};
};

// Time stands still; posted work runs from the loop.
class BenchHost final : public Host {
 public:
  void Pause(int) override {}
  void Yield() override {}
  void Post(std::function<void()> work) override { posted.push_back(std::move(work)); }
  double Random() override { return random.NextDouble(); }
  DiceDraws Dice() override { return {&random, false}; }
  bool PlayWave(const std::string&) override { return false; }
  void Beep() override {}
  void EndProgram() override {
    ended = true;
    AbandonGame();
  }
  RandomSource random{20240501};
  std::deque<std::function<void()>> posted;
  bool ended = false;
};

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const std::size_t at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
  return values[at];
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? argv[1] : "";
  const long wanted = argc > 2 ? std::atol(argv[2]) : 10000;
  RecorderOptions options;
  if (argc > 3) options.commitWaitMs = std::atoi(argv[3]);
  if (folder.empty()) {
    std::string pattern = std::filesystem::current_path().string() + "/record-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) return 1;
    folder = pattern;
  }
  const std::string path = folder + "/games.sqlite";
  std::filesystem::remove(path);

  BenchHost host;
  long games = 0;
  long rolls = 0;
  std::size_t turns = 0;
  std::vector<double> perTurn;
  {
    GameRecorder recorder(path, options);
    TimedObserver timed(recorder);
    ResetGameState();
    ResetSettings();
    Settings.ComputerSpeed = 2;
    Settings.SoundOff = true;
    ResetNesting();
    BindHost(&host);
    BindObserver(&timed);  // the rules tell the record as in the game; no table is needed
    InstallComputerPlayers();

    while (timed.turns.size() < static_cast<std::size_t>(wanted)) {
      NewGameSetup setup;
      setup.Count = 2 + static_cast<int>(games % 3);
      for (int seat = 0; seat < setup.Count; ++seat) {
        const int style = 1 + static_cast<int>(host.random.NextDouble() * kStyleCount);
        setup.Seats[seat] = {"Computer " + std::to_string(seat + 1), true,
                             static_cast<std::uint8_t>(style)};
      }
      host.ended = false;
      SetUpNewGame(setup);
      Hooks().StartBotTurn();
      while (!host.posted.empty() && !host.ended) {
        auto work = std::move(host.posted.front());
        host.posted.pop_front();
        work();
      }
      host.posted.clear();
      ++games;
    }
    recorder.Flush();
    for (const Message& message : recorder.TakeMessages())
      std::fprintf(stderr, "message: %s\n", Render(message).c_str());
    perTurn = timed.turns;
    BindObserver(nullptr);
    BindHost(nullptr);
    Hooks() = EngineHooks{};
  }
  {
    RecordReader reader(path);
    for (const GameSummary& game : reader.Games()) {
      turns += static_cast<std::size_t>(game.turns);
      if (const auto whole = reader.Game(game.id)) {
        for (const RecordedTurn& turn : whole->turns) rolls += static_cast<long>(turn.rolls.size());
      }
    }
  }
  struct stat st {};
  stat(path.c_str(), &st);

  const auto over = [&](double ms) {
    return std::count_if(perTurn.begin(), perTurn.end(), [ms](double t) { return t > ms; });
  };
  std::printf("record-bench: %zu turns of %ld games (2-4 computer seats, goal 5000) in %s\n",
              perTurn.size(), games, folder.c_str());
  std::printf("  a first roll waits at most %d ms for the last turn's commit\n",
              options.commitWaitMs);
  std::printf(
      "  time in the recorder per turn, playing thread: median %.3f ms, p99 %.3f ms, "
      "max %.3f ms\n",
      Percentile(perTurn, 0.5), Percentile(perTurn, 0.99), Percentile(perTurn, 1.0));
  std::printf("  turns over 1 ms: %ld, over 4 ms: %ld\n", static_cast<long>(over(1.0)),
              static_cast<long>(over(4.0)));
  std::printf("  on record: %zu turns, %ld rolls; %.1f turns and %.1f rolls a game\n", turns, rolls,
              static_cast<double>(turns) / static_cast<double>(games),
              static_cast<double>(rolls) / static_cast<double>(games));
  std::printf("  file: %lld bytes, %.0f KB per 100 games\n", static_cast<long long>(st.st_size),
              static_cast<double>(st.st_size) / static_cast<double>(games) * 100.0 / 1024.0);
  return 0;
}
