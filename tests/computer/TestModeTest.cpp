// The hidden test run through the rules alone: its questions and their fallbacks, the seating, a
// game's set-up in order, the report, and whole runs played to the report.
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "computer/Computer.h"
#include "computer/TestMode.h"
#include "engine/Nesting.h"
#include "engine/Rules.h"
#include "support/EngineTest.h"

namespace {

using Answer = std::optional<std::string>;
// A missing answer stands for the dialog being cancelled, which the labels print as "Cancel".
const Answer kCancel = std::nullopt;

class TestModeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The computer players are installed so that the posted turns of the test games have drivers
    // to run.
    InstallComputerPlayers();
    // Draws past anything pushed fall back to a fixed value, so whole games can play out without
    // scripting every roll.
    random.FallBackTo(11);
  }
  // The first call with the three answers given; the first game is then set up and its first
  // computer turn posted.
  void Begin(Answer games, Answer seat, Answer goal) {
    // The answers are consumed in the order of the three prompts: games, Normal's seat, then goal.
    table.InputAnswers = {games, seat, goal};
    RunTestMode();
  }
  // Plays posted work (the computer turns and the next games) until the program ends.
  void PlayToTheEnd() {
    // The 100000-round cap bounds the loop, so a run that never ends fails the assertion below
    // instead of hanging.
    for (int round = 0; round < 100000 && !host.Ended() && host.PostedCount() > 0; ++round) {
      host.RunPosted(1);
    }
    ASSERT_TRUE(host.Ended());
  }
};

// Each row pairs the three raw answers with the game count, Normal's seat and goal they must
// yield.
struct Answers {
  Answer games, seat, goal;
  int testGames, normalSeat, goalScore;
};

TEST_F(TestModeTest, UnusableAnswersFallBack) {
  // Unusable answers fall back to 10 games, seat 0 and a goal of 5000, for example "15", "7" and
  // "7500". A leading number is read from text such as "20 games", and halves round to even:
  // "19.5" gives 20 and "10.5" gives 10.
  const Answers rows[] = {
      {"15", "7", "7500", 10, 0, 5000},
      {"20", "-1", "10000", 20, 0, 10000},
      {kCancel, kCancel, kCancel, 10, 0, 5000},
      {"", "", "", 10, 0, 5000},
      {"twenty", "three", "ten thousand", 10, 0, 5000},
      {"20 games", "3rd", "10000 points", 20, 3, 10000},
      {"  +20", "\t4", "1e4", 20, 4, 10000},
      {"19.5", "2.5", "9999.5", 20, 2, 10000},  // halves to even
      {"10.5", "3.5", "10000.5", 10, 4, 10000},
      {"20.4", "0.6", "4999.6", 20, 1, 5000},
      // Too large for the 16-bit fields, though they would wrap to allowed values.
      {"65556", "65539", "75536", 10, 0, 5000},
      {"1e999", "-1e999", "1e-999", 10, 0, 5000},
  };
  for (const Answers& row : rows) {
    // Game state, settings and the timeline are reset for each row, so earlier answers and events
    // cannot shape this row.
    ResetGameState();
    ResetSettings();
    timeline.Clear();
    Begin(row.games, row.seat, row.goal);
    const std::string label = row.games.value_or("Cancel") + " / " + row.seat.value_or("Cancel") +
                              " / " + row.goal.value_or("Cancel");
    EXPECT_EQ(GameState.TestGames, row.testGames) << label;
    EXPECT_EQ(GameState.NormalSeat, row.normalSeat) << label;
    EXPECT_EQ(GameState.GoalScore, row.goalScore) << label;
    // All three prompts are asked even when every answer is cancelled or unusable.
    EXPECT_EQ(Events({"input"}), (std::vector<std::string>{"input How Many Games (10 or 20) ???",
                                                           "input Normal's Position (0-4) ???",
                                                           "input Play to 5000 or 10000 ???"}))
        << label;
  }
}

TEST_F(TestModeTest, SeatsTheFiveStylesFromNormalsSeat) {
  // The styles keep the cycle Normal 1, Cautious 2, Fearless 3, Simple 4, Random 5, rotated to
  // start at Normal's seat. With Normal in seat 2, seat 0 gets Simple and seat 1 gets Random.
  const std::vector<std::string> seating[] = {
      {"Normal 1", "Cautious 2", "Fearless 3", "Simple 4", "Random 5"},
      {"Random 5", "Normal 1", "Cautious 2", "Fearless 3", "Simple 4"},
      {"Simple 4", "Random 5", "Normal 1", "Cautious 2", "Fearless 3"},
      {"Fearless 3", "Simple 4", "Random 5", "Normal 1", "Cautious 2"},
      {"Cautious 2", "Fearless 3", "Simple 4", "Random 5", "Normal 1"},
  };
  for (int normal = 0; normal < 5; ++normal) {
    ResetGameState();
    Begin("10", std::to_string(normal), "5000");
    std::vector<std::string> seats;
    for (int s = 0; s < 5; ++s) {
      // Each seat is recorded as its name followed by its numeric style code.
      seats.push_back(GameState.PlayerName[s] + " " + std::to_string(GameState.PlayerStyle[s]));
      EXPECT_TRUE(GameState.PlayerIsComputer[s]);
    }
    EXPECT_EQ(seats, seating[normal]) << "Normal in seat " << normal;
  }
}

TEST_F(TestModeTest, SetsUpEachGameInOrder) {
  // A game of eight people was running, to 10000, with markers and sorting on.
  StartGame(8, {}, 10000);
  Settings.MarkScorers = true;
  Settings.SortDice = true;
  Settings.ComputerSpeed = 0;
  GameState.PlayerScore[6] = 700;
  table.ShowDivider(545);
  table.SetEnabled(Button::Roll, true);
  const std::uint32_t gameBefore = GameState.GameNumber;
  timeline.Clear();

  Begin("10", "1", "5000");
  EXPECT_TRUE(GameState.TestMode);
  EXPECT_EQ(GameState.TestGameNo, 1);
  // The speed set to 0 above is replaced by 2 for the run, and sound, markers and sorting are
  // switched over.
  EXPECT_EQ(Settings.ComputerSpeed, 2);
  EXPECT_TRUE(Settings.SoundOff);
  EXPECT_FALSE(Settings.MarkScorers);
  EXPECT_FALSE(Settings.SortDice);
  EXPECT_EQ(GameState.PlayerCount, 5);
  EXPECT_EQ(GameState.CurrentPlayer, 0);
  EXPECT_EQ(GameState.OutPlayer, kNobody);
  EXPECT_FALSE(GameState.GameOver);
  EXPECT_TRUE(GameState.GameStarted);
  EXPECT_TRUE(GameState.TurnDone);
  EXPECT_EQ(GameState.Actions, "r");
  EXPECT_GT(GameState.GameNumber, gameBefore);
  // Only the run's five seats are reset, so seat 6 keeps the 700 points it was given.
  EXPECT_EQ(GameState.PlayerScore[6], 700) << "seats 5 to 7 are left as they were";

  std::vector<std::string> expected = {"input How Many Games (10 or 20) ???",
                                       "input Normal's Position (0-4) ???",
                                       "input Play to 5000 or 10000 ???"};
  for (int s = 0; s < 5; ++s) {
    expected.push_back("pad computer " + std::to_string(s) + " on");
    expected.push_back("pad score " + std::to_string(s) + " 0");
  }
  // With Normal in seat 1, seat 0 is Random, so the first player shown is Random.
  for (const char* e : {"player Random", "status Roll the dice.", "turnscore 0", "button pass off",
                        "button roll off"}) {
    expected.push_back(e);
  }
  for (int i = 0; i < 6; ++i) {
    expected.push_back("marker " + std::to_string(i) + " off");
    expected.push_back("die " + std::to_string(i) + " 0");
    // Slots 10 onward are the held tray, cleared alongside the six roll slots.
    expected.push_back("die " + std::to_string(i + 10) + " 0");
  }
  for (const char* e :
       {"divider hidden", "lastround off", "hidenewgame", "pad show", "yield", "focus", "post"}) {
    expected.push_back(e);
  }
  EXPECT_EQ(timeline.All(), expected);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(GameState.DieTag[i], "0");
    EXPECT_FALSE(GameState.DieInPlay[i]);
    EXPECT_FALSE(GameState.HeldFilled[i]);
  }
}

TEST_F(TestModeTest, TheCallAfterTheLastGameReportsAndEndsTheProgram) {
  // Eight seats were in the game before the run: the report still lists five.
  StartGame(8);
  // With Normal in seat 3, the report lists seat 0 onward as Fearless, Simple, Random, Normal and
  // Cautious, taking the wins 3, 0, 4, 1, 2 from those seats.
  Begin("10", "3", "5000");
  const std::uint8_t wins[] = {3, 0, 4, 1, 2};
  for (int s = 0; s < 5; ++s) GameState.TestWins[s] = wins[s];
  // Seat 6 is given wins and a name to show that the report ignores seats past the fifth, even
  // with eight seats counted.
  GameState.TestWins[6] = 9;
  GameState.PlayerName[6] = "P6";
  GameState.PlayerCount = 8;
  // Game 10 is the last of ten, so the next call writes the report instead of setting up a game.
  GameState.TestGameNo = 10;
  timeline.Clear();
  const std::size_t posted = host.PostedCount();

  RunTestMode();
  const std::string report =
      "Test Run Complete.\r\n"
      "\r\n"
      "Player\t\t# Wins\r\n"
      "---------\t\t-----------\r\n"
      "Fearless:\t\t3\r\n"
      "Simple:\t\t0\r\n"
      "Random:\t\t4\r\n"
      "Normal:\t\t1\r\n"
      "Cautious:\t\t2\r\n"
      "\r\n"
      "Exiting...";
  EXPECT_EQ(timeline.All(), (std::vector<std::string>{"message " + report, "end"}));
  EXPECT_EQ(table.LastMessageTitle(), "") << "the program's own title";
  EXPECT_TRUE(host.Ended());
  EXPECT_EQ(host.PostedCount(), posted) << "no next game";
}

TEST_F(TestModeTest, TenGamesPlayToTheReport) {
  int runs = 0, reportAt = 0;
  std::vector<int> depths;
  // Each call records how deep the nesting went since the previous call, then resets the count, so
  // every game is measured on its own.
  Hooks().RunTestMode = [&] {
    ++runs;
    depths.push_back(NestingMaxDepth);
    ResetNesting();
    if (GameState.TestGameNo == 10) reportAt = runs;
    RunTestMode();
  };
  // "15" and "7500" fall back to 10 games and a goal of 5000, while Normal takes seat 2.
  Begin("15", "2", "7500");
  PlayToTheEnd();

  EXPECT_EQ(runs, 10) << "the first call came from the dialog";
  EXPECT_EQ(reportAt, 10) << "the eleventh call reports";
  // After the report call the game number stands one past the last game.
  EXPECT_EQ(GameState.TestGameNo, 11);
  const auto& w = GameState.TestWins;
  EXPECT_EQ(std::accumulate(w.begin(), w.begin() + 5, 0), 10);
  // The ten wins fall only in the five test seats, none in the seats beyond.
  EXPECT_EQ(std::accumulate(w.begin() + 5, w.end(), 0), 0);
  EXPECT_EQ(Events({"message"}).size(), 1u);
  EXPECT_EQ(Events({"winner"}).size(), 0u) << "no winner window in a test run";
  // Every game nests as deep as the first, however many turns it took.
  ASSERT_EQ(depths.size(), 10u);
  for (int d : depths) EXPECT_EQ(d, depths.front());
}

TEST_F(TestModeTest, AGameThePlayerStartsDuringTheRunIsCountedAndFollowedByTheNextTestGame) {
  Begin("10", "0", "5000");
  // The player abandons the first test game for a game of two Simple computers.
  NewGameSetup setup;
  setup.Count = 2;
  setup.Goal = 5000;
  setup.Seats[0] = {"Ann", true, 4};
  setup.Seats[1] = {"Bob", true, 4};
  SetUpNewGame(setup);
  PostBotTurn();
  while (host.PostedCount() > 0 && GameState.PlayerCount == 2) host.RunPosted(1);

  // The finished two-seat game is counted as a win for one of its two seats.
  EXPECT_EQ(GameState.TestWins[0] + GameState.TestWins[1], 1);
  EXPECT_EQ(GameState.TestGameNo, 2) << "the next test game has begun";
  EXPECT_EQ(GameState.PlayerCount, 5);
  EXPECT_EQ(GameState.PlayerName[0], "Normal");
}

}  // namespace
