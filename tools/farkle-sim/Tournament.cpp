/*
 * Plays all-computer games headlessly through the engine and sums their outcomes. RunTournament
 * binds a SimHost and resets the engine's state, then PlayOneGame seeds the host, sets up the
 * seats and starts the first turn for each index. Every later computer turn reaches PlaySeatsTurn
 * through the StartBotTurn hook, which reads the file-level seatEntry and running. Posted work is
 * queued on the host and drained after the first turn.
 */
#include "tools/farkle-sim/Tournament.h"

#include <algorithm>
#include <deque>
#include <utility>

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
  // Pauses and yields return at once, so no time passes in a simulated game.
  void Pause(int) override {}
  void Yield() override {}
  void Post(std::function<void()> work) override { posted_.push_back(std::move(work)); }
  double Random() override {
    ++draws;
    return random_.NextDouble();
  }
  // With countDraws no generator is handed out, so the dice come through Random() and are counted
  // in draws.
  DiceDraws Dice() override { return {countDraws ? nullptr : &random_, fastDice}; }
  bool PlayWave(const std::string&) override { return false; }
  void Beep() override {}
  void EndProgram() override {
    ended = true;
    AbandonGame();  // whatever still runs belongs to no game now
  }

  // A fresh program for each game: its own generator, nothing posted, not ending.
  void NewGame(std::uint64_t seed) {
    random_.Seed(seed);
    posted_.clear();
    ended = false;
  }
  void RunPosted() {
    // Runs work in order, including work that the work itself posts, and stops once the program
    // ends. What is left is then discarded so none of it carries into the next game.
    while (!posted_.empty() && !ended) {
      auto work = std::move(posted_.front());
      posted_.pop_front();
      work();
    }
    posted_.clear();
  }

  bool ended = false;
  bool fastDice = false;
  bool countDraws = false;
  long long draws = 0;  // through Random()

 private:
  RandomSource random_;
  std::deque<std::function<void()>> posted_;
};

// The line-up position of each seat of the game now running; computer turns start through it.
std::array<int, kSeats> seatEntry{};
// Set only while RunTournament runs; PlaySeatsTurn does nothing without it.
const TournamentOptions* running = nullptr;
// Rises on every hook call, so a game's turns are the difference before and after it.
long turnsStarted = 0;

void PlaySeatsTurn() {
  ++turnsStarted;
  const int seat = GameState.CurrentPlayer;
  // A seat past the table or a call outside a run starts no turn, but the call is still counted.
  if (seat >= kSeats || !running) return;
  SimPlayers()[running->lineUp[seatEntry[seat]]].playTurn();
}

GameRecord PlayOneGame(const TournamentOptions& options, long long index, SimHost& host) {
  const int seats = static_cast<int>(options.lineUp.size());
  NewGameSetup setup;
  setup.Count = seats;
  setup.Goal = options.goal;
  for (int seat = 0; seat < seats; ++seat) {
    // seatEntry must be filled before any turn starts, since PlaySeatsTurn reads it.
    seatEntry[seat] = EntryOfSeat(seat, index, seats, options.fixedSeats);
    const SimPlayer& player = SimPlayers()[options.lineUp[seatEntry[seat]]];
    setup.Seats[seat] = {player.name, true, player.style};
  }
  host.NewGame(GameSeed(options.seed, index));
  const long turnsBefore = turnsStarted;
  // Resetting the high-water mark to the current depth makes maxDepth this game's alone.
  NestingMaxDepth = NestingDepth;
  SetUpNewGame(setup);
  PlaySeatsTurn();  // as the New Game dialog's OK does for a computer in seat 0
  host.RunPosted();

  GameRecord game;
  game.index = index;
  // A game the program ended counts as not over, even if the record says GameOver.
  game.over = GameState.GameOver && !host.ended;
  game.seats = GameState.PlayerCount;
  for (int seat = 0; seat < kSeats; ++seat) {
    game.entry[seat] = seat < seats ? seatEntry[seat] : -1;
    game.style[seat] = GameState.PlayerStyle[seat];
    game.score[seat] = GameState.PlayerScore[seat];
  }
  game.outSeat = GameState.OutPlayer;
  game.winner = GameState.Winner;
  game.turns = turnsStarted - turnsBefore;
  game.maxDepth = NestingMaxDepth;
  return game;
}

}  // namespace

// Counts add and maxDepth takes the larger, so totals can be merged in any order.
void TournamentTotals::Add(const TournamentTotals& other) {
  games += other.games;
  finished += other.finished;
  turns += other.turns;
  turnsSquared += other.turnsSquared;
  for (int i = 0; i < kSeats; ++i) {
    winsByEntry[i] += other.winsByEntry[i];
    winsBySeat[i] += other.winsBySeat[i];
  }
  endedByComputer += other.endedByComputer;
  draws += other.draws;
  maxDepth = std::max(maxDepth, other.maxDepth);
}

int EntryOfSeat(int seat, long long index, int seats, bool fixedSeats) {
  if (fixedSeats || seats <= 0) return seat;
  // Example: with 3 seats in game 4, seat 0 plays entry (0+4)%3 = 1, seat 1 plays entry 2 and seat
  // 2 plays entry 0.
  return static_cast<int>((seat + index) % seats);
}

// Adding one to the index steps game 0 away from the bare seed too.
std::uint64_t GameSeed(std::uint64_t seed, long long index) {
  // The run's seed stepped by the game's index, then mixed (the finaliser of SplitMix64).
  std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL * (static_cast<std::uint64_t>(index) + 1);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

TournamentTotals RunTournament(const TournamentOptions& options,
                               const std::function<void(const GameRecord&)>& eachGame) {
  TournamentTotals totals;
  const int seats = static_cast<int>(options.lineUp.size());
  // A line-up of the wrong size or with an unknown player returns zero totals without touching the
  // engine.
  if (seats < 2 || seats > kSeats) return totals;
  for (int entry : options.lineUp) {
    if (entry < 0 || entry >= static_cast<int>(SimPlayers().size())) return totals;
  }

  SimHost host;
  host.fastDice = options.fastDice;
  host.countDraws = options.countDraws;
  BindHost(&host);
  BindTable(nullptr);
  ResetGameState();
  ResetSettings();
  Settings.ComputerSpeed = options.speed;
  Settings.SoundOff = true;
  ResetNesting();
  InstallComputerPlayers();
  Hooks().StartBotTurn = PlaySeatsTurn;
  running = &options;
  turnsStarted = 0;

  for (long long index = options.first; index < options.first + options.games; ++index) {
    const GameRecord game = PlayOneGame(options, index, host);
    ++totals.games;
    totals.turns += game.turns;
    totals.turnsSquared += static_cast<long long>(game.turns) * game.turns;
    // Wins count only for finished games. winner is a seat, which entry maps to its line-up
    // position.
    if (game.over) {
      ++totals.finished;
      ++totals.winsByEntry[game.entry[game.winner]];
      ++totals.winsBySeat[game.winner];
    }
    if (host.ended) ++totals.endedByComputer;
    totals.maxDepth = std::max(totals.maxDepth, game.maxDepth);
    if (eachGame) eachGame(game);
  }

  // The host's count runs across the whole run, so it is read once here.
  totals.draws = host.draws;
  running = nullptr;
  // The host lives on this stack frame, so the hooks and host are unbound before it goes away.
  Hooks() = EngineHooks{};
  BindHost(nullptr);
  return totals;
}
