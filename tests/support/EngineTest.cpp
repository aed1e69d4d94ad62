/*
 * Gives each rules test a fresh engine state, settings and hooks, binds the fake table and host
 * for the test and unbinds them after, and starts games and rolls through the scripted random
 * source and the turn shadow.
 */
#include "support/EngineTest.h"

#include "engine/Nesting.h"
#include "engine/Seams.h"

void EngineTest::SetUp() {
  ResetGameState();
  ResetSettings();
  Settings.TempDir = kSoundDir;
  Hooks() = EngineHooks{};
  ResetNesting();
  BindTable(&table);
  BindHost(&host);
}

void EngineTest::TearDown() {
  BindTable(nullptr);
  BindHost(nullptr);
  Hooks() = EngineHooks{};
  // Each operation has returned by then, so nesting is back at zero.
  EXPECT_EQ(NestingDepth, 0);
}

void EngineTest::StartGame(int count, std::vector<bool> computers, std::int16_t goal,
                           std::uint8_t style) {
  NewGameSetup setup;
  for (int i = 0; i < kSeats; ++i) {
    setup.Seats[i].Name = "P" + std::to_string(i);
    setup.Seats[i].Computer = i < static_cast<int>(computers.size()) && computers[i];
    setup.Seats[i].Style = style;
  }
  setup.Count = count;
  setup.Goal = goal;
  SetUpNewGame(setup);
  // The shadow's count restarts with the game, so TurnScore checks begin at 0.
  shadow.NewGame();
  timeline.Clear();
}

void EngineTest::Roll(const std::vector<int>& faces) {
  random.PushRoll(faces);
  shadow.Roll();
}
