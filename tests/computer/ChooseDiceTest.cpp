// The computer's dice choice, played by the real drivers: (dice, style) -> the slots clicked in
// each call of the choice routine, then the roll that follows (with the dice thrown) or the "rp"
// decision (with the dice the banking rule counts as up).
#include <string>
#include <vector>

#include "tests/computer/ComputerTest.h"

namespace {

class ChooseDiceTest : public ComputerTest {
 protected:
  // Plays the computer's turn from the roll of faces (after `held` dice set aside earlier) until
  // it rolls again or reaches "rp", and tells what it did, e.g. "0 | 1 | rp 3" or "0 | roll 5".
  std::string Play(int style, int held, const std::vector<int>& faces) {
    StartComputerGame(style, 1000);
    Hold(held);
    Roll(faces);
    return PlayFromHere(style);
  }

  std::string PlayFromHere(int style) {
    GameState.BotPicked.fill(false);
    random.FallBackTo(11);  // the dice of the next roll do not matter

    std::string out;
    std::array<bool, kDice> seen{};
    const std::size_t mark = timeline.All().size();
    host.OnYield = [&] {
      std::string group;
      for (int i = 0; i < kDice; ++i) {
        if (GameState.BotPicked[i] && !seen[i])
          group += (group.empty() ? "" : " ") + std::to_string(i);
      }
      seen = GameState.BotPicked;
      if (!group.empty()) out += group + " | ";
      if (RolledSince(mark)) {
        out += "roll " + std::to_string(Thrown());
      } else if (GameState.Actions == "rp") {
        out += "rp " + std::to_string(CountDiceUp());
      } else {
        return;
      }
      AbandonGame();
    };
    RunDriver(style);
    host.OnYield = nullptr;
    ExpectInvariants(nullptr, &table);  // the computer's clicks bypass the shadow
    return out;
  }
};

struct Case {
  int held;
  std::vector<int> faces;
  const char* cautious;
  const char* normal;
  const char* fearless;
};

TEST_F(ChooseDiceTest, EachStyleKeepsTheDiceItsLimitAllows) {
  const Case cases[] = {
      // no combination: one 1 is kept and five dice roll
      {0, {1, 1, 5, 5, 2, 3}, "0 | roll 5", "0 | roll 5", "0 | roll 5"},
      // Cautious takes the 5 on its next call, four up being within its limit
      {1, {1, 5, 2, 3, 4}, "0 | 1 | rp 3", "0 | roll 4", "0 | roll 4"},
      {2, {1, 5, 3, 4}, "0 1 | rp 2", "0 | 1 | rp 2", "0 | roll 3"},
      {3, {5, 5, 2}, "0 1 | rp 1", "0 1 | rp 1", "0 | 1 | rp 1"},
      // a strong combination takes every scorer at once
      {0, {4, 4, 1, 4, 2, 6}, "0 1 2 3 | rp 2", "0 1 2 3 | rp 2", "0 1 2 3 | rp 2"},
      // ... and clicks the empty slot too, which changes nothing
      {1, {3, 3, 3, 2, 6}, "0 1 2 5 | rp 2", "0 1 2 5 | rp 2", "0 1 2 5 | rp 2"},
      // three 2s alone: one click takes all three, but the banking rule counts five up
      {0, {2, 2, 2, 3, 4, 6}, "0 | rp 5", "0 | rp 5", "0 | rp 5"},
      // a single 5 is kept before three 2s
      {0, {2, 2, 2, 5, 3, 4}, "3 | roll 5", "3 | roll 5", "3 | roll 5"},
      // a 1 before a 5, whichever comes first
      {0, {5, 2, 3, 1, 4, 4}, "3 | roll 5", "3 | roll 5", "3 | roll 5"},
      // every die scores: all six are set aside and six fresh dice roll
      {0,
       {1, 2, 3, 4, 5, 6},
       "0 1 2 3 4 5 | roll 6",
       "0 1 2 3 4 5 | roll 6",
       "0 1 2 3 4 5 | roll 6"},
      {4, {1, 5}, "0 1 | roll 6", "0 1 | roll 6", "0 1 | roll 6"},
  };
  for (const Case& c : cases) {
    std::string dice;
    for (int f : c.faces) dice += std::to_string(f) + " ";
    EXPECT_EQ(Play(kCautious, c.held, c.faces), c.cautious) << "Cautious, " << dice;
    EXPECT_EQ(Play(kNormal, c.held, c.faces), c.normal) << "Normal, " << dice;
    EXPECT_EQ(Play(kFearless, c.held, c.faces), c.fearless) << "Fearless, " << dice;
  }
}

TEST_F(ChooseDiceTest, AStrongCombinationAndTheOneGoAsideInOneCall) {
  EXPECT_EQ(Play(kFearless, 0, {4, 4, 1, 4, 2, 6}), "0 1 2 3 | rp 2");
  EXPECT_EQ(GameState.TurnScore, 500);
  EXPECT_EQ(GameState.HeldValue, (std::array<std::int16_t, kDice>{4, 4, 4, 1, 0, 0}));
}

TEST_F(ChooseDiceTest, WithoutBankedPointsFiveHundredInTheTurnTakesEveryScorer) {
  for (std::int32_t banked : {0, 1000}) {
    StartComputerGame(kFearless, banked);
    Roll({1, 2, 3, 4, 5, 6});  // 1500 and hot dice: six fresh dice
    Click(0);
    Roll({1, 5, 2, 3, 4, 4});
    EXPECT_EQ(PlayFromHere(kFearless), banked == 0 ? "0 | 1 | rp 4" : "0 | roll 5") << banked;
  }
}

TEST_F(ChooseDiceTest, NothingToKeepEndsTheProgramWithMsg519) {
  StartComputerGame(kNormal, 1000);
  Roll({2, 3, 4, 6, 2, 3});
  // A roll with nothing to keep never reaches the choice in play; force one.
  GameState.Actions = "s";
  ChooseDiceNormal();
  EXPECT_EQ(Events({"message", "end"}),
            (std::vector<std::string>{
                "message Msg 519 -- Please contact Tarnwick Software Tech Support.", "end"}));
  EXPECT_EQ(table.LastMessageTitle(), "");
  EXPECT_TRUE(host.Ended());
  for (bool picked : GameState.BotPicked) EXPECT_FALSE(picked);
}

TEST_F(ChooseDiceTest, TheDriverReturnsAtOnceAfterMsg519) {
  StartComputerGame(kNormal, 1000);
  Roll({2, 3, 4, 6, 2, 3});
  GameState.Actions = "s";
  const std::size_t mark = timeline.All().size();
  Bot_Normal();  // returns although TurnDone stays false and the game number is unchanged
  EXPECT_FALSE(GameState.TurnDone);
  EXPECT_FALSE(RolledSince(mark));
  EXPECT_EQ(timeline.All().back(), "end");
}

}  // namespace
