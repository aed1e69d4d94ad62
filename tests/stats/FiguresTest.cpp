// The figures of a small scripted record, worked out by hand below: four games, two of them to
// 5000, one to 10000, one to 10000 still open; a style with two seats in one game, a seat named
// "Robot" playing Normal in one game and Cautious in another, a person named "Normal".
#include <gtest/gtest.h>

#include "RecordFixtures.h"
#include "record/GameRecorder.h"
#include "stats/GameStory.h"
#include "stats/PlayerFigures.h"

namespace {

// Turns of the script: a bank, a bank after hot dice (three 1s and three 5s), a Farkle of 100.
ScriptedTurn Bank(int seat, std::int32_t points, std::int32_t banked, bool out = false) {
  return {seat, "", {{"155234", {"155"}}}, false, points, banked, out};
}
ScriptedTurn BankHot(int seat, std::int32_t points, std::int32_t banked, bool out = false) {
  return {seat, "", {{"111555", {"111555"}}, {"532", {"5"}}}, false, points, banked, out};
}
ScriptedTurn Farkle(int seat, std::int32_t banked) {
  return {seat, "", {{"155234", {"1"}}, {"23466", {}}}, true, 100, banked};
}

RecordSeat Person(const std::string& name) { return {name, false, ""}; }
RecordSeat Computer(const std::string& name, const std::string& style) {
  return {name, true, style};
}

class FiguresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameRecorder recorder(folder_ / "games.sqlite");
    Play(recorder, 5000, {Person("Ann"), Computer("Robot", "Normal"), Computer("Cy", "Normal")},
         {Bank(0, 600, 600), BankHot(1, 1500, 1500), Farkle(2, 0), Bank(0, 4500, 5100, true),
          Bank(1, 3700, 5200), Farkle(2, 0)},
         1, {5100, 5200, 0});
    Play(recorder, 5000, {Person("Ann"), Person("Bo"), Computer("Robot", "Cautious")},
         {BankHot(0, 5000, 5000, true), Farkle(1, 0), Bank(2, 650, 650)}, 0, {5000, 0, 650});
    ScriptedTurn drawn = Bank(1, 2000, 2000);
    drawn.drawnStyle = "Fearless";
    Play(recorder, 10000, {Person("Bo"), Computer("Rando", "Random")},
         {Bank(0, 10000, 10000, true), drawn}, 0, {10000, 2000});
    Play(recorder, 10000, {Person("Ann"), Computer("Robot", "Normal"), Person("Normal")},
         {Farkle(0, 0), BankHot(1, 900, 900), Bank(2, 550, 550)}, -1, {});
    recorder.Flush();
  }

  static void Play(GameRecorder& recorder, std::int32_t goal, std::vector<RecordSeat> seats,
                   const std::vector<ScriptedTurn>& turns, int winner,
                   const std::vector<std::int32_t>& scores) {
    RecordSetUp setUp;
    setUp.seats = std::move(seats);
    setUp.goal = goal;
    recorder.GameStarted(setUp);
    for (const ScriptedTurn& turn : turns) PlayTurn(recorder, turn);
    if (winner >= 0) recorder.GameWon(winner, scores);
  }

  std::vector<SeatTally> Tallies() {
    RecordReader reader(folder_ / "games.sqlite");
    EXPECT_TRUE(reader.Ok()) << reader.Error();
    return reader.SeatTallies();
  }

  TempFolder folder_;
};

TEST_F(FiguresTest, EachPersonByNameAndEachComputerStyleWhateverItsSeatsWereCalled) {
  const std::vector<PlayerFigures> players = FiguresOf(Tallies());
  struct Row {
    const char* name;
    bool computer;
    int games, wins;
    double winShare, meanFinal;
    std::int32_t bestGame;
    int turns, farkles;
    std::int32_t bestTurn;
    double meanBanked, farkleShare;
    int hotDice;
  };
  // Ann: finished games 1 (5,100, lost) and 2 (5,000, won); turns 600, 4,500, 5,000 (hot dice)
  // and a Farkle in the open game: 10,100 banked in 4 turns.
  // Bo: 0 in game 2 (a Farkle), 10,000 in game 3 (won).
  // "Normal" the person: one turn of 550 in the open game, no finished game.
  // Normal the style: Robot (5,200, won) and Cy (0) in game 1: two games, one win; turns 1,500
  // (hot dice), 3,700, two Farkles, and 900 (hot dice) in the open game: 6,100 in 5 turns.
  // Cautious: Robot's 650 in game 2. Random: Rando's 2,000 in game 3, whatever it drew.
  const Row want[] = {
      {"Ann", false, 2, 1, 0.5, 5050, 5100, 4, 1, 5000, 2525, 0.25, 1},
      {"Bo", false, 2, 1, 0.5, 5000, 10000, 2, 1, 10000, 5000, 0.5, 0},
      {"Normal", false, 0, 0, -1, -1, 0, 1, 0, 550, 550, 0, 0},
      {"Cautious", true, 1, 0, 0, 650, 650, 1, 0, 650, 650, 0, 0},
      {"Normal", true, 2, 1, 0.5, 2600, 5200, 5, 2, 3700, 1220, 0.4, 2},
      {"Random", true, 1, 0, 0, 2000, 2000, 1, 0, 2000, 2000, 0, 0},
  };
  ASSERT_EQ(players.size(), std::size(want));
  for (std::size_t i = 0; i < players.size(); ++i) {
    const PlayerFigures& p = players[i];
    const Row& w = want[i];
    SCOPED_TRACE(w.name);
    EXPECT_EQ(p.name, w.name);
    EXPECT_EQ(p.computer, w.computer);
    EXPECT_EQ(p.games, w.games);
    EXPECT_EQ(p.wins, w.wins);
    EXPECT_DOUBLE_EQ(p.WinShare().value_or(-1), w.winShare);
    EXPECT_DOUBLE_EQ(p.MeanFinal().value_or(-1), w.meanFinal);
    EXPECT_EQ(p.bestGame, w.bestGame);
    EXPECT_EQ(p.turns, w.turns);
    EXPECT_EQ(p.farkles, w.farkles);
    EXPECT_EQ(p.bestTurn, w.bestTurn);
    EXPECT_DOUBLE_EQ(p.MeanBanked().value_or(-1), w.meanBanked);
    EXPECT_DOUBLE_EQ(p.FarkleShare().value_or(-1), w.farkleShare);
    EXPECT_EQ(p.hotDice, w.hotDice);
  }
}

TEST_F(FiguresTest, HighScoresAreTheBestFinalScoresOfFinishedGamesForEachGoal) {
  const std::vector<SeatTally> tallies = Tallies();
  const auto names = [](const std::vector<HighScore>& scores) {
    std::vector<std::string> list;
    for (const HighScore& s : scores)
      list.push_back(s.name + " " + std::to_string(s.score) + (s.computer ? " " + s.style : ""));
    return list;
  };
  // Of the two 0s of 5000, Cy's came first (game 1).
  EXPECT_EQ(names(HighScores(tallies, 5000)),
            (std::vector<std::string>{"Robot 5200 Normal", "Ann 5100", "Ann 5000",
                                      "Robot 650 Cautious", "Cy 0 Normal", "Bo 0"}));
  // The open game to 10000 has no final scores.
  EXPECT_EQ(names(HighScores(tallies, 10000)),
            (std::vector<std::string>{"Bo 10000", "Rando 2000 Random"}));
  EXPECT_EQ(names(HighScores(tallies, 5000, 2)),
            (std::vector<std::string>{"Robot 5200 Normal", "Ann 5100"}));
  const std::vector<HighScore> best = HighScores(tallies, 5000, 1);
  ASSERT_EQ(best.size(), 1u);
  EXPECT_FALSE(best[0].endedUtc.empty());
  EXPECT_EQ(best[0].seat, 1);
}

TEST_F(FiguresTest, AGamesStoryIsEachSeatsScoreAfterEachOfItsTurns) {
  RecordReader reader(folder_ / "games.sqlite");
  const std::vector<GameSummary> games = reader.Games();
  ASSERT_EQ(games.size(), 4u);
  const GameStory story = StoryOf(*reader.Game(games[3].id));  // the first game
  EXPECT_EQ(story.goal, 5000);
  EXPECT_EQ(story.Rounds(), 2);
  ASSERT_EQ(story.seats.size(), 3u);
  const auto line = [](const SeatStory& seat) {
    std::string text = seat.who.name + ":";
    for (const StoryPoint& p : seat.rounds)
      text += " " + std::to_string(p.banked) + (p.farkle ? "F" : "");
    return text;
  };
  EXPECT_EQ(line(story.seats[0]), "Ann: 0 600 5100");
  EXPECT_EQ(line(story.seats[1]), "Robot: 0 1500 5200");
  EXPECT_EQ(line(story.seats[2]), "Cy: 0 0F 0F");
  // The open game: every seat has played one round so far.
  EXPECT_EQ(StoryOf(*reader.Game(games[0].id)).Rounds(), 1);
}

}  // namespace
