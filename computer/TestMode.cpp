#include "computer/TestMode.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "computer/BotStyle.h"
#include "computer/Computer.h"
#include "engine/GameState.h"
#include "engine/NewGame.h"
#include "engine/Rules.h"
#include "engine/Seams.h"
#include "engine/Settings.h"

namespace {

constexpr int kTestSeats = kStyleCount;  // one seat for each style

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The answer's number, or the fallback when it is not one of the allowed values.
int AskFor(const std::string& prompt, const std::string& answer, int low, int high, int fallback,
           bool onlyEnds = false) {
  const std::optional<int> value = AnswerNumber(TheTable().Input(prompt, answer));
  if (!value) return fallback;
  if (onlyEnds) return *value == low || *value == high ? *value : fallback;
  return *value >= low && *value <= high ? *value : fallback;
}

// The first call asks its three questions; unusable answers fall back, the run never stops.
void AskTheQuestions() {
  auto& g = GameState;
  Settings.ComputerSpeed = 2;
  g.TestMode = true;
  g.TestGames = static_cast<std::int16_t>(
      AskFor("How Many Games (10 or 20) ???", "10", 10, 20, 10, /*onlyEnds=*/true));
  g.NormalSeat = static_cast<std::int16_t>(AskFor("Normal's Position (0-4) ???", "0", 0, 4, 0));
  g.GoalScore = static_cast<std::int16_t>(
      AskFor("Play to 5000 or 10000 ???", "5000", 5000, 10000, 5000, /*onlyEnds=*/true));
}

void SetUpTestGame() {
  auto& g = GameState;
  Table& table = TheTable();
  // Work posted by the game before (or by one abandoned for this run) does nothing from here on.
  AbandonGame();

  g.CurrentPlayer = 0;
  Settings.SoundOff = true;
  Settings.MarkScorers = false;
  Settings.SortDice = false;
  g.PlayerCount = kTestSeats;
  for (int seat = 0; seat < kTestSeats; ++seat) {
    const int style = TestSeatStyle(seat, g.NormalSeat);
    g.PlayerName[seat] = StyleName(style);
    g.PlayerStyle[seat] = static_cast<std::uint8_t>(style);
  }
  for (int seat = 0; seat < kTestSeats; ++seat) {
    g.PlayerIsComputer[seat] = true;
    table.PadSetComputer(seat, true);
    g.PlayerScore[seat] = 0;
    table.PadSetScore(seat, 0);
  }
  table.SetPlayerText(g.PlayerName[g.CurrentPlayer]);
  ClearTrays();

  table.ShowStatus("Roll the dice.");
  g.Actions = "r";
  g.TurnScore = 0;
  table.SetTurnScoreText("0");
  table.SetEnabled(Button::Pass, false);
  // A game the player abandoned in the middle of a person's turn may have left Roll enabled.
  table.SetEnabled(Button::Roll, false);

  EmptyTableTrays();

  g.OutPlayer = kNobody;
  table.SetLastRound(false);
  g.GameOver = false;

  table.HideNewGameDialog();
  table.PadShowAndPlace();

  g.GameStarted = true;
  g.TurnDone = true;
  TheHost().Yield();
  table.FocusTable();
}

}  // namespace

int TestSeatStyle(int seat, int normalSeat) {
  return ((seat - normalSeat) % kTestSeats + kTestSeats) % kTestSeats + 1;
}

std::string TestReport() {
  const std::string crlf = "\r\n";
  std::string text = "Test Run Complete." + crlf + crlf;
  text += "Player\t\t# Wins" + crlf;
  text += "---------\t\t-----------" + crlf;
  for (int seat = 0; seat < kTestSeats; ++seat) {
    text += GameState.PlayerName[seat] + ":\t\t" + std::to_string(GameState.TestWins[seat]) + crlf;
  }
  return text + crlf + "Exiting...";
}

std::optional<int> AnswerNumber(const std::optional<std::string>& answer) {
  if (!answer) return std::nullopt;
  const std::string& text = *answer;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  const bool negative = i < n && text[i] == '-';
  if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t start = i;
  std::size_t digits = 0;
  for (; i < n && IsDigit(text[i]); ++i) ++digits;
  if (i < n && text[i] == '.') {
    for (++i; i < n && IsDigit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return 0;
  bool negativeExponent = false;
  // An exponent counts only when digits follow it.
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    negativeExponent = j < n && text[j] == '-';
    if (j < n && (text[j] == '-' || text[j] == '+')) ++j;
    if (j < n && IsDigit(text[j])) {
      for (i = j; i < n && IsDigit(text[i]); ++i) {
      }
    } else {
      negativeExponent = false;
    }
  }
  // from_chars reads in the C locale whatever the player's.
  double value = 0;
  const auto [end, error] = std::from_chars(text.data() + start, text.data() + i, value);
  if (error == std::errc::result_out_of_range) {
    if (!negativeExponent) return std::nullopt;  // beyond any double
    value = 0;                                   // too close to 0 for one
  } else if (error != std::errc()) {
    return 0;
  }
  const double rounded = std::nearbyint(negative ? -value : value);  // halves to even
  if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
        rounded <= std::numeric_limits<std::int16_t>::max())) {
    return std::nullopt;
  }
  return static_cast<int>(rounded);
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
  PostBotTurn();
}
