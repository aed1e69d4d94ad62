// What the record hears of a game played through the rules: the set-up, each roll, each click
// that sets dice aside and the undo, hot dice, a Farkle, a Random seat's draws, going out, the
// last round and the winner; a game given up for a new one; and nothing of the hidden test run.
#include <sstream>
#include <string>
#include <vector>

#include "computer/BotStyle.h"
#include "computer/Computer.h"
#include "computer/TestMode.h"
#include "engine/GameObserver.h"
#include "engine/Rules.h"
#include "support/EngineTest.h"

namespace {

std::string Digits(const std::vector<int>& faces) {
  std::string text;
  for (int face : faces) text += std::to_string(face);
  return text;
}

// Writes down every call, one line each.
class ListeningObserver final : public GameObserver {
 public:
  void GameStarted(const RecordSetUp& setUp) override {
    std::ostringstream line;
    line << "started";
    for (std::size_t i = 0; i < setUp.seats.size(); ++i) {
      const RecordSeat& seat = setUp.seats[i];
      line << (i ? ", " : " ") << seat.name << " ("
           << (seat.computer ? "computer " + seat.style : "person" + seat.style) << ") "
           << (i < setUp.banked.size() ? setUp.banked[i] : -1);
    }
    line << " | goal " << setUp.goal << ", seat " << setUp.toPlay << " to play, out "
         << setUp.outSeat << ", continues " << setUp.continues;
    heard.push_back(line.str());
  }
  void StyleDrawn(const std::string& style) override { heard.push_back("drew " + style); }
  void Rolled(const std::vector<int>& faces) override {
    heard.push_back("rolled " + Digits(faces));
  }
  void SetAside(const std::vector<int>& faces) override {
    heard.push_back("set aside " + Digits(faces));
  }
  void TakenBack() override { heard.push_back("taken back"); }
  void TurnEnded(const TurnEnd& end) override {
    heard.push_back("turn of seat " + std::to_string(end.seat) + ": " +
                    (end.farkle ? "farkle " : "bank ") + std::to_string(end.points) + " -> " +
                    std::to_string(end.banked) + (end.wentOut ? ", out" : ""));
  }
  void GameWon(int winner, const std::vector<std::int32_t>& scores) override {
    std::string line = "won by seat " + std::to_string(winner) + ":";
    for (std::int32_t score : scores) line += " " + std::to_string(score);
    heard.push_back(line);
  }
  void GameAbandoned() override { heard.push_back("abandoned"); }

  std::vector<std::string> heard;
};

class ObserverTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InstallComputerPlayers();
    BindObserver(&observer);
    Settings.ComputerSpeed = 2;
    Settings.SortDice = false;
  }
  void TearDown() override {
    BindObserver(nullptr);
    EngineTest::TearDown();
  }

  // The computer's next turn: the Random seat's draw (0.8 draws Simple, 0.3 Cautious), then the
  // faces of its rolls.
  void ComputerTurn(double draw, const std::vector<std::vector<int>>& rolls) {
    random.Push(draw);
    for (const std::vector<int>& faces : rolls) random.PushRoll(faces, /*animated=*/false);
    host.RunPosted();
    EXPECT_EQ(random.Pending(), 0u);
  }

  ListeningObserver observer;
};

TEST_F(ObserverTest, AGameIsHeardRollByRollFromItsSetUpToItsWinner) {
  // A game taken up again: Ann 4000 banked against Bo, a Random computer, Ann to play.
  NewGameSetup setup;
  setup.Seats[0] = {"Ann", false, kNormal, 4000};
  setup.Seats[1] = {"Bo", true, kRandom, 0};
  setup.Count = 2;
  setup.Continues = 41;
  SetUpNewGame(setup);
  shadow.NewGame();

  // Ann: a 5 taken and taken back, three 1s and the 5, both 5s of the next roll (hot dice), and a
  // Farkle on six fresh dice.
  Roll({1, 1, 1, 5, 5, 2});
  Click(3);
  Click(10);
  Click(0);
  Click(3);
  Roll({5, 5});
  Click(0);
  Click(1);
  Roll({2, 2, 3, 3, 4, 6});
  // Bo draws Simple, banks three 5s; Ann goes out with four 1s; Bo draws Cautious and farkles.
  ComputerTurn(0.8, {{5, 5, 5, 2, 3, 4}});
  Roll({1, 1, 1, 1, 2, 3});
  Click(0);
  Pass();
  ComputerTurn(0.3, {{2, 3, 4, 6, 2, 3}});

  EXPECT_EQ(observer.heard, (std::vector<std::string>{
                                "started Ann (person) 4000, Bo (computer Random) 0 | goal 5000, "
                                "seat 0 to play, out -1, continues 41",
                                "rolled 111552",
                                "set aside 5",
                                "taken back",
                                "set aside 111",
                                "set aside 5",
                                "rolled 55",
                                "set aside 5",
                                "set aside 5",
                                "rolled 223346",
                                "turn of seat 0: farkle 1150 -> 4000",
                                "drew Simple",
                                "rolled 555234",
                                "set aside 555",
                                "turn of seat 1: bank 500 -> 500",
                                "rolled 111123",
                                "set aside 1111",
                                "turn of seat 0: bank 2000 -> 6000, out",
                                "drew Cautious",
                                "rolled 234623",
                                "turn of seat 1: farkle 0 -> 500",
                                "won by seat 0: 6000 500",
                            }));
  EXPECT_TRUE(GameState.GameOver);
}

TEST_F(ObserverTest, TheSetUpOfTheLastRoundIsHeardAsTheGameHoldsIt) {
  NewGameSetup setup;
  setup.Seats[0] = {"Ann", false, kNormal, 5200};
  setup.Seats[1] = {"Bo", true, kFearless, 300};
  setup.Seats[2] = {"Cy", true, kSimple, 4900};
  setup.Count = 3;
  setup.Goal = 10000;
  setup.CurrentPlayer = 2;
  setup.OutPlayer = 0;
  SetUpNewGame(setup);
  EXPECT_EQ(observer.heard,
            (std::vector<std::string>{"started Ann (person) 5200, Bo (computer Fearless) 300, Cy "
                                      "(computer Simple) 4900 | goal 10000, seat 2 to play, out "
                                      "0, continues 0"}));
}

TEST_F(ObserverTest, ANewGameGivesUpTheRunningOneAndTheHiddenTestRunIsNeverHeard) {
  StartGame(2);
  Roll({1, 2, 3, 4, 6, 6});
  StartGame(3);
  observer.heard.erase(observer.heard.begin() + 1);  // the roll, heard above
  EXPECT_EQ(observer.heard, (std::vector<std::string>{
                                "started P0 (person) 0, P1 (person) 0 | goal 5000, seat 0 to "
                                "play, out -1, continues 0",
                                "abandoned",
                                "started P0 (person) 0, P1 (person) 0, P2 (person) 0 | goal "
                                "5000, seat 0 to play, out -1, continues 0",
                            }));

  // The test run begins in the middle of that game and plays its ten games to the report.
  observer.heard.clear();
  random.FallBackTo(3);
  RunTestMode();
  for (int round = 0; round < 100000 && !host.Ended() && host.PostedCount() > 0; ++round) {
    host.RunPosted(1);
  }
  ASSERT_TRUE(host.Ended());
  EXPECT_EQ(GameState.TestGameNo, 11);
  EXPECT_EQ(observer.heard, std::vector<std::string>{});
}

}  // namespace
