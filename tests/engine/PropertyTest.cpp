// Thousands of calls in any order, allowed or not, on dice from a seeded source: after each, the
// record still holds together.
#include "engine/Nesting.h"
#include "engine/Random.h"
#include "engine/Rules.h"
#include "support/EngineTest.h"

namespace {

class PropertyTest : public EngineTest, public ::testing::WithParamInterface<std::uint64_t> {
 protected:
  int Pick(int n) { return static_cast<int>(dice_.Next() % static_cast<std::uint64_t>(n)); }

  void NewGame() {
    std::vector<bool> computers;
    for (int i = 0; i < 8; ++i) computers.push_back(Pick(3) == 0);
    StartGame(1 + Pick(8), computers, Pick(2) ? 5000 : 10000);
    Settings.ComputerSpeed = static_cast<std::uint8_t>(Pick(3));
    Settings.SortDice = Pick(2);
    Settings.MarkScorers = Pick(2);
    Settings.SoundOff = Pick(2);
    // Scores near the goal, so that seats go out and games end within the run.
    for (int s = 0; s < 8; ++s) GameState.PlayerScore[s] = 500 * Pick(11);
  }

  RandomSource dice_{GetParam()};
};

TEST_P(PropertyTest, AnySequenceOfCallsKeepsTheInvariants) {
  random.FallBackTo(GetParam() * 7919 + 1);
  int turnsPosted = 0;
  Hooks().StartBotTurn = [&] { ++turnsPosted; };
  static const int kIndexes[] = {-3, -1, 0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 99};
  int gamesEnded = 0;
  for (int step = 0; step < 3000; ++step) {
    const int what = Pick(100);
    if (what < 2) {
      NewGame();
    } else if (what < 30) {
      shadow.Roll();
    } else if (what < 85) {
      Click(kIndexes[Pick(sizeof kIndexes / sizeof kIndexes[0])]);
    } else {
      const bool inGame = GameState.CurrentPlayer != kNobody;
      Pass();
      gamesEnded += inGame && GameState.GameOver;
    }
    host.RunPosted();
    ASSERT_EQ(NestingDepth, 0);
    SCOPED_TRACE("step " + std::to_string(step));
    CheckInvariants();
    if (::testing::Test::HasFailure()) return;
    timeline.Clear();
  }
  EXPECT_LE(NestingMaxDepth, 2);
  RecordProperty("games_ended", gamesEnded);
  RecordProperty("computer_turns", turnsPosted);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PropertyTest, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
