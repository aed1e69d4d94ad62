#include "computer/TestMode.h"

#include <cstdint>
#include <optional>
#include <string>

#include "computer/BotStyle.h"
#include "computer/Computer.h"
#include "engine/GameState.h"
#include "engine/NewGame.h"
#include "engine/NumberText.h"
#include "engine/Rules.h"
#include "engine/Seams.h"
#include "engine/Settings.h"

namespace {

constexpr int kTestSeats = 5;  // one seat for each style, Normal to Random

// The answer's number, or the fallback when it is not one of the allowed values.
int AskFor(MessageId prompt, const std::string& answer, int low, int high, int fallback,
           bool onlyEnds = false) {
  const std::optional<std::string> typed = TheTable().Input(TheTable().Words(prompt), answer);
  if (!typed) return fallback;
  // The answers go into 16-bit fields.
  const std::optional<long> read = RoundIntoField(LeadingNumber(*typed), INT16_MIN, INT16_MAX);
  if (!read) return fallback;
  const int value = static_cast<int>(*read);
  if (onlyEnds) return value == low || value == high ? value : fallback;
  return value >= low && value <= high ? value : fallback;
}

// The first call asks its three questions; unusable answers fall back, the run never stops.
void AskTheQuestions() {
  auto& g = GameState;
  Settings.ComputerSpeed = 2;
  g.TestMode = true;
  g.TestGames = static_cast<std::int16_t>(
      AskFor(MessageId::TestHowManyGames, "10", 10, 20, 10, /*onlyEnds=*/true));
  g.NormalSeat = static_cast<std::int16_t>(AskFor(MessageId::TestNormalSeat, "0", 0, 4, 0));
  g.GoalScore = static_cast<std::int16_t>(
      AskFor(MessageId::TestGoal, "5000", 5000, 10000, 5000, /*onlyEnds=*/true));
}

// The next game of the run: the five styles, all computers, with the run's own settings.
void SetUpTestGame() {
  auto& g = GameState;
  Settings.SoundOff = true;
  Settings.MarkScorers = false;
  Settings.SortDice = false;
  NewGameSetup setup;
  for (int seat = 0; seat < kTestSeats; ++seat) {
    const int style = TestSeatStyle(seat, g.NormalSeat);
    setup.Seats[seat] = {StyleName(style), true, static_cast<std::uint8_t>(style)};
  }
  // Only the run's seats: the rows after them keep what they hold.
  setup.Rows = setup.Count = kTestSeats;
  setup.Goal = g.GoalScore;
  SetUpNewGame(setup);
  TheTable().HideNewGameDialog();
}

}  // namespace

int TestSeatStyle(int seat, int normalSeat) {
  return ((seat - normalSeat) % kTestSeats + kTestSeats) % kTestSeats + 1;
}

Message TestReport() {
  std::vector<Message> rows;
  for (int seat = 0; seat < kTestSeats; ++seat) {
    rows.push_back(Message(MessageId::TestReportRow)
                       .Text(GameState.PlayerName[seat])
                       .Number(GameState.TestWins[seat]));
  }
  return Message(MessageId::TestReport).Lines(rows);
}

void RunTestMode() {
  auto& g = GameState;
  if (g.TestGameNo == 0) AskTheQuestions();

  const int begun = g.TestGameNo;
  g.TestGameNo = static_cast<std::int16_t>(begun + 1);
  if (begun >= g.TestGames) {
    TheTable().Message(TestReport());
    // Nothing is saved: the settings changed for the run are never written.
    TheHost().EndProgram();
    return;
  }

  SetUpTestGame();
  // Seat 0 is a computer: its turn starts as soon as this handler has returned.
  BeginNewGame();
}
