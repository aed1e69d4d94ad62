#include "tools/sample-record/SampleRecord.h"

#include <deque>
#include <filesystem>
#include <functional>

#include "computer/BotStyle.h"
#include "computer/Computer.h"
#include "engine/GameState.h"
#include "engine/Nesting.h"
#include "engine/NewGame.h"
#include "engine/Random.h"
#include "engine/Seams.h"
#include "engine/Settings.h"
#include "record/GameRecorder.h"

namespace {

// Time stands still; posted work runs from the loop.
class BenchHost final : public Host {
 public:
  explicit BenchHost(std::uint64_t seed) : random(seed) {}
  void Pause(int) override {}
  void Yield() override {}
  void Post(std::function<void()> work) override { posted.push_back(std::move(work)); }
  double Random() override { return random.NextDouble(); }
  DiceDraws Dice() override { return {&random, false}; }
  bool PlayWave(const std::string&) override { return false; }
  void Beep() override {}
  void EndProgram() override { ended = true; }
  RandomSource random;
  std::deque<std::function<void()>> posted;
  bool ended = false;
};

// Hears the rules through the table and tells the record what happened, as record-bench does:
// the dice at rest, the dice that moved to the held tray (or back), the pass, the winner.
class TapTable final : public Table {
 public:
  explicit TapTable(GameObserver& observer) : observer_(observer) {}

  void RollShown() override {
    std::vector<int> faces;
    for (int i = 0; i < kDice; ++i) {
      if (GameState.DieInPlay[i]) faces.push_back(GameState.DieValue[i]);
    }
    observer_.Rolled(faces);
    held_ = GameState.HeldFilled;
  }
  void SetTurnScoreText(const std::string&) override {
    std::vector<int> taken;
    bool back = false;
    for (int k = 0; k < kDice; ++k) {
      if (GameState.HeldFilled[k] && !held_[k]) taken.push_back(GameState.HeldValue[k]);
      if (!GameState.HeldFilled[k] && held_[k]) back = true;
    }
    held_ = GameState.HeldFilled;
    if (back) observer_.TakenBack();
    if (!taken.empty()) observer_.SetAside(taken);
  }
  void PadSetCurrent(int seat, bool current) override {
    if (current || seat != GameState.CurrentPlayer) return;  // the pass hands the dice on
    const bool wentOut = GameState.OutPlayer == seat && !outBefore_;
    outBefore_ = GameState.OutPlayer != kNobody;
    observer_.TurnEnded(
        {seat, GameState.Farkled, GameState.TurnScore, GameState.PlayerScore[seat], wentOut});
    held_ = {};
    ++turns;
  }
  void ShowWinner() override {
    std::vector<std::int32_t> scores(GameState.PlayerScore.begin(),
                                     GameState.PlayerScore.begin() + GameState.PlayerCount);
    observer_.GameWon(GameState.Winner, scores);
    won = true;
  }
  void NewGame() {
    held_ = {};
    outBefore_ = false;
    won = false;
  }

  void SetDie(int, int) override {}
  bool ShowsDie(int index) const override {
    return index >= 10 && index < 10 + kDice && GameState.HeldFilled[index - 10];
  }
  void ShowMarker(int, bool) override {}
  void ShowDivider(int) override {}
  void HideDivider() override {}
  void SetEnabled(Button, bool) override {}
  bool IsEnabled(Button) const override { return false; }
  void ShowStatus(std::string_view) override {}
  void SetPlayerText(const std::string&) override {}
  void SetLastRound(bool) override {}
  void SetBusy(bool) override {}
  void FocusTable() override {}
  void PadSetScore(int, std::int32_t) override {}
  void PadSetComputer(int, bool) override {}
  void PadRepaint() override {}
  void PadShowAndPlace() override {}
  void Message(const std::string&, const std::string&) override {}
  std::optional<std::string> Input(const std::string&, const std::string&,
                                   const std::string&) override {
    return std::nullopt;
  }
  void HideNewGameDialog() override {}

  long turns = 0;
  bool won = false;

 private:
  GameObserver& observer_;
  std::array<bool, kDice> held_{};
  bool outBefore_ = false;
};

const char* const kPersons[] = {"Ann", "Bo", "Cy", "Dee \"the Dice\" O'Neill, Jr."};

// The computers play as the program's do, the record told which style a Random seat drew.
void RecordComputerTurns(GameRecorder& recorder) {
  Hooks().StartBotTurn = [&recorder] {
    const int seat = GameState.CurrentPlayer;
    if (seat >= kSeats) return;
    const int style = GameState.PlayerStyle[seat];
    const int driver = DriverForStyle(style);
    if (style == kRandom && driver) recorder.StyleDrawn(StyleName(driver));
    RunDriver(driver);
  };
}

struct DrawnGame {
  NewGameSetup setup;
  RecordSetUp record;
};

// The game numbered `game`, drawn from the host's generator: two to four seats, the goal, each
// computer's style. Seat 0 is a person, and one game in five has a second.
DrawnGame DrawGame(RandomSource& random, long game) {
  DrawnGame drawn;
  NewGameSetup& setup = drawn.setup;
  setup.Count = 2 + static_cast<int>(random.Next() % 3);
  setup.Goal = random.Next() % 3 == 0 ? 10000 : 5000;
  for (int seat = 0; seat < setup.Count; ++seat) {
    const int style = 1 + static_cast<int>(random.Next() % kStyleCount);
    const bool person = seat == 0 || (seat == 1 && game % 5 == 0);
    const std::string name = person ? kPersons[(game + seat) % std::size(kPersons)]
                                    : "Computer " + std::to_string(seat + 1);
    setup.Seats[seat] = {name, true, static_cast<std::uint8_t>(style)};
    drawn.record.seats.push_back({name, !person, person ? "" : StyleName(style)});
  }
  drawn.record.goal = setup.Goal;
  return drawn;
}

// Runs the posted work until the game ends, nothing is left, or the table has seen `stopAt`
// turns (never, for -1); what is left is dropped.
void PlayUntil(BenchHost& host, const TapTable& table, long stopAt) {
  while (!host.posted.empty() && !host.ended && table.turns != stopAt) {
    auto work = std::move(host.posted.front());
    host.posted.pop_front();
    work();
  }
  host.posted.clear();
}

}  // namespace

SampleRecord WriteSampleRecord(const std::string& path, long games, std::uint64_t seed) {
  for (const char* side : {"", "-wal", "-shm", "-journal", ".live"})
    std::filesystem::remove(path + side);
  RecorderOptions options;
  options.commitWaitMs = 0;  // as fast as the rules play; the writer catches up in batches
  GameRecorder recorder(path, options);
  TapTable table(recorder);
  BenchHost host(seed);
  ResetGameState();
  ResetSettings();
  Settings.ComputerSpeed = 2;
  Settings.SoundOff = true;
  ResetNesting();
  BindHost(&host);
  BindTable(&table);
  InstallComputerPlayers();
  RecordComputerTurns(recorder);

  SampleRecord played;
  for (long game = 0; game < games; ++game) {
    const DrawnGame drawn = DrawGame(host.random, game);
    table.NewGame();
    host.ended = false;
    SetUpNewGame(drawn.setup);
    recorder.GameStarted(drawn.record);
    Hooks().StartBotTurn();
    // One game in a hundred is given up part-way, and the last one is still being played.
    const bool last = game + 1 == games;
    PlayUntil(host, table, last || game % 100 == 50 ? table.turns + 7 : -1);
    if (!table.won && !last) recorder.GameAbandoned();
  }
  recorder.Flush();
  BindTable(nullptr);
  BindHost(nullptr);
  Hooks() = EngineHooks{};
  played.games = games;
  played.turns = table.turns;
  return played;
}
