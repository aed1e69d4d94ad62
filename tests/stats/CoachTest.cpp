// The coach against the solver, on a scripted game of Ann (a person) and Bo (a computer) to 5000
// with two known mistakes: a single 5 kept with a 1 at the start of a turn, and a bank of 150 with
// four dice left; and in the last round, a bank short of what wins.
#include <gtest/gtest.h>

#include <cmath>

#include "RecordFixtures.h"
#include "computer/TurnSolver.h"
#include "stats/Coach.h"

namespace {

RecordedTurn Turn(int seat, std::vector<RecordedRoll> rolls, bool farkle, std::int32_t points,
                  std::int32_t banked) {
  RecordedTurn turn;
  turn.seat = seat;
  turn.rolls = std::move(rolls);
  turn.farkle = farkle;
  turn.points = points;
  turn.banked = banked;
  return turn;
}

RecordedGame Scripted() {
  RecordedGame game;
  game.goal = 5000;
  game.ending = GameEnding::Won;
  game.winner = 1;
  game.outSeat = 1;
  game.seats = {{{"Ann", false, ""}, 0, 1300}, {{"Bo", true, "Normal"}, 0, 5100}};
  game.turns = {
      // Ann's turn 1: a 1 and a 5 kept from 1 5 2 3 3 6, four dice rolled, a Farkle.
      Turn(0, {{Faces("152336"), Faces("15")}, {Faces("2346"), {}}}, true, 150, 0),
      Turn(1, {{Faces("111234"), Faces("111")}}, false, 1000, 1000),
      // Ann's turn 2: one 1 kept from 1 1 2 3 4 6, then three 5s and a bank of 600.
      Turn(0, {{Faces("112346"), Faces("1")}, {Faces("55523"), Faces("555")}}, false, 600, 600),
      Turn(1, {{Faces("155234"), Faces("155")}}, false, 500, 1500),
      // Ann's turn 3, with 600 banked: a 1 from 5 1 2 3 4 4, then a 5, and a bank of 150 with four
      // dice left.
      Turn(0, {{Faces("512344"), Faces("1")}, {Faces("52336"), Faces("5")}}, false, 150, 750),
      Turn(1, {{Faces("111555"), Faces("111555")}, {Faces("123456"), Faces("123456")}}, false, 3600,
           5100),  // Bo goes out
      // Ann's last turn: three pairs (every die, so six again), then a 5 and a bank of 550,
      // short of the 4,351 that would have won.
      Turn(0, {{Faces("223344"), Faces("223344")}, {Faces("522346"), Faces("5")}}, false, 550,
           1300),
  };
  for (std::size_t i = 0; i < game.turns.size(); ++i)
    game.turns[i].number = static_cast<int>(i) + 1;
  return game;
}

TEST(CoachTest, EachChoiceOutsideTheLastRoundIsWeighedAsTheSolverWeighsIt) {
  const TurnSolver& solver = TurnSolver::Get();
  const CoachReport report = CoachSeat(Scripted(), 0);
  EXPECT_EQ(report.name, "Ann");
  // The worth of each choice made and of the best one, from the solver's tables.
  struct Want {
    int turn, roll;
    double chosen, best;
  };
  const Want want[] = {
      {1, 1, solver.RollValue(150, 4, false), solver.RollValue(100, 5, false)},
      {2, 1, solver.RollValue(100, 5, false), solver.RollValue(100, 5, false)},
      {2, 2, 600, 600},
      {3, 1, solver.RollValue(100, 5, true), solver.RollValue(100, 5, true)},
      {3, 2, 150, solver.RollValue(150, 4, true)},
  };
  std::vector<CoachMoment> outside;
  for (const CoachMoment& m : report.moments)
    if (!m.lastRound) outside.push_back(m);
  ASSERT_EQ(outside.size(), std::size(want));
  double chosen = 0, best = 0;
  for (std::size_t i = 0; i < outside.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(outside[i].turn, want[i].turn);
    EXPECT_EQ(outside[i].roll, want[i].roll);
    EXPECT_NEAR(outside[i].chosen.value, want[i].chosen, 1e-9);
    EXPECT_NEAR(outside[i].best.value, want[i].best, 1e-9);
    chosen += want[i].chosen;
    best += want[i].best;
  }
  EXPECT_GT(want[0].best, want[0].chosen) << "a lone 5 kept with a 1 gives points away";
  EXPECT_GT(want[4].best, want[4].chosen) << "a bank of 150 with four dice left gives points away";
  EXPECT_EQ(report.choices, 5);
  EXPECT_EQ(report.bestChoices, 3);
  EXPECT_NEAR(report.Share().value_or(0), chosen / best, 1e-12);
  EXPECT_NEAR(report.PointsGivenAway(), best - chosen, 1e-9);
  std::vector<std::string> summary;
  for (const Message& line : SummaryWords(report)) summary.push_back(Render(line));
  ASSERT_EQ(summary.size(), 2u);
  EXPECT_EQ(summary[0], "3 of 5 choices were the best: " + OneDecimal(chosen / best * 100) +
                            "% of the best play, " + WithThousands(std::lround(best - chosen)) +
                            " points given away.");
  EXPECT_EQ(summary[1], "In the last round, 0 of 1 choice was the best: a " +
                            OneDecimal(report.chanceGivenUp * 100) + "% chance to win given up.");

  // The costliest first, in words, with the points the solver gives.
  const std::vector<CoachMoment> costly = report.Costliest(3, false);
  ASSERT_EQ(costly.size(), 2u);
  const long bankCost = std::lround(want[4].best - want[4].chosen);
  const long fiveCost = std::lround(want[0].best - want[0].chosen);
  ASSERT_GT(bankCost, fiveCost);
  EXPECT_EQ(Render(MomentWords(costly[0])),
            "Turn 3: you banked 150 with 4 dice left; rolling was worth " +
                std::to_string(bankCost) + " points more");
  EXPECT_EQ(Render(MomentWords(costly[1])),
            "Turn 1: you kept a 1 and a 5 and rolled 4 dice; keeping a 1 and rolling 5 dice was "
            "worth " +
                std::to_string(fiveCost) + " points more");
}

TEST(CoachTest, TheLastRoundIsWeighedByTheChanceToWinApart) {
  const TurnSolver& solver = TurnSolver::Get();
  const CoachReport report = CoachSeat(Scripted(), 0);
  // After three pairs (a forced move) and a 5: 550 in the turn, 4,351 needed to end above Bo's
  // 5,100. The bank cannot win; rolling five dice for the 3,801 still wanting can.
  const double rolling = solver.ReachByRolling(4351 - 550, 5);
  ASSERT_GT(rolling, 0);
  EXPECT_EQ(report.lastRoundChoices, 1);
  EXPECT_EQ(report.lastRoundBest, 0);
  EXPECT_NEAR(report.chanceGivenUp, rolling, 1e-12);
  const std::vector<CoachMoment> costly = report.Costliest(3, true);
  ASSERT_EQ(costly.size(), 1u);
  EXPECT_EQ(Render(MomentWords(costly[0])),
            "Turn 4, the last round: you banked 550 with 5 dice left; rolling had a " +
                OneDecimal(rolling * 100) + "% chance to win, not 0.0%");
}

TEST(CoachTest, TheLastRoundIsAskedOfTheJudgeWithTheTableAsTheTurnBegan) {
  std::vector<CoachTable> asked;
  const LastRoundJudge judge = [&](const TurnPosition& position, const CoachTable& table) {
    asked.push_back(table);
    return ChancesToWin(position, table);
  };
  const CoachReport report = CoachSeat(Scripted(), 0, judge);
  ASSERT_EQ(asked.size(), 2u);  // the two rolls of Ann's last turn, and nothing before
  for (const CoachTable& table : asked) {
    EXPECT_EQ(table.scores, (std::vector<std::int32_t>{750, 5100}));
    EXPECT_EQ(table.seat, 0);
    EXPECT_EQ(table.out, 1);
    EXPECT_EQ(table.goal, 5000);
  }
  EXPECT_EQ(report.lastRoundChoices, 1);
}

TEST(CoachTest, TheJudgeWeighsTheSeatsStillToPlayAfterTheCoachedOne) {
  // Ann went out with 10,000; Bo (9,950) throws 1, 2, 3, 4, 6, 6 with Cy (9,950) still to play.
  // Banking 100 beats Ann but leaves Cy 150 to find; keeping the 1 and rolling wins more often.
  const std::vector<TurnChoice> choices = ChancesToWin(
      PositionAfterRoll({1, 2, 3, 4, 6, 6}, 0, true), {{10000, 9950, 9950}, 1, 0, 10000});
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_FALSE(choices[0].bank);
  EXPECT_EQ(choices[0].diceToRoll, 5);
  EXPECT_NEAR(choices[0].value, 0.3164, 5e-5);
  EXPECT_TRUE(choices[1].bank);
  EXPECT_NEAR(choices[1].value, 0.0441, 5e-5);
}

TEST(CoachTest, ComputerSeatsAreNotCoachedAndARollTheRulesDoNotAllowEndsItsTurn) {
  const std::vector<CoachReport> reports = CoachGame(Scripted());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].seat, 0);

  RecordedGame odd = Scripted();
  // A 2 set aside alone, which scores nothing: the record and the rules disagree.
  odd.turns[2].rolls[0].kept = Faces("2");
  const CoachReport report = CoachSeat(odd, 0);
  for (const CoachMoment& m : report.moments) EXPECT_NE(m.turn, 2);
  EXPECT_EQ(report.choices, 3);
}

TEST(CoachWordsTest, DiceAreSaidAsAPlayerSaysThem) {
  EXPECT_EQ(Render(DiceWords({1})), "a 1");
  EXPECT_EQ(Render(DiceWords({5, 1})), "a 1 and a 5");
  EXPECT_EQ(Render(DiceWords({5, 2, 2, 2})), "three 2s and a 5");
  EXPECT_EQ(Render(DiceWords({1, 5, 5})), "two 5s and a 1");
  EXPECT_EQ(Render(DiceWords({1, 1, 1, 1, 5})), "four 1s and a 5");
  EXPECT_EQ(OneDecimal(96.449), "96.4");
  EXPECT_EQ(OneDecimal(0.05), "0.1");
}

}  // namespace
