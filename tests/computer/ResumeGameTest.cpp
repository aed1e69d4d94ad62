// A game left unfinished in the record, turned into the description a game is set up from; and
// what this program refuses to take up.
#include <gtest/gtest.h>

#include <functional>

#include "computer/BotStyle.h"
#include "computer/ResumeGame.h"

namespace {

// Every rejection row below starts from this valid record and changes one field. It has a person
// and two computers whose styles are given by name, and seat 0 already out at 10250 over the goal
// of 10000. Seat 2 is to play, and seats 0 and 2 both stand above 9900.
RecordSetUp LeftInTheLastRound() {
  RecordSetUp left;
  left.seats = {{"Ann", false, ""}, {"Bo", true, "Cautious"}, {"Cy", true, "Random"}};
  left.goal = 10000;
  left.banked = {10250, 3100, 9900};
  left.toPlay = 2;
  left.outSeat = 0;
  left.continues = 17;
  return left;
}

TEST(ResumeGameTest, TheSeatsScoresGoalTurnAndLastRoundComeBackWithTheStylesCodes) {
  // The optional is empty when the record is refused, so ASSERT_TRUE stops the test before any
  // dereference.
  const std::optional<NewGameSetup> setup = SetUpToResume(LeftInTheLastRound());
  ASSERT_TRUE(setup);
  EXPECT_EQ(setup->Count, 3);
  EXPECT_EQ(setup->Rows, 3) << "the rows after the game's seats keep what they hold";
  const struct {
    const char* name;
    bool computer;
    int style;
    std::int32_t score;
  } seats[] = {
      {"Ann", false, kNormal, 10250}, {"Bo", true, kCautious, 3100}, {"Cy", true, kRandom, 9900}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(setup->Seats[i].Name, seats[i].name);
    EXPECT_EQ(setup->Seats[i].Computer, seats[i].computer);
    // Only computer seats have their style checked, so a person's empty style string sets no
    // expectation on Style.
    if (seats[i].computer) {
      EXPECT_EQ(setup->Seats[i].Style, seats[i].style);
    }
    EXPECT_EQ(setup->Seats[i].Score, seats[i].score);
  }
  EXPECT_EQ(setup->Goal, 10000);
  EXPECT_EQ(setup->CurrentPlayer, 2);
  EXPECT_EQ(setup->OutPlayer, 0);
  EXPECT_EQ(setup->Continues, 17);

  RecordSetUp nobodyOut = LeftInTheLastRound();
  // An out seat of -1 means nobody has gone out yet, and it must come back as kNobody rather than
  // as -1.
  nobodyOut.outSeat = -1;
  EXPECT_EQ(SetUpToResume(nobodyOut)->OutPlayer, kNobody);
}

TEST(ResumeGameTest, AGameThisProgramCannotPlayIsNotTakenUp) {
  struct Row {
    const char* what;
    std::function<void(RecordSetUp&)> change;
  };
  const Row rows[] = {
      {"one seat", [](RecordSetUp& s) { s.seats.resize(1), s.banked.resize(1), s.toPlay = 0; }},
      {"nine seats", [](RecordSetUp& s) { s.seats.resize(9, s.seats[0]), s.banked.resize(9, 0); }},
      {"a goal of 4000", [](RecordSetUp& s) { s.goal = 4000; }},
      {"a seat to play beyond the seats", [](RecordSetUp& s) { s.toPlay = 3; }},
      {"a seat to play below 0", [](RecordSetUp& s) { s.toPlay = -1; }},
      {"the seat that went out to play", [](RecordSetUp& s) { s.toPlay = 0; }},
      {"a seat gone out beyond the seats", [](RecordSetUp& s) { s.outSeat = 3; }},
      {"a score below 0", [](RecordSetUp& s) { s.banked[1] = -50; }},
      {"scores of two seats only", [](RecordSetUp& s) { s.banked.pop_back(); }},
      {"a style of a later version", [](RecordSetUp& s) { s.seats[1].style = "Grandmaster"; }},
      {"a computer without a style", [](RecordSetUp& s) { s.seats[2].style = ""; }},
  };
  for (const Row& row : rows) {
    // A fresh copy for each row keeps one row's change from leaking into the next.
    RecordSetUp left = LeftInTheLastRound();
    row.change(left);
    EXPECT_FALSE(SetUpToResume(left)) << row.what;
  }
}

}  // namespace
