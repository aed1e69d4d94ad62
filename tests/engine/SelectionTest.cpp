/*
 * Tests of taking dice and giving them back. They cover clicks on pictures 0–5 (the roll) and
 * 10–15 (the held tray), TakeDieShowing and TakeBackSelection, and EvaluateSelection's choice of
 * status, buttons and Actions. RecordDump takes a snapshot of the game record, so a refused action
 * can be shown to change nothing. The timeline shows whether a beep, sound, pause or button event
 * happened. Invariants are checked at the end of most tests.
 */
#include <array>
#include <string>
#include <vector>

#include "engine/Rules.h"
#include "support/EngineTest.h"
#include "support/RecordDump.h"

namespace {

class SelectionTest : public EngineTest {
 protected:
  // Reads the held tray from the left and stops at the first empty slot.
  std::vector<int> Held() const {
    std::vector<int> out;
    for (int k = 0; k < kDice && GameState.HeldFilled[k]; ++k)
      out.push_back(GameState.HeldValue[k]);
    return out;
  }
};

// Clicking the 3 only beeps and leaves the record exactly as it was. Taking the 1 scores 100,
// which is under 500, so Roll comes on but Pass does not. Nothing left in 2,3,4,6,6 scores, so
// Actions is just "r".
TEST_F(SelectionTest, ANonScoringDieBeepsAndASingleOneIsSetAside) {
  StartGame(2);
  Roll({2, 3, 4, 6, 6, 1});
  timeline.Clear();
  const std::string before = RecordDump();
  Click(1);
  EXPECT_EQ(timeline.All(), std::vector<std::string>{"beep"});
  EXPECT_EQ(RecordDump(), before);
  Click(5);
  EXPECT_EQ(Held(), std::vector<int>{1});
  EXPECT_EQ(GameState.TurnScore, 100);
  EXPECT_EQ(table.TurnScoreText(), "100");
  EXPECT_EQ(table.Status(), "Roll the dice.");
  EXPECT_TRUE(table.IsEnabled(Button::Roll));
  EXPECT_FALSE(table.IsEnabled(Button::Pass));
  EXPECT_EQ(GameState.Actions, "r");
  CheckInvariants();
}

// Clicking one 1 of a set moves all three and scores 1000 once. Since the 5 still scores and 1000
// puts the seat on the board, Actions is "rsp". In the second game the clicked 4 sits at slot 2,
// but the whole set at slots 0, 2 and 4 scores 400.
TEST_F(SelectionTest, ASetIsTakenWholeAndScoresOnce) {
  StartGame(2);
  Roll({1, 1, 1, 2, 5, 6});
  Click(1);
  EXPECT_EQ(Held(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(GameState.TurnScore, 1000);
  EXPECT_EQ(GameState.Actions, "rsp");
  Click(4);
  EXPECT_EQ(GameState.TurnScore, 1050);
  CheckInvariants();

  StartGame(2);
  Roll({4, 2, 4, 3, 4, 6});
  Click(2);
  EXPECT_EQ(GameState.TurnScore, 400);
  CheckInvariants();
}

// Clicking a single 6 moves all three pairs, ordered by face. With six dice held the player must
// roll, so Pass stays off even at 500.
TEST_F(SelectionTest, ThreePairsMoveInOrderOfFaceAndMustBeRolled) {
  StartGame(2);
  Roll({1, 5, 5, 1, 6, 6});
  Click(4);
  EXPECT_EQ(Held(), (std::vector<int>{1, 1, 5, 5, 6, 6}));
  EXPECT_EQ(GameState.TurnScore, 500);
  EXPECT_EQ(table.Status(), "All dice score - You must roll.");
  EXPECT_TRUE(table.IsEnabled(Button::Roll));
  EXPECT_FALSE(table.IsEnabled(Button::Pass));
  CheckInvariants();
}

// Three 2s and a 1 make 300 held. Both dice of the next roll, 5 and 1, score, so after taking one
// the status still asks for selection with both buttons off. Taking the last die then forces a
// roll.
TEST_F(SelectionTest, EveryDieLeftScoringMustBeTaken) {
  StartGame(2);
  Roll({2, 2, 2, 1, 6, 4});
  Click(0);
  Click(3);
  Roll({5, 1});
  EXPECT_EQ(table.Status(), "Select Dice.");
  Click(1);
  EXPECT_EQ(table.Status(), "Select Dice.");
  EXPECT_FALSE(table.IsEnabled(Button::Roll));
  EXPECT_FALSE(table.IsEnabled(Button::Pass));
  EXPECT_EQ(GameState.Actions, "s");
  Click(0);
  EXPECT_EQ(table.Status(), "All dice score - You must roll.");
  EXPECT_EQ(GameState.Actions, "r");
  CheckInvariants();
}

// The turn score is set to 450 by hand before the last die is taken. Taking the 5 brings it to
// exactly 500 with nothing banked, which is enough to pass. The 2 and 3 left score nothing, so the
// status offers only roll or pass.
TEST_F(SelectionTest, ReachingFiveHundredInTheTurnAllowsAPass) {
  StartGame(2);
  Roll({4, 4, 4, 2, 3, 6});
  Click(0);
  Roll({5, 2, 3});
  GameState.TurnScore = 450;
  shadow.NewGame();
  Click(0);
  EXPECT_EQ(GameState.TurnScore, 500);
  EXPECT_EQ(table.Status(), "Roll or pass the dice.");
  EXPECT_TRUE(table.IsEnabled(Button::Roll));
  EXPECT_TRUE(table.IsEnabled(Button::Pass));
}

// The after-selection decision, from the state left by a click.
struct AfterSelection {
  const char* name;
  std::array<const char*, 6> tags;  // "-" marks a slot not in play
  // Written to PlayerScore[0] and TurnScore before EvaluateSelection runs.
  std::int32_t banked, turn;
  const char* status;
  const char* actions;
  bool rollOn, passOn;  // for a person
};

class AfterSelectionTest : public EngineTest, public ::testing::WithParamInterface<AfterSelection> {
 protected:
  // Every face is set to 2, so each row's outcome comes from the tags and in-play flags alone.
  // Slots marked "-" go out of play with tag "0". Buttons start on for a person and off for a
  // computer. The timeline is cleared so the computer test sees only the button events of
  // EvaluateSelection.
  void Arrange(bool computer) {
    const AfterSelection& c = GetParam();
    StartGame(2, {computer});
    GameState.PlayerScore[0] = c.banked;
    GameState.TurnScore = c.turn;
    for (int i = 0; i < kDice; ++i) {
      const std::string t = c.tags[i];
      GameState.DieInPlay[i] = t != "-";
      GameState.DieTag[i] = t == "-" ? "0" : t;
      GameState.DieValue[i] = 2;
    }
    table.SetEnabled(Button::Roll, !computer);
    table.SetEnabled(Button::Pass, !computer);
    timeline.Clear();
    EvaluateSelection();
  }
};

TEST_P(AfterSelectionTest, PersonGetsStatusButtonsAndActions) {
  Arrange(false);
  EXPECT_EQ(table.Status(), GetParam().status);
  EXPECT_EQ(GameState.Actions, GetParam().actions);
  EXPECT_EQ(table.IsEnabled(Button::Roll), GetParam().rollOn);
  EXPECT_EQ(table.IsEnabled(Button::Pass), GetParam().passOn);
}

// Status and Actions match the person's. No button event may end in "on", whatever the row allows.
TEST_P(AfterSelectionTest, ComputerButtonsAreNeverEnabled) {
  Arrange(true);
  EXPECT_EQ(table.Status(), GetParam().status);
  EXPECT_EQ(GameState.Actions, GetParam().actions);
  for (const auto& e : Events({"button"})) EXPECT_NE(e.substr(e.size() - 2), "on") << e;
}

// When every die left scores, the player must select. With none in play, the player must roll.
// With nothing left to take, rolling is allowed, and passing is added only at 500 banked or 500
// this turn: 450/300 is refused, 500/50 and 0/500 are allowed. With a die to take, Actions is "rs"
// under the threshold and "rsp" at 1000.
INSTANTIATE_TEST_SUITE_P(Rows, AfterSelectionTest,
                         ::testing::Values(AfterSelection{"AllLeftScore",
                                                          {"-", "-", "1", "5", "-", "-"},
                                                          3000,
                                                          600,
                                                          "Select Dice.",
                                                          "s",
                                                          false,
                                                          false},
                                           AfterSelection{"NoneInPlay",
                                                          {"-", "-", "-", "-", "-", "-"},
                                                          3000,
                                                          600,
                                                          "All dice score - You must roll.",
                                                          "r",
                                                          true,
                                                          false},
                                           AfterSelection{"NothingToSelectNotOnBoard",
                                                          {"-", "0", "0", "-", "-", "-"},
                                                          450,
                                                          300,
                                                          "Roll the dice.",
                                                          "r",
                                                          true,
                                                          false},
                                           AfterSelection{"NothingToSelectOnBoardByBank",
                                                          {"-", "0", "0", "-", "-", "-"},
                                                          500,
                                                          50,
                                                          "Roll or pass the dice.",
                                                          "rp",
                                                          true,
                                                          true},
                                           AfterSelection{"NothingToSelectOnBoardByTurn",
                                                          {"-", "0", "0", "-", "-", "-"},
                                                          0,
                                                          500,
                                                          "Roll or pass the dice.",
                                                          "rp",
                                                          true,
                                                          true},
                                           AfterSelection{"SelectNotOnBoard",
                                                          {"-", "0", "5", "-", "-", "-"},
                                                          0,
                                                          450,
                                                          "Select dice or roll.",
                                                          "rs",
                                                          true,
                                                          false},
                                           AfterSelection{"SelectOnBoard",
                                                          {"-", "0", "5", "-", "-", "-"},
                                                          0,
                                                          1000,
                                                          "Roll, select, or pass the dice.",
                                                          "rsp",
                                                          true,
                                                          true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first 1 comes from slot 0 and the second from slot 2, making 200. Faces that no in-play die
// shows, including the 1 now both are taken, do nothing and make no sound. A 3 is shown but scores
// nothing, so it beeps and changes nothing.
TEST_F(SelectionTest, ADigitTakesTheLeftmostDieInPlayShowingItsFace) {
  StartGame(2);
  Roll({1, 5, 1, 3, 4, 6});
  TakeDieShowing(1);
  EXPECT_FALSE(GameState.DieInPlay[0]);
  EXPECT_TRUE(GameState.DieInPlay[2]);
  EXPECT_EQ(Held(), std::vector<int>{1});
  TakeDieShowing(1);
  EXPECT_FALSE(GameState.DieInPlay[2]);
  EXPECT_EQ(GameState.TurnScore, 200);

  const std::string before = RecordDump();
  timeline.Clear();
  for (int face : {1, 2, 0, 7}) TakeDieShowing(face);  // no die in play shows these
  EXPECT_EQ(RecordDump(), before);
  EXPECT_EQ(timeline.All(), std::vector<std::string>{});
  TakeDieShowing(3);  // in play, but it scores nothing
  EXPECT_EQ(timeline.All(), std::vector<std::string>{"beep"});
  EXPECT_EQ(RecordDump(), before);
  ExpectInvariants(nullptr, &table);
}

// Both dice taken since the roll go back, and the record equals the snapshot taken after the roll:
// the 1 and 5 held from the first roll and 150. A second call finds nothing to return and stays
// silent.
TEST_F(SelectionTest, BackspaceTakesBackEveryDieSetAsideSinceTheLastRoll) {
  StartGame(2);
  Roll({1, 5, 2, 3, 4, 4});
  Click(0);
  Click(1);
  Roll({3, 5, 1, 4});
  const std::string afterRoll = RecordDump();
  Click(2);
  Click(1);
  TakeBackSelection();
  EXPECT_EQ(Held(), (std::vector<int>{1, 5}));
  EXPECT_EQ(GameState.TurnScore, 150);
  EXPECT_EQ(RecordDump(), afterRoll);

  timeline.Clear();
  TakeBackSelection();  // nothing set aside since the roll: nothing happens
  EXPECT_EQ(RecordDump(), afterRoll);
  EXPECT_EQ(timeline.All(), std::vector<std::string>{});
  ExpectInvariants(nullptr, &table);
}

// Pictures 10 and 11 hold dice from the earlier roll, so clicking them does nothing. Clicking 13,
// a die of this roll, returns both dice taken since the roll to their old slots, 1 and 2. Each
// returned die plays undo.wav. The status gains " (Undo)", and the record matches the after-roll
// snapshot.
TEST_F(SelectionTest, UndoReturnsTheDiceOfTheLastRollOnly) {
  StartGame(2);
  Roll({1, 5, 2, 3, 4, 4});
  Click(0);
  Click(1);
  Roll({3, 5, 1, 4});
  const std::string afterRoll = RecordDump();
  Click(2);
  Click(1);
  ASSERT_EQ(Held(), (std::vector<int>{1, 5, 1, 5}));
  timeline.Clear();
  Click(10);  // a die of the earlier roll
  Click(11);
  EXPECT_EQ(timeline.All(), std::vector<std::string>{});
  Click(13);
  EXPECT_EQ(Held(), (std::vector<int>{1, 5}));
  EXPECT_EQ(GameState.DieInPlay, (std::array<bool, 6>{true, true, true, true, false, false}));
  EXPECT_EQ(table.Face(1), 5);
  EXPECT_EQ(table.Face(2), 1);
  EXPECT_EQ(GameState.TurnScore, 150);
  EXPECT_EQ(GameState.Actions, "s");
  EXPECT_EQ(table.Status(), "Select Dice. (Undo)");
  EXPECT_EQ(Events({"sound"}), (std::vector<std::string>{"sound undo.wav", "sound undo.wav"}));
  EXPECT_FALSE(table.IsEnabled(Button::Roll));
  EXPECT_EQ(RecordDump(), afterRoll);
  CheckInvariants();
}

// Three pairs leave no die of the roll in play, and clicks on every held picture are then refused
// without sound.
TEST_F(SelectionTest, NoUndoOnceEveryDieOfTheRollIsTaken) {
  StartGame(2);
  Roll({1, 1, 5, 5, 6, 6});
  Click(0);
  const std::string before = RecordDump();
  timeline.Clear();
  for (int h = 10; h <= 15; ++h) Click(h);
  EXPECT_EQ(RecordDump(), before);
  EXPECT_EQ(timeline.All(), std::vector<std::string>{});
}

// After hot dice HeldAtRoll reads 6 while the held tray is empty. Undoing the one die taken from
// the new roll sets HeldAtRoll to 0 and returns the score to 500, its value before the roll.
TEST_F(SelectionTest, UndoAfterHotDiceReleasesOnlyTheNewRoll) {
  StartGame(2);
  Roll({1, 1, 5, 5, 6, 6});
  Click(0);
  Roll({1, 2, 3, 4, 6, 6});
  ASSERT_EQ(GameState.HeldAtRoll, 6);
  Click(0);
  Click(10);
  EXPECT_EQ(GameState.HeldAtRoll, 0);
  EXPECT_EQ(Held(), std::vector<int>{});
  EXPECT_EQ(GameState.TurnScore, 500);
  CheckInvariants();
}

// The restored status comes from UndoActions. Each known set of letters has its own text ending in
// " (Undo)", and an unknown one such as "x" leaves the status as it was. Actions is copied from
// UndoActions in every row.
TEST_F(SelectionTest, UndoShowsTheTextOfTheRestoredActions) {
  const std::pair<const char*, const char*> rows[] = {
      {"r", "Roll the dice. (Undo)"},
      {"s", "Select Dice. (Undo)"},
      {"p", "Pass The Dice. (Undo)"},
      {"sp", "Select Dice or Pass Dice. (Undo)"},
      {"rp", "Roll or pass the dice. (Undo)"},
      {"rs", "Select dice or roll. (Undo)"},
      {"rsp", "Roll, select, or pass the dice. (Undo)"},
      {"x", "unchanged"},
  };
  for (const auto& [actions, text] : rows) {
    StartGame(2);
    Roll({1, 2, 3, 4, 6, 6});
    Click(0);
    GameState.UndoActions = actions;
    table.ShowStatus("unchanged");
    Click(10);
    EXPECT_EQ(table.Status(), text) << actions;
    EXPECT_EQ(GameState.Actions, actions);
  }
}

// Indexes outside 0–5 and 10–15, including the extremes of a 16-bit value, change neither the
// record nor the timeline.
TEST_F(SelectionTest, ClicksOnNoPictureChangeNothing) {
  StartGame(2);
  Roll({1, 5, 2, 3, 4, 4});
  Click(0);
  const std::string before = RecordDump();
  timeline.Clear();
  for (int index : {-3, -1, 6, 7, 9, 16, 99, 32767, -32768}) Click(index);
  EXPECT_EQ(RecordDump(), before);
  EXPECT_EQ(timeline.All(), std::vector<std::string>{});
  CheckInvariants();
}

// Calls Picture1_Click directly over -2 to 17 before any game has started; none of the calls may
// touch the record or the timeline.
TEST_F(SelectionTest, ClicksBeforeAnyGameChangeNothing) {
  const std::string before = RecordDump();
  for (int index = -2; index <= 17; ++index) Picture1_Click(index);
  EXPECT_EQ(RecordDump(), before);
  EXPECT_EQ(timeline.All(), std::vector<std::string>{});
}

// At speed two the computer takes three 3s with no pause at all, yet three sound events are still
// recorded.
TEST_F(SelectionTest, ComputerAtSpeedTwoTakesASetWithoutPauses) {
  StartGame(2, {true});
  Settings.ComputerSpeed = 2;
  Roll({3, 3, 3, 2, 4, 6});
  timeline.Clear();
  Click(0);
  EXPECT_EQ(timeline.TotalPause(), 0);
  EXPECT_EQ(Events({"sound"}).size(), 3u);
}

TEST_F(SelectionTest, MoveToHeldTrayIgnoresSlotsWithoutADie) {
  StartGame(2);
  const std::string before = RecordDump();
  // The slots are tried before any roll, so none of them holds a die. Out-of-range slots -1 and 6
  // are tried too, and the record must not change.
  for (int slot : {-1, 0, 5, 6}) MoveToHeldTray(slot);  // every slot holds 99 or 0
  EXPECT_EQ(RecordDump(), before);
}

}  // namespace
