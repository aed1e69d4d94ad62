#include "tools/farkle-sim/Tournament.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <utility>

#include "computer/BotStyle.h"
#include "computer/Computer.h"
#include "engine/GameState.h"
#include "engine/Nesting.h"
#include "engine/NewGame.h"
#include "engine/Random.h"
#include "engine/Seams.h"
#include "engine/Settings.h"

namespace {

// Time stands still and nothing waits for input; posted work runs from the loop at depth 0.
class SimHost final : public Host {
 public:
  explicit SimHost(std::uint64_t seed) : random_(seed) {}
  void Pause(int) override {}
  void Yield() override {}
  void Post(std::function<void()> work) override { posted_.push_back(std::move(work)); }
  double Random() override { return random_.NextDouble(); }
  bool PlayWave(const std::string&) override { return false; }
  void Beep() override {}
  void EndProgram() override {
    ended = true;
    AbandonGame();  // whatever still runs belongs to no game now
  }

  void RunPosted() {
    while (!posted_.empty() && !ended) {
      auto work = std::move(posted_.front());
      posted_.pop_front();
      work();
    }
    posted_.clear();
  }

  bool ended = false;

 private:
  RandomSource random_;
  std::deque<std::function<void()>> posted_;
};

GameRecord PlayOneGame(const TournamentOptions& options, int index, SimHost& host, long& turns) {
  NewGameSetup setup;
  setup.Count = kStyleCount;
  setup.Goal = options.goal;
  for (int seat = 0; seat < kStyleCount; ++seat) {
    const int style = (seat + index) % kStyleCount + 1;
    setup.Seats[seat] = {StyleName(style), true, static_cast<std::uint8_t>(style)};
  }
  const long turnsBefore = turns;
  NestingMaxDepth = NestingDepth;
  SetUpNewGame(setup);
  StartBotTurn();  // as the New Game dialog's OK does for a computer in seat 0
  ++turns;
  host.RunPosted();

  GameRecord game;
  game.index = index;
  game.over = GameState.GameOver && !host.ended;
  game.seats = GameState.PlayerCount;
  for (int seat = 0; seat < kSeats; ++seat) {
    game.style[seat] = GameState.PlayerStyle[seat];
    game.score[seat] = GameState.PlayerScore[seat];
  }
  game.outSeat = GameState.OutPlayer;
  game.winner = GameState.Winner;
  game.turns = turns - turnsBefore;
  game.maxDepth = NestingMaxDepth;
  return game;
}

}  // namespace

TournamentResult RunTournament(const TournamentOptions& options,
                               const std::function<void(const GameRecord&)>& eachGame) {
  SimHost host(options.seed);
  BindHost(&host);
  BindTable(nullptr);
  ResetGameState();
  ResetSettings();
  Settings.ComputerSpeed = options.speed;
  Settings.SoundOff = true;
  ResetNesting();

  long turns = 0;
  InstallComputerPlayers();
  Hooks().StartBotTurn = [&turns] {
    ++turns;
    StartBotTurn();
  };

  TournamentResult result;
  const auto start = std::chrono::steady_clock::now();
  for (int index = 0; index < options.games && !host.ended; ++index) {
    const GameRecord game = PlayOneGame(options, index, host, turns);
    ++result.games;
    if (game.over) {
      ++result.finished;
      ++result.winsByStyle[game.style[game.winner]];
    }
    result.maxDepth = std::max(result.maxDepth, game.maxDepth);
    if (eachGame) eachGame(game);
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.turns = turns;
  result.programEnded = host.ended;

  Hooks().StartBotTurn = nullptr;
  BindHost(nullptr);
  return result;
}
