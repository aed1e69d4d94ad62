// The best move at a moment of a turn, and the hint a person gets, read from the real game record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "computer/TurnAdvice.h"
#include "computer/TurnSolver.h"
#include "engine/GameState.h"
#include "engine/Rules.h"
#include "support/EngineTest.h"

namespace {

// Every roll of n dice, ascending faces, with its chance.
template <typename F>
void ForEveryRoll(int n, F each) {
  for (const RollClass& roll : RollsOf(n)) {
    each(std::vector<int>(roll.face.begin(), roll.face.begin() + n), roll.chance);
  }
}

TEST(ChoicesAt, TheBestChoiceOfEveryRollAddsUpToTheValueOfRolling) {
  const TurnSolver& solver = TurnSolver::Get();
  struct State {
    std::int32_t turnScore;
    int dice;
    bool entered;
  };
  for (const State s : {State{0, 6, true}, State{0, 6, false}, State{300, 5, true},
                        State{400, 3, false}, State{650, 2, true}, State{1000, 4, true}}) {
    double sum = 0;
    ForEveryRoll(s.dice, [&](const std::vector<int>& faces, double chance) {
      const auto choices = ChoicesAt(PositionAfterRoll(faces, s.turnScore, s.entered));
      if (!choices.empty()) sum += chance * choices.front().value;
    });
    EXPECT_NEAR(sum, solver.RollValue(s.turnScore, s.dice, s.entered), 1e-9)
        << s.turnScore << " with " << s.dice << " dice";
  }
  // The last seat's last round: the chance to reach the target.
  for (std::int32_t target : {100, 850, 2000}) {
    double sum = 0;
    ForEveryRoll(6, [&](const std::vector<int>& faces, double chance) {
      TurnPosition p = PositionAfterRoll(faces, 0, true);
      p.aim = LastTurn(0, target - kPointStep, {});
      const auto choices = ChoicesAt(p);
      if (!choices.empty()) sum += chance * choices.front().value;
    });
    EXPECT_NEAR(sum, solver.ReachByRolling(target, 6), 1e-9) << target;
  }
}

TEST(ChoicesAt, OffersOnlyWhatTheRulesAllow) {
  // Six dice 1, 1, 5, 2, 3, 4 at the start of a turn: no pass before something is set aside,
  // then a bank or a roll; the two 1s are one choice however taken.
  auto choices = ChoicesAt(PositionAfterRoll({1, 1, 5, 2, 3, 4}, 0, true));
  std::vector<std::string> seen;
  for (const TurnChoice& c : choices) {
    seen.push_back(std::to_string(c.points) + (c.bank ? " bank" : " roll ") +
                   (c.bank ? "" : std::to_string(c.diceToRoll)) + " slots " +
                   std::to_string(c.setAside));
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen,
            (std::vector<std::string>{
                "100 bank slots 1", "100 roll 5 slots 1", "150 bank slots 5", "150 roll 4 slots 5",
                "200 bank slots 3", "200 roll 4 slots 3", "250 bank slots 7", "250 roll 3 slots 7",
                "50 bank slots 4", "50 roll 5 slots 4"}));
  for (std::size_t i = 1; i < choices.size(); ++i)
    EXPECT_GE(choices[i - 1].value, choices[i].value);

  // Four dice held before: a pass right after the roll banks the 400 held, for a seat with banked
  // points; without them 400 cannot be banked.
  choices = ChoicesAt(PositionAfterRoll({1, 3}, 400, true));
  ASSERT_EQ(choices.size(), 3u);  // pass 400, take the 1 and bank 500, take the 1 and roll one die
  EXPECT_EQ(choices.front().bank, true);
  EXPECT_EQ(choices.front().points, 100);
  choices = ChoicesAt(PositionAfterRoll({1, 3}, 400, false));
  ASSERT_EQ(choices.size(), 2u);  // take the 1 and bank 500, or roll one die

  // Every die scores: all of them are taken and six dice roll.
  choices = ChoicesAt(PositionAfterRoll({5, 5, 5, 1}, 200, true));
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0].points, 600);
  EXPECT_EQ(choices[0].diceToRoll, 6);
  EXPECT_EQ(choices[0].setAside, 0b1111);

  // A Farkle offers nothing.
  EXPECT_TRUE(ChoicesAt(PositionAfterRoll({2, 3, 4, 6, 2, 3}, 0, true)).empty());

  // The last seat's last round: a bank short of the target is worth nothing, one that reaches it
  // is a sure win.
  TurnPosition p = PositionAfterRoll({1, 3}, 600, true);
  p.aim = LastTurn(0, 800, {});
  for (const TurnChoice& c : ChoicesAt(p)) EXPECT_EQ(c.value, c.bank ? 0.0 : c.value);
  EXPECT_FALSE(ChoicesAt(p).front().bank);
  p.aim = LastTurn(0, 650, {});
  EXPECT_TRUE(ChoicesAt(p).front().bank);
  EXPECT_EQ(ChoicesAt(p).front().value, 1.0);
}

class HintTest : public EngineTest {
 protected:
  struct Case {
    std::int32_t banked;
    int held;                 // dice set aside before the roll (shown as 2s)
    std::int32_t turnScore;   // their points
    std::vector<int> faces;   // the roll; none: before the first roll
    std::vector<int> clicks;  // roll-tray slots clicked after it
    std::int32_t best;        // the best other score in the last round; 0 outside it
    const char* text;
    std::uint8_t setAside;
  };

  Hint Play(const Case& c) {
    StartGame(3);
    GameState.PlayerScore[0] = c.banked;
    if (c.best > 0) {
      GameState.PlayerScore[1] = c.best;
      GameState.OutPlayer = 1;
    }
    for (int k = 0; k < c.held; ++k) {
      GameState.HeldFilled[k] = true;
      GameState.HeldValue[k] = 2;
      table.SetDie(10 + k, 2);
    }
    GameState.TurnScore = c.turnScore;
    if (!c.faces.empty()) Roll(c.faces);
    for (int slot : c.clicks) Picture1_Click(slot);
    return HintNow();
  }
};

TEST_F(HintTest, SaysTheBestMoveInPlainWords) {
  const Case cases[] = {
      {1000, 0, 0, {}, {}, 0, "Roll 6 dice", 0},
      {1000, 0, 0, {1, 2, 3, 4, 6, 6}, {}, 0, "Set aside the 1 and roll 5 dice", 0b1},
      {1000, 0, 0, {2, 3, 4, 6, 6, 5}, {}, 0, "Set aside the 5 and roll 5 dice", 0b100000},
      {1000, 0, 0, {4, 4, 2, 4, 3, 6}, {}, 0, "Set aside the three 4s and roll 3 dice", 0b1011},
      // 1050 with four dice left is where banking starts to pay; 1000 rolls on
      {1000, 1, 950, {1, 2, 3, 4, 6}, {0}, 0, "Bank 1,050", 0},
      {1000, 1, 900, {1, 2, 3, 4, 6}, {0}, 0, "Roll 4 dice", 0},
      // one die left with 350: bank it, unless the seat has yet to bank 500
      {1000, 4, 250, {1, 3}, {}, 0, "Set aside the 1 and bank 350", 0b1},
      {0, 4, 250, {1, 3}, {}, 0, "Set aside the 1 and roll 1 die", 0b1},
      {0, 4, 250, {1, 3}, {0}, 0, "Roll 1 die", 0},
      {0, 4, 450, {1, 3}, {}, 0, "Set aside the 1 and bank 550", 0b1},
      // every die scores: all go aside and six dice roll again
      {1000, 4, 300, {1, 5}, {}, 0, "Set aside every die and roll 6 dice", 0b11},
      {1000, 4, 300, {1, 5}, {0, 1}, 0, "Roll 6 dice", 0},
      {1000, 0, 0, {6, 2, 3, 4, 5, 1}, {}, 0, "Set aside every die and roll 6 dice", 0b111111},
      // several combinations are named by their faces
      {1000, 0, 1500, {5, 5, 5, 1, 3, 3}, {}, 0, "Set aside 1, 5, 5, 5 and bank 2,100", 0b1111},
      // the last round: 5,000 to beat from 4,200 takes 850
      {4200, 0, 0, {}, {}, 5000, "You need 850 more to win: roll 6 dice", 0},
      {4200, 4, 600, {1, 3}, {}, 5000, "Set aside the 1 and roll 1 die", 0b1},
      {4200, 4, 600, {1, 3}, {0}, 5000, "You need 150 more to win: roll 1 die", 0},
      // six dice set aside short of what wins: all six roll again
      {4200, 4, 300, {1, 5}, {0, 1}, 5000, "You need 400 more to win: roll 6 dice", 0},
      {4200, 4, 800, {1, 3}, {}, 5000, "Set aside the 1 and bank 900", 0b1},
      {4200, 4, 800, {5, 3}, {}, 5000, "Set aside the 5 and bank 850", 0b1},
      // enough already: of the sure wins, the bigger bank
      {4200, 3, 850, {5, 2, 3}, {}, 5000, "Set aside the 5 and bank 900", 0b1},
      {4200, 3, 850, {5, 2, 3}, {0}, 5000, "Bank 900", 0},
  };
  for (const Case& c : cases) {
    const Hint hint = Play(c);
    EXPECT_EQ(hint.text, c.text) << c.text;
    EXPECT_EQ(hint.setAside, c.setAside) << c.text;
  }
}

TEST_F(HintTest, SaysNothingOutsideAChoiceOfTheTurn) {
  EXPECT_EQ(HintNow().text, "");  // no game
  StartGame(2);
  GameState.PlayerScore[0] = 1000;
  Roll({2, 3, 4, 6, 2, 3});  // a person's Farkle passes the dice to seat 1 at once
  ASSERT_EQ(GameState.CurrentPlayer, 1);
  EXPECT_EQ(HintNow().text, "Roll 6 dice");  // the next seat's turn
  GameState.PlayerIsComputer[1] = true;      // a computer's turn
  EXPECT_EQ(HintNow().text, "");
  GameState.PlayerIsComputer[1] = false;
  GameState.GameOver = true;
  EXPECT_EQ(HintNow().text, "");
}

TEST(WithThousands, GroupsDigitsInThrees) {
  EXPECT_EQ(WithThousands(0), "0");
  EXPECT_EQ(WithThousands(950), "950");
  EXPECT_EQ(WithThousands(1050), "1,050");
  EXPECT_EQ(WithThousands(2147483647), "2,147,483,647");
}

}  // namespace
