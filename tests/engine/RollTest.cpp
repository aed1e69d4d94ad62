/*
 * Tests of the roll: how many random numbers each die generator draws and which draw decides the
 * face, the Bubble sort and divider position helpers, and what cmdRoll_Click leaves behind. That
 * covers the faces in the tray, the held tray after hot dice, the status text, buttons and
 * Actions, computer farkles, sorting and scoring markers, and the sound and pause pattern of the
 * animation. Most tests call StartGame from the EngineTest fixture and queue faces through random,
 * either with the Roll helper or with PushRoll and then cmdRoll_Click. They then check GameState,
 * the table and the timeline, usually ending with CheckInvariants.
 */
#include <array>
#include <string>
#include <vector>

#include "engine/Pacing.h"
#include "engine/Rules.h"
#include "support/EngineTest.h"

namespace {

class RollTest : public EngineTest {
 protected:
  // Copies the six DieValue entries into ints so a whole tray compares against a vector literal.
  // Slots left out of a roll read 99 here, as the two-held test shows.
  std::vector<int> RollTray() const {
    std::vector<int> out;
    for (int i = 0; i < kDice; ++i) out.push_back(GameState.DieValue[i]);
    return out;
  }
};

// Each face is queued once for GetDie2 and once for RandomDie. The counter moves by 300 for
// GetDie2 and by 750 more for RandomDie, so 1050 from the same starting point. Pending() being
// zero at the end shows no queued draw was left unused.
TEST_F(RollTest, GetDie2DrawsThreeHundredNumbersAndRandomDieSevenHundredFifty) {
  for (int face = 1; face <= 6; ++face) {
    random.PushGetDie2(face);
    const long before = random.Draws();
    EXPECT_EQ(GetDie2(), face);
    EXPECT_EQ(random.Draws() - before, 300);
    random.PushRandomDie(face);
    EXPECT_EQ(RandomDie(6), face);
    EXPECT_EQ(random.Draws() - before, 1050);
  }
  EXPECT_EQ(random.Pending(), 0u);
}

// Of the 750 draws that RandomDie consumes, the first 749 are 0.99 and only the last is 0.0. The
// result of 1 shows that only the final draw decides the face.
TEST_F(RollTest, RandomDieKeepsOnlyTheLastDraw) {
  for (int k = 0; k < 749; ++k) random.Push(0.99);
  random.Push(0.0);
  EXPECT_EQ(RandomDie(6), 1);
}

// 1.0, 1.5 and -0.5 lie at or outside the unit interval. Each batch of 1050 covers one GetDie2
// (300 draws) and one RandomDie (750), and both must still return a face from 1 to 6. RandomDie(0)
// returns 1 even though there are no sides.
TEST_F(RollTest, DieGeneratorsStayInRangeWhateverTheHostReturns) {
  random.FallBackTo(7);
  for (double r : {1.0, 1.5, -0.5}) {
    for (int k = 0; k < 1050; ++k) random.Push(r);
    const int a = GetDie2(), b = RandomDie(6);
    EXPECT_TRUE(a >= 1 && a <= 6);
    EXPECT_TRUE(b >= 1 && b <= 6);
  }
  EXPECT_EQ(RandomDie(0), 1);
}

// Bubble(count) sorts only the first count entries of DieValue in ascending order and leaves the
// rest alone. For example {3,1,2,9,9,9} with count 3 gives {1,2,3,9,9,9}. A count of 0 or 1
// changes nothing, a count above six sorts all six, and a negative count leaves the tray as it
// was.
TEST_F(RollTest, BubbleSortsTheFirstDiceOnly) {
  struct Case {
    std::array<std::int16_t, 6> in;
    int count;
    std::array<std::int16_t, 6> out;
  };
  const Case cases[] = {
      {{6, 5, 4, 3, 2, 1}, 6, {1, 2, 3, 4, 5, 6}},
      {{3, 1, 2, 9, 9, 9}, 3, {1, 2, 3, 9, 9, 9}},
      {{5, 1, 99, 99, 99, 99}, 1, {5, 1, 99, 99, 99, 99}},
      {{2, 2, 1, 1, 3, 3}, 6, {1, 1, 2, 2, 3, 3}},
      {{4, 3, 2, 1, 0, 0}, 0, {4, 3, 2, 1, 0, 0}},
      {{6, 5, 4, 3, 2, 1}, 99, {1, 2, 3, 4, 5, 6}},
      {{6, 5, 4, 3, 2, 1}, -4, {6, 5, 4, 3, 2, 1}},
  };
  for (const auto& c : cases) {
    GameState.DieValue = c.in;
    Bubble(c.count);
    EXPECT_EQ(GameState.DieValue, c.out) << "count " << c.count;
  }
}

TEST_F(RollTest, DividerStandsRightOfTheHeldDice) {
  // The divider stands at 545 for one held die and moves 600 per extra die, so three held gives
  // 545 + 2 × 600 = 1745. For none, six, or an out-of-range count it reads 0.
  const int expected[] = {0, 545, 1145, 1745, 2345, 2945, 0};
  for (int n = 0; n <= 6; ++n) EXPECT_EQ(DividerLeft(n), expected[n]) << n;
  EXPECT_EQ(DividerLeft(-1), 0);
  EXPECT_EQ(DividerLeft(99), 0);
}

// The first roll of a turn has nothing held, so all six dice are in play and the divider reads -1.
// Pass stays off even though the seat has 3000 banked. Actions and UndoActions are both "s".
TEST_F(RollTest, FirstRollThrowsSixDiceAndNeverAllowsAPass) {
  StartGame(2);
  GameState.PlayerScore[0] = 3000;
  Roll({1, 2, 3, 4, 6, 6});
  EXPECT_EQ(RollTray(), (std::vector<int>{1, 2, 3, 4, 6, 6}));
  EXPECT_EQ(GameState.DieInPlay, (std::array<bool, 6>{true, true, true, true, true, true}));
  EXPECT_EQ(table.Divider(), -1);
  EXPECT_EQ(GameState.HeldAtRoll, 0);
  EXPECT_EQ(table.Status(), "Select Dice.");
  EXPECT_FALSE(table.IsEnabled(Button::Roll));
  EXPECT_FALSE(table.IsEnabled(Button::Pass));
  EXPECT_EQ(GameState.Actions, "s");
  EXPECT_EQ(GameState.UndoActions, "s");
  EXPECT_EQ(random.Pending(), 0u);
  CheckInvariants();
}

// Holding the 1 and the 5 scores 150. The next roll throws four dice into slots 0–3, and slots 4
// and 5 get face 99, tag "99" and leave play. The divider moves to DividerLeft(2) = 1145.
// UndoTurnScore keeps the 150 that the score stood at when the roll was made.
TEST_F(RollTest, RollWithTwoDiceHeldThrowsFourIntoTheLeftSlots) {
  StartGame(2);
  Roll({1, 5, 2, 3, 4, 4});
  Click(0);
  Click(1);
  Roll({3, 5, 1, 4});
  EXPECT_EQ(RollTray(), (std::vector<int>{3, 5, 1, 4, 99, 99}));
  EXPECT_EQ(GameState.DieTag[4], "99");
  EXPECT_EQ(GameState.DieTag[5], "99");
  EXPECT_EQ(GameState.DieInPlay, (std::array<bool, 6>{true, true, true, true, false, false}));
  EXPECT_EQ(table.Divider(), 1145);
  EXPECT_EQ(GameState.HeldAtRoll, 2);
  EXPECT_EQ(GameState.UndoTurnScore, 150);
  EXPECT_EQ(random.Pending(), 0u);
  CheckInvariants();
}

// 1,1,5,5,6,6 is three pairs, so clicking one die takes all six for 500. The next roll records
// HeldAtRoll as 6, then empties the held tray and hides pictures 10–15. All six dice go back into
// play and the turn score of 500 is kept.
TEST_F(RollTest, HotDiceEmptyTheHeldTrayAndKeepTheTurnScore) {
  StartGame(2);
  Roll({1, 1, 5, 5, 6, 6});
  Click(3);
  ASSERT_EQ(GameState.TurnScore, 500);
  Roll({2, 3, 4, 6, 2, 1});
  EXPECT_EQ(GameState.HeldAtRoll, 6);
  EXPECT_EQ(GameState.HeldFilled, (std::array<bool, 6>{}));
  for (int k = 10; k <= 15; ++k) EXPECT_FALSE(table.ShowsDie(k)) << k;
  EXPECT_EQ(GameState.DieInPlay, (std::array<bool, 6>{true, true, true, true, true, true}));
  EXPECT_EQ(table.Divider(), -1);
  EXPECT_EQ(GameState.TurnScore, 500);
  // The held tray was emptied, so this roll may not be passed.
  EXPECT_EQ(GameState.Actions, "s");
  CheckInvariants();
}

// The after-roll decision: conditions in, status, buttons and Actions out.
struct AfterRoll {
  const char* name;
  // Written to PlayerScore[0] before the roll.
  std::int32_t banked;
  // Written to TurnScore before the roll; the roll must copy it into UndoTurnScore.
  std::int32_t turn;
  std::vector<int> held;   // faces held before the roll
  std::vector<int> faces;  // the roll
  const char* status;
  bool passStaysOn;  // Pass was on before the roll and is left alone
  // Expected in both Actions and UndoActions after the roll.
  const char* actions;
};

class AfterRollTest : public EngineTest, public ::testing::WithParamInterface<AfterRoll> {};

// The held tray is filled directly: HeldFilled, HeldValue and picture 10+k. Both buttons are
// switched on first, so the test can see which ones the roll turns off. Roll always ends off, and
// Pass is left on only in the rows that allow a pass. Farkled must stay false because every row's
// roll contains a scoring die.
TEST_P(AfterRollTest, SetsStatusButtonsAndActions) {
  const AfterRoll& c = GetParam();
  StartGame(2);
  GameState.PlayerScore[0] = c.banked;
  GameState.TurnScore = c.turn;
  for (std::size_t k = 0; k < c.held.size(); ++k) {
    GameState.HeldFilled[k] = true;
    GameState.HeldValue[k] = static_cast<std::int16_t>(c.held[k]);
    table.SetDie(10 + static_cast<int>(k), c.held[k]);
  }
  table.SetEnabled(Button::Roll, true);
  table.SetEnabled(Button::Pass, true);
  random.PushRoll(c.faces);
  cmdRoll_Click();
  EXPECT_EQ(table.Status(), c.status);
  EXPECT_FALSE(table.IsEnabled(Button::Roll));
  EXPECT_EQ(table.IsEnabled(Button::Pass), c.passStaysOn);
  EXPECT_EQ(GameState.Actions, c.actions);
  EXPECT_EQ(GameState.UndoActions, c.actions);
  EXPECT_EQ(GameState.UndoTurnScore, c.turn);
  EXPECT_FALSE(GameState.Farkled);
}

// Read together, the rows allow a pass after a roll only when some dice are held and the seat is
// on the board. That means 500 or more either banked (500 with a 300 turn) or earned this turn
// (600 with nothing banked; 300 is not enough). A roll in which every die scores, such as {1,5},
// forbids the pass even for a seat with 3000 banked. A first roll with nothing held forbids it,
// and so does the roll after six held dice.
INSTANTIATE_TEST_SUITE_P(
    Rows, AfterRollTest,
    ::testing::Values(
        AfterRoll{
            "AllScoreEvenOnBoard", 3000, 200, {2, 2, 2, 6}, {1, 5}, "Select Dice.", false, "s"},
        AfterRoll{"OnBoardByTurnWithDiceHeld",
                  0,
                  600,
                  {1, 5},
                  {1, 3, 4, 6},
                  "Select Dice or Pass Dice.",
                  true,
                  "sp"},
        AfterRoll{"NotOnBoard", 0, 300, {1, 5}, {1, 3, 4, 6}, "Select Dice.", false, "s"},
        AfterRoll{"OnBoardByBank",
                  500,
                  300,
                  {1, 5},
                  {1, 3, 4, 6},
                  "Select Dice or Pass Dice.",
                  true,
                  "sp"},
        AfterRoll{"NoDiceHeldOnBoard", 3000, 0, {}, {1, 2, 3, 4, 6, 6}, "Select Dice.", false, "s"},
        AfterRoll{"AfterHotDice",
                  3000,
                  600,
                  {1, 1, 1, 5, 5, 5},
                  {1, 2, 3, 4, 6, 6},
                  "Select Dice.",
                  false,
                  "s"}),
    [](const auto& info) { return std::string(info.param.name); });

// No die of 2,3,4,6,6,3 scores, so the computer's roll sets Farkled and leaves only "p" in
// Actions. Play still sits with seat 0, and both buttons stay off because the seat is played by
// the computer.
TEST_F(RollTest, ComputerFarkleDisablesBothButtonsAndLeavesAPass) {
  StartGame(2, {true});
  Settings.ComputerSpeed = 2;
  Roll({2, 3, 4, 6, 6, 3});
  EXPECT_TRUE(GameState.Farkled);
  EXPECT_EQ(GameState.Actions, "p");
  EXPECT_EQ(GameState.UndoActions, "p");
  EXPECT_EQ(GameState.CurrentPlayer, 0);
  EXPECT_FALSE(table.IsEnabled(Button::Roll));
  EXPECT_FALSE(table.IsEnabled(Button::Pass));
  CheckInvariants();
}

TEST_F(RollTest, SortDiceShowsTheFacesAscending) {
  StartGame(2);
  Settings.SortDice = true;
  Roll({6, 3, 1, 5, 2, 2});
  EXPECT_EQ(RollTray(), (std::vector<int>{1, 2, 2, 3, 5, 6}));
  CheckInvariants();
}

// With MarkScorers on, the markers after the roll sit only on the lone 1 and 5 (slots 1 and 3).
// The stale marker on slot 5 is cleared. Taking the 1 removes its marker, and undoing by clicking
// held picture 10 brings it back.
TEST_F(RollTest, MarkersFollowTheTags) {
  StartGame(2);
  Settings.MarkScorers = true;
  table.ShowMarker(5, true);  // a stale marker from an earlier roll
  Roll({2, 1, 3, 5, 4, 4});
  const bool expected[] = {false, true, false, true, false, false};
  for (int i = 0; i < kDice; ++i) EXPECT_EQ(table.Marker(i), expected[i]) << i;
  Click(1);
  EXPECT_FALSE(table.Marker(1));
  Click(10);  // undo
  EXPECT_TRUE(table.Marker(1));
}

struct Animation {
  // How many dice are rolled; the rest of the six are held as twos.
  int dice;
  const char* sound;
  // Animation frames per die.
  int frames;
  // Length of each pause recorded on the timeline.
  int pause;
};

class AnimationTest : public EngineTest, public ::testing::WithParamInterface<Animation> {};

// The expected timeline is one sound followed by frames × dice pauses. Each die in each frame
// draws 300 numbers. The final faces then come from RandomDie for half the dice, rounded up (750
// each), and from GetDie2 for the rest (300 each). For three dice at ten frames that is 30 × 300 +
// 2 × 750 + 1 × 300 = 10800.
TEST_P(AnimationTest, PlaysTheSoundThenPausesAfterEveryDieOfEveryFrame) {
  const Animation& c = GetParam();
  StartGame(2);
  for (int k = 0; k < 6 - c.dice; ++k) {
    GameState.HeldFilled[k] = true;
    GameState.HeldValue[k] = 2;
    table.SetDie(10 + k, 2);
  }
  timeline.Clear();
  random.PushRoll(std::vector<int>(c.dice, 5));
  const long before = random.Draws();
  cmdRoll_Click();
  std::vector<std::string> expected = {std::string("sound ") + c.sound};
  for (int k = 0; k < c.frames * c.dice; ++k)
    expected.push_back("pause " + std::to_string(c.pause));
  EXPECT_EQ(Events({"sound", "pause"}), expected);
  EXPECT_EQ(random.Draws() - before,
            c.frames * c.dice * 300 + (c.dice + 1) / 2 * 750 + c.dice / 2 * 300);
  EXPECT_EQ(Pacing::kRollFrames[c.dice], c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AnimationTest,
    ::testing::Values(Animation{1, "11d.wav", 20, 20}, Animation{2, "33d.wav", 15, 15},
                      Animation{3, "33d.wav", 10, 13}, Animation{4, "33d.wav", 8, 13},
                      Animation{5, "33d.wav", 7, 11}, Animation{6, "33d.wav", 5, 10}));

// At speed two no frames are drawn, so the six final faces alone use 3 × 750 + 3 × 300 = 3150
// numbers. No sound or pause reaches the timeline.
TEST_F(RollTest, ComputerAtSpeedTwoRollsWithoutAnimationOrSound) {
  StartGame(2, {true});
  Settings.ComputerSpeed = 2;
  random.PushRoll({1, 2, 3, 4, 6, 6}, false);
  cmdRoll_Click();
  EXPECT_EQ(random.Draws(), 3 * 750 + 3 * 300);
  EXPECT_EQ(Events({"sound", "pause"}), std::vector<std::string>{});
  EXPECT_EQ(RollTray(), (std::vector<int>{1, 2, 3, 4, 6, 6}));
}

// Speed one plays the full six-die animation: 5 frames × 6 dice × 10 = 300 of pause, with the
// 33d.wav sound.
TEST_F(RollTest, ComputerAtSpeedOneIsAnimated) {
  StartGame(2, {true});
  Settings.ComputerSpeed = 1;
  Roll({1, 2, 3, 4, 6, 6});
  EXPECT_EQ(timeline.TotalPause(), 300);
  EXPECT_EQ(Events({"sound"}), std::vector<std::string>{"sound 33d.wav"});
}

// Sound is dropped, but the six-die pauses still total 300.
TEST_F(RollTest, SoundOffKeepsThePauses) {
  StartGame(2);
  Settings.SoundOff = true;
  Roll({1, 2, 3, 4, 6, 6});
  EXPECT_EQ(Events({"sound"}), std::vector<std::string>{});
  EXPECT_EQ(timeline.TotalPause(), 300);
}

// With no game started, CurrentPlayer is kNobody. Twenty rolls, each followed by clicks on every
// tray slot, must keep the invariants and must leave the seat unset.
TEST_F(RollTest, RollWithoutAGameDoesNotReachOutsideTheSeats) {
  random.FallBackTo(3);
  for (int k = 0; k < 20; ++k) {
    shadow.Roll();
    for (int i = 0; i < kDice; ++i) Click(i);
    CheckInvariants();
  }
  EXPECT_EQ(GameState.CurrentPlayer, kNobody);
}

}  // namespace
