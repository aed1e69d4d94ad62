// Resuming: which game left unfinished is offered, where it stands, how it goes on in its own
// rows; what starting a new game instead does; and a game another running copy plays.
#include <gtest/gtest.h>

#include "RecordFixtures.h"
#include "record/GameRecorder.h"
#include "record/RecordReader.h"

namespace {

RecordSetUp FourSeats() {
  RecordSetUp setUp;
  setUp.seats = {
      {"Ann", false, ""}, {"Bo", true, "Normal"}, {"Cy", true, "Random"}, {"Di", false, ""}};
  setUp.goal = 5000;
  return setUp;
}

ScriptedTurn Bank(int seat, std::int32_t points, std::int32_t banked, bool wentOut = false) {
  // The clicks 1, 5 and 5 are merged in the dump as "kept 155".
  return {seat, "", {{"155234", {"1", "5", "5"}}}, false, points, banked, wentOut};
}

ScriptedTurn Farkle(int seat, std::int32_t lost, std::int32_t banked) {
  // points holds the amount lost, and banked repeats the seat's earlier total because a farkle
  // adds nothing.
  return {seat, "", {{"155234", {"155"}}, {"246", {}}}, true, lost, banked};
}

std::optional<ResumableGame> Resumable(GameRecorder& recorder) {
  // get() waits for the search to finish.
  return recorder.FindResumable().get();
}

class ResumeTest : public ::testing::Test {
 protected:
  std::string Path() const { return folder_ / "games.sqlite"; }
  std::string DumpAll() {
    RecordReader reader(Path());
    std::string text;
    // Each game's dump is followed by a "--" line, in the order the reader lists games; both
    // expected lists below show the newest game first.
    for (const GameSummary& game : reader.Games()) text += Dump(*reader.Game(game.id)) + "--\n";
    return text;
  }
  TempFolder folder_;
};

TEST_F(ResumeTest, AGameLeftOpenGoesOnFromTheStartOfTheTurnThatWasBeingPlayed) {
  {
    GameRecorder left(Path());
    left.GameStarted(FourSeats());
    for (const ScriptedTurn& turn :
         {Bank(0, 500, 500), Farkle(1, 300, 0), Bank(2, 700, 700), Bank(3, 600, 600),
          Bank(0, 4600, 5100, true), Bank(1, 550, 550)})
      PlayTurn(left, turn);
    left.StyleDrawn("Fearless");
    // The seventh turn is never ended, so it is lost. The game stands after six turns, and seat 2
    // is next because 6 % 4 = 2.
    left.Rolled(Faces("111222"));  // the turn in progress as the program ends: lost
    left.SetAside(Faces("111"));
  }
  GameRecorder recorder(Path());
  const std::optional<ResumableGame> resumable = Resumable(recorder);
  ASSERT_TRUE(resumable);
  EXPECT_EQ(resumable->turns, 6);
  const RecordSetUp& setUp = resumable->setUp;
  EXPECT_EQ(setUp.continues, resumable->id);
  ASSERT_EQ(setUp.seats.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(setUp.seats[i].name, FourSeats().seats[i].name);
    EXPECT_EQ(setUp.seats[i].computer, FourSeats().seats[i].computer);
    EXPECT_EQ(setUp.seats[i].style, FourSeats().seats[i].style);
  }
  EXPECT_EQ(setUp.goal, 5000);
  // The totals come from each seat's last turn: 5100 for seat 0, 550 for seat 1 (550 banked after
  // its farkle left 0), 700 for seat 2 and 600 for seat 3.
  EXPECT_EQ(setUp.banked, (std::vector<std::int32_t>{5100, 550, 700, 600}));
  EXPECT_EQ(setUp.toPlay, 2);
  // Seat 0 went out on turn 5.
  EXPECT_EQ(setUp.outSeat, 0);

  // setUp.continues carries the old game's id, so turns 7 and 8 are added to the same game rather
  // than starting a new one.
  recorder.GameStarted(setUp);
  // The clicks "666" and "5" appear together in the dump as "kept 6665".
  PlayTurn(recorder, {2, "Simple", {{"666345", {"666", "5"}}}, false, 650, 1350});
  PlayTurn(recorder, Bank(3, 5000, 5600));
  recorder.GameWon(3, {5100, 550, 1350, 5600});
  recorder.Flush();
  EXPECT_FALSE(Resumable(recorder));
  EXPECT_EQ(DumpAll(),
            "goal 5000, won, out 0, winner 3\n"
            "seat 0: Ann (person) final 5100\n"
            "seat 1: Bo (computer, Normal) final 550\n"
            "seat 2: Cy (computer, Random) final 1350\n"
            "seat 3: Di (person) final 5600\n"
            "1: seat 0 | 155234 kept 155 | bank 500 -> 500\n"
            "2: seat 1 | 155234 kept 155 | 246 | farkle 300 -> 0\n"
            "3: seat 2 | 155234 kept 155 | bank 700 -> 700\n"
            "4: seat 3 | 155234 kept 155 | bank 600 -> 600\n"
            "5: seat 0 | 155234 kept 155 | bank 4600 -> 5100\n"
            "6: seat 1 | 155234 kept 155 | bank 550 -> 550\n"
            "7: seat 2 as Simple | 666345 kept 6665 | bank 650 -> 1350\n"
            "8: seat 3 | 155234 kept 155 | bank 5000 -> 5600\n"
            "--\n");
}

TEST_F(ResumeTest, AGameThatEndedOrWhoseLastRoundIsOverIsNotOffered) {
  struct Row {
    const char* what;
    std::function<void(GameRecorder&)> end;
  };
  const Row rows[] = {
      {"won",
       [](GameRecorder& r) {
         // Seat 0 wins with its 5000, and seat 1 finishes on 300.
         r.GameWon(0, {5000, 300});
       }},
      {"abandoned for a new game", [](GameRecorder& r) { r.GameAbandoned(); }},
      // The turn came back to the seat that went out; only the winner was still to be told.
      {"left in the winner window", [](GameRecorder&) {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempFolder folder;
    {
      GameRecorder recorder(folder / "games.sqlite");
      RecordSetUp two = FourSeats();
      // Only Ann and Bo are kept, so the round ends after seat 1's turn.
      two.seats.resize(2);
      recorder.GameStarted(two);
      PlayTurn(recorder, Bank(0, 5000, 5000, true));
      PlayTurn(recorder, Bank(1, 300, 300));
      row.end(recorder);
    }
    GameRecorder recorder(folder / "games.sqlite");
    EXPECT_FALSE(Resumable(recorder));
  }
}

TEST_F(ResumeTest, TheNewestGameLeftIsOfferedAndANewGameInsteadAbandonsEveryGameLeft) {
  for (int game = 0; game < 2; ++game) {
    GameRecorder recorder(Path());
    recorder.GameStarted(FourSeats());
    // The first game gets one turn and the second gets two, so a count of 2 shows the newer game
    // is the one offered.
    for (int turn = 0; turn <= game; ++turn) PlayTurn(recorder, Bank(turn, 500, 500));
  }
  GameRecorder recorder(Path());
  const std::optional<ResumableGame> offered = Resumable(recorder);
  ASSERT_TRUE(offered);
  EXPECT_EQ(offered->turns, 2);
  // Only the offered id is passed here, yet the older game also ends up Abandoned.
  recorder.Abandon(offered->id);
  recorder.GameStarted(FourSeats());
  recorder.Flush();
  EXPECT_FALSE(Resumable(recorder));

  RecordReader reader(Path());
  std::vector<GameEnding> endings;
  for (const GameSummary& game : reader.Games()) endings.push_back(game.ending);
  EXPECT_EQ(endings, (std::vector<GameEnding>{GameEnding::Open, GameEnding::Abandoned,
                                              GameEnding::Abandoned}));
}

TEST_F(ResumeTest, AGamePlayedByAnotherRunningCopyIsNotOffered) {
  ChildProcess other([&](int toParent, int fromParent) {
    GameRecorder recorder(Path());
    recorder.GameStarted(FourSeats());
    for (int seat = 0; seat < 3; ++seat) PlayTurn(recorder, Bank(seat, 500, 500));
    recorder.Flush();
    WriteLine(toParent, "playing");
    // The parent never sends anything, so the child waits here holding its game open until it is
    // killed.
    ReadLineFrom(fromParent);  // plays on until killed
    return 0;
  });
  // Allows up to 30 seconds for the child to record its three turns.
  ASSERT_EQ(other.ReadLine(30), "playing");
  GameRecorder recorder(Path());
  // While the other copy is alive, its open game is not offered.
  EXPECT_FALSE(Resumable(recorder));

  other.Kill();
  const std::optional<ResumableGame> resumable = Resumable(recorder);
  ASSERT_TRUE(resumable);
  EXPECT_EQ(resumable->turns, 3);
  // Three turns were played, so seat 3 is next.
  EXPECT_EQ(resumable->setUp.toPlay, 3);

  // Two copies resume it at once: the first goes on in its rows, the second is recorded as a
  // new game that begins where it was left.
  GameRecorder second(Path());
  recorder.GameStarted(resumable->setUp);
  recorder.Flush();
  // Once the first recorder has taken the game on and flushed, the game is no longer offered to
  // the second.
  EXPECT_FALSE(Resumable(second));
  // The second recorder starts from the same setUp. Its game is recorded as new: seats 0 to 2
  // start from 500, seat 3 plays first, and its turns are numbered from 1.
  second.GameStarted(resumable->setUp);
  PlayTurn(second, Bank(3, 500, 500));
  PlayTurn(recorder, Bank(3, 650, 650));
  second.Flush();
  recorder.Flush();
  EXPECT_EQ(DumpAll(),
            "goal 5000, open, first seat 3\n"
            "seat 0: Ann (person) from 500\n"
            "seat 1: Bo (computer, Normal) from 500\n"
            "seat 2: Cy (computer, Random) from 500\n"
            "seat 3: Di (person)\n"
            "1: seat 3 | 155234 kept 155 | bank 500 -> 500\n"
            "--\n"
            "goal 5000, open\n"
            "seat 0: Ann (person)\n"
            "seat 1: Bo (computer, Normal)\n"
            "seat 2: Cy (computer, Random)\n"
            "seat 3: Di (person)\n"
            "1: seat 0 | 155234 kept 155 | bank 500 -> 500\n"
            "2: seat 1 | 155234 kept 155 | bank 500 -> 500\n"
            "3: seat 2 | 155234 kept 155 | bank 500 -> 500\n"
            "4: seat 3 | 155234 kept 155 | bank 650 -> 650\n"
            "--\n");
}

}  // namespace
