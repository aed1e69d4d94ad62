// farkle-sim, the strategy lab: its arithmetic, its line-ups, results that do not depend on the
// number of workers, and its command line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tools/farkle-sim/Report.h"
#include "tools/farkle-sim/SimOptions.h"
#include "tools/farkle-sim/Stats.h"
#include "tools/farkle-sim/Tournament.h"
#include "tools/farkle-sim/Workers.h"

namespace {

TEST(WilsonShareTest, MatchesHandComputedIntervals) {
  struct Case {
    long long wins, games;
    double low, high;
  };
  // Worked by hand from centre (p + z²/2n) / (1 + z²/n), half-width
  // z·sqrt(p(1-p)/n + z²/4n²) / (1 + z²/n), z = 1.95996.
  const Case cases[] = {
      {50, 100, 0.40383, 0.59617},
      {0, 10, 0.0, 0.27753},
      {10, 10, 0.72247, 1.0},
      {1, 3, 0.06149, 0.79234},
      {24123, 100000, 0.23859, 0.24389},
  };
  // For 50/100, p = 0.5 and z²/n = 0.038415, so the centre stays 0.5 and the half-width is
  // 1.95996·sqrt(0.0025 + 0.000096) / 1.038415 = 0.09617, giving 0.40383 to 0.59617.
  for (const Case& c : cases) {
    const Share s = WilsonShare(c.wins, c.games);
    // The share stays the plain ratio wins / games; only low and high come from the Wilson
    // formula.
    EXPECT_DOUBLE_EQ(s.share, double(c.wins) / c.games);
    EXPECT_NEAR(s.low, c.low, 5e-6) << c.wins << "/" << c.games;
    EXPECT_NEAR(s.high, c.high, 5e-6) << c.wins << "/" << c.games;
  }
  // With no games the bounds cover the whole range 0 to 1; the share is not checked in that case.
  const Share none = WilsonShare(0, 0);
  EXPECT_EQ(none.low, 0.0);
  EXPECT_EQ(none.high, 1.0);
}

// The edge is the first seat's share less the fair share 1/5 = 0.2, so 30/100 − 0.2 = 0.10, and
// its low bound is the Wilson low of 30 of 100 moved down by the same 0.2.
TEST(FarkleSimReportTest, EdgeAndMeanLengthFromTheTotals) {
  TournamentTotals t;
  t.games = t.finished = 100;
  t.winsBySeat[0] = 30;  // of five seats: 10 points over a fair 20%
  t.turns = 100 * 80;
  t.turnsSquared = 50 * 70 * 70 + 50 * 90 * 90;  // half the games 70 turns, half 90
  const Share edge = FirstSeatEdge(t, 5);
  EXPECT_NEAR(edge.share, 0.10, 1e-12);
  EXPECT_NEAR(edge.low, WilsonShare(30, 100).low - 0.2, 1e-12);
  // MeanTurns works from the two sums alone: the mean is 8000 / 100 = 80, and 650000 − 100·80²
  // leaves 10000 squared deviations to spread over 99.
  const MeanLength length = MeanTurns(t);
  EXPECT_DOUBLE_EQ(length.mean, 80.0);
  // sample sd = sqrt(100 * 100 / 99) = 10.05038; half-width 1.959964 * 10.05038 / 10
  EXPECT_NEAR(length.high - length.mean, 1.96984, 1e-5);
}

// Three entries, with the same player named twice in different case; when seats are not fixed,
// each game turns the line-up by its index, so game 1 seats entries 1, 2, 0.
TEST(FarkleSimTournamentTest, LineUpsTurnBySeatUnlessFixed) {
  TournamentOptions options;
  options.games = 6;
  options.goal = 5000;
  // "simple" and "SIMPLE" must both resolve, as must "Random"; the style check below shows that
  // the lookup ignores case.
  options.lineUp = {FindSimPlayer("simple"), FindSimPlayer("Random"), FindSimPlayer("SIMPLE")};
  std::vector<std::array<int, 3>> entries;
  const TournamentTotals rotated = RunTournament(options, [&](const GameRecord& g) {
    EXPECT_EQ(g.seats, 3);
    for (int s = 0; s < 3; ++s) {
      EXPECT_EQ(g.entry[s], (s + g.index) % 3) << "game " << g.index;
      // Entries 0 and 2 are expected to carry one style and entry 1 another, so "simple" and
      // "SIMPLE" found the same player.
      EXPECT_EQ(g.style[s], g.entry[s] == 1 ? 5 : 4);
    }
  });
  // Every game finishes with one winner, so the wins counted by entry and the wins counted by seat
  // each add up to the six games.
  EXPECT_EQ(rotated.finished, 6);
  EXPECT_EQ(rotated.winsByEntry[0] + rotated.winsByEntry[1] + rotated.winsByEntry[2], 6);
  EXPECT_EQ(rotated.winsBySeat[0] + rotated.winsBySeat[1] + rotated.winsBySeat[2], 6);

  // With fixedSeats the rotation stops, and seat s holds entry s in every game.
  options.fixedSeats = true;
  RunTournament(options, [&](const GameRecord& g) {
    for (int s = 0; s < 3; ++s) EXPECT_EQ(g.entry[s], s);
  });
}

// Playing games 2 and 3 alone, through first = 2, gives the same scores as games 2 and 3 of a run
// from game 0, so no game's dice depend on the games played before it.
TEST(FarkleSimTournamentTest, AGamePlaysTheSameWhateverIsPlayedBeforeIt) {
  TournamentOptions options;
  options.games = 4;
  options.goal = 5000;
  options.seed = 42;
  std::vector<std::array<std::int32_t, kSeats>> all;
  // The default line-up is used here, and each game's final scores are kept in order of play.
  RunTournament(options, [&](const GameRecord& g) { all.push_back(g.score); });
  options.first = 2;
  options.games = 2;
  std::vector<std::array<std::int32_t, kSeats>> lastTwo;
  RunTournament(options, [&](const GameRecord& g) { lastTwo.push_back(g.score); });
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(lastTwo, (std::vector<std::array<std::int32_t, kSeats>>{all[2], all[3]}));
  // GameSeed depends on both the run's seed and the game's index: changing either one changes the
  // seed.
  EXPECT_NE(GameSeed(42, 2), GameSeed(42, 3));
  EXPECT_NE(GameSeed(42, 2), GameSeed(43, 2));
}

// Compares field by field every total that must match between runs on different numbers of
// workers.
bool SameTotals(const TournamentTotals& a, const TournamentTotals& b) {
  return a.games == b.games && a.finished == b.finished && a.turns == b.turns &&
         a.turnsSquared == b.turnsSquared && a.winsByEntry == b.winsByEntry &&
         a.winsBySeat == b.winsBySeat && a.endedByComputer == b.endedByComputer;
}

// RunOnWorkers returns false and fills error when it fails; the callback, when one is given, hears
// a running count of games done, and its last call must report all 24.
TEST(FarkleSimWorkersTest, OneWorkerAndTwoGiveTheSameResultsForASeed) {
  TournamentOptions options;
  options.games = 24;
  options.goal = 5000;
  options.seed = 7;
  TournamentTotals one, two;
  std::string error;
  long long lastDone = 0;
  // An empty callback is accepted: the one-worker run reports no progress.
  ASSERT_TRUE(RunOnWorkers(options, 1, {}, one, error)) << error;
  ASSERT_TRUE(RunOnWorkers(
      options, 2, [&](long long done) { lastDone = done; }, two, error))
      << error;
  EXPECT_EQ(one.games, 24);
  EXPECT_EQ(lastDone, 24) << "the parent hears of every game";
  // Splitting the 24 games over two workers must leave every total unchanged, while a different
  // seed must change them.
  EXPECT_TRUE(SameTotals(one, two));
  options.seed = 8;
  TournamentTotals other;
  ASSERT_TRUE(RunOnWorkers(options, 2, {}, other, error));
  EXPECT_FALSE(SameTotals(one, other));
}

// fastDice plays different games from the rules' own dice, so the totals differ, but each entry's
// win share must fall in overlapping 95% intervals.
TEST(FarkleSimFastDiceTest, WinSharesAgreeWithTheGamesOwnDiceWithinTheirIntervals) {
  TournamentOptions options;
  options.games = 400;
  options.goal = 5000;
  options.seed = 11;
  TournamentTotals rules, fast;
  std::string error;
  ASSERT_TRUE(RunOnWorkers(options, 2, {}, rules, error)) << error;
  options.fastDice = true;
  ASSERT_TRUE(RunOnWorkers(options, 2, {}, fast, error)) << error;
  ASSERT_EQ(rules.finished, 400);
  ASSERT_EQ(fast.finished, 400);
  // A guard that the option took effect: identical wins would mean the same dice were thrown.
  EXPECT_NE(rules.winsByEntry, fast.winsByEntry) << "other games are played";
  // The loop reads five entries of the default line-up and names entry i by SimPlayers()[i] in its
  // message.
  for (int entry = 0; entry < 5; ++entry) {
    const Share a = WilsonShare(rules.winsByEntry[entry], rules.finished);
    const Share b = WilsonShare(fast.winsByEntry[entry], fast.finished);
    // Two intervals overlap exactly when each one's low bound is at most the other's high bound.
    EXPECT_TRUE(a.low <= b.high && b.low <= a.high)
        << SimPlayers()[entry].name << ": " << a.share << " against " << b.share;
  }
  // Simple trails the weighing styles whichever dice are thrown.
  for (const TournamentTotals* t : {&rules, &fast}) {
    // Entry 3's whole interval must lie below entry 0's, a clear gap rather than an overlap, on
    // both kinds of dice.
    EXPECT_LT(WilsonShare(t->winsByEntry[3], t->finished).high,
              WilsonShare(t->winsByEntry[0], t->finished).low);
  }
}

// Options may come as separate words or as --name=value, style names in any case, and the seed
// takes the largest 64-bit unsigned value.
TEST(FarkleSimOptionsTest, ReadsEveryOption) {
  SimOptions o;
  std::string error;
  ASSERT_TRUE(ParseSimOptions({"--games", "500", "--goal=5000", "--seed", "18446744073709551615",
                               "--styles", "normal,Simple", "--fixed-seats", "--threads", "3",
                               "--format", "json", "--speed", "0", "--fast-dice"},
                              o, error))
      << error;
  EXPECT_EQ(o.tournament.games, 500);
  EXPECT_EQ(o.tournament.goal, 5000);
  // 18446744073709551615 is 2^64 − 1; one more is refused in the next test.
  EXPECT_EQ(o.tournament.seed, 18446744073709551615ULL);
  EXPECT_EQ(o.tournament.lineUp,
            (std::vector<int>{FindSimPlayer("Normal"), FindSimPlayer("Simple")}));
  EXPECT_TRUE(o.tournament.fixedSeats);
  EXPECT_EQ(o.threads, 3);
  EXPECT_EQ(o.format, SimFormat::Json);
  EXPECT_EQ(o.tournament.speed, 0);
  EXPECT_TRUE(o.tournament.fastDice);
}

// Each line is refused on its own: unknown or positional words, a missing, non-numeric or
// trailing-junk value, values an option does not take (0, -5 or 1000000001 games, goal 7500, speed
// 3, threads 0 or 257), a line-up of one name, an unknown or empty style, nine names, and a value
// given to a flag.
TEST(FarkleSimOptionsTest, RefusesWhatItCannotReadWithOneLine) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},
      {"--games"},
      {"--games", "0"},
      {"--games", "ten"},
      {"--games", "10x"},
      {"--games", "-5"},
      {"--games", "1000000001"},
      {"--goal", "7500"},
      {"--seed", "18446744073709551616"},
      {"--speed", "3"},
      {"--threads", "0"},
      {"--threads", "257"},
      {"--format", "xml"},
      {"--styles", "Normal"},
      {"--styles", "Normal,Optimistic"},
      {"--styles", "Normal,,Simple"},
      {"--styles", "Normal,Normal,Normal,Normal,Normal,Normal,Normal,Normal,Normal"},
      {"--fixed-seats=yes"},
      {"--fast-dice=1"},
      {"games", "10"},
  };
  for (const auto& args : bad) {
    SimOptions o;
    std::string error;
    EXPECT_FALSE(ParseSimOptions(args, o, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
    // find returns npos only when the message holds no newline, which keeps every error to one
    // line.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

// --turn-values is a bare flag that takes no =value, and "optimal" resolves in any case to a
// player the line-up can hold.
TEST(FarkleSimOptionsTest, TurnValuesAndTheOptimalPlayer) {
  SimOptions o;
  std::string error;
  ASSERT_TRUE(ParseSimOptions({"--turn-values", "--styles", "optimal,Normal"}, o, error)) << error;
  EXPECT_TRUE(o.turnValues);
  ASSERT_GE(FindSimPlayer("Optimal"), 0);
  EXPECT_EQ(o.tournament.lineUp,
            (std::vector<int>{FindSimPlayer("Optimal"), FindSimPlayer("Normal")}));
  EXPECT_FALSE(ParseSimOptions({"--turn-values=yes"}, o, error));
}

// One parser serves three modes: analysing a single position with --advise, playing a range of
// games of a run with --first-game, and --merge, which takes the following words as files until
// the next option.
TEST(FarkleSimOptionsTest, ReadsTheAnalyserSplitRunsAndMerges) {
  SimOptions o;
  std::string error;
  ASSERT_TRUE(ParseSimOptions(
      {"--advise", "--scores", "10000,9950,9950", "--seat", "1", "--out", "0", "--turn-points=0",
       "--roll", "1,2,3,4,6,6", "--held", "1", "--style", "expert", "--goal", "10000"},
      o, error))
      << error;
  EXPECT_TRUE(o.advise);
  EXPECT_EQ(o.advice.scores, (std::vector<std::int32_t>{10000, 9950, 9950}));
  EXPECT_EQ(o.advice.seat, 1);
  EXPECT_EQ(o.advice.out, 0);
  EXPECT_EQ(o.advice.roll, (std::vector<int>{1, 2, 3, 4, 6, 6}));
  EXPECT_EQ(o.advice.held, (std::vector<int>{1}));
  // --style, singular, belongs to the analyser; "expert" sets advice.expert.
  EXPECT_TRUE(o.advice.expert);

  SimOptions split;
  ASSERT_TRUE(ParseSimOptions({"--games", "10", "--first-game", "40", "--styles", "Expert,Optimal"},
                              split, error))
      << error;
  // --first-game sets where the range starts; --games stays its length.
  EXPECT_EQ(split.tournament.first, 40);
  EXPECT_EQ(split.tournament.lineUp,
            (std::vector<int>{FindSimPlayer("Expert"), FindSimPlayer("Optimal")}));

  SimOptions merge;
  // The files are kept in the order given, and a later option still applies to the merge.
  ASSERT_TRUE(ParseSimOptions({"--merge", "a.json", "b.json", "--format", "csv"}, merge, error));
  EXPECT_EQ(merge.merge, (std::vector<std::string>{"a.json", "b.json"}));
  EXPECT_EQ(merge.format, SimFormat::Csv);

  // Mixed modes are refused: --merge needs files and takes no --games; --advise needs a roll and
  // takes neither --merge nor --games; the position options and --style need --advise; scores must
  // be numbers; and the first game cannot be negative.
  const std::vector<std::vector<std::string>> bad = {
      {"--merge"},
      {"--merge", "a.json", "--games", "10"},
      {"--advise", "--scores", "0,0", "--seat", "0"},     // no roll
      {"--scores", "0,0", "--seat", "0", "--roll", "1"},  // no --advise
      {"--advise", "--merge", "a.json"},
      {"--advise", "--scores", "0,0", "--seat", "0", "--roll", "1", "--games", "5"},
      {"--advise", "--scores", "0,x", "--seat", "0", "--roll", "1"},
      {"--style", "Normal"},
      {"--first-game", "-1"},
  };
  for (const auto& args : bad) {
    SimOptions refused;
    // For these cases only the refusal and the one-line rule are checked.
    EXPECT_FALSE(ParseSimOptions(args, refused, error)) << args[0] << " " << args.back();
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

// Expert plays whole games heads-up and among four seats, where it appears twice; every game
// finishes and endedByComputer stays 0.
TEST(FarkleSimTournamentTest, ExpertPlaysWholeGamesOfTwoAndOfMoreSeats) {
  for (const std::vector<std::string>& names :
       {std::vector<std::string>{"Expert", "Optimal"},
        std::vector<std::string>{"Expert", "Normal", "Expert", "Simple"}}) {
    TournamentOptions t;
    t.games = 6;
    t.goal = 5000;
    t.lineUp.clear();
    for (const std::string& name : names) t.lineUp.push_back(FindSimPlayer(name));
    // RunTournament is also called without a callback, giving only the totals.
    const TournamentTotals totals = RunTournament(t);
    EXPECT_EQ(totals.finished, 6);
    EXPECT_EQ(totals.endedByComputer, 0);
  }
}

TEST(FarkleSimTournamentTest, TheOptimalPlayerPlaysWholeGames) {
  TournamentOptions t;
  t.games = 6;
  t.goal = 5000;
  t.lineUp = {FindSimPlayer("Optimal"), FindSimPlayer("Normal"), FindSimPlayer("Simple")};
  const TournamentTotals totals = RunTournament(t);
  EXPECT_EQ(totals.finished, 6);
  EXPECT_EQ(totals.endedByComputer, 0);
  // More turns than 6 games × 3 seats = 18 shows that the games go beyond one turn per seat on
  // average.
  EXPECT_GT(totals.turns, 6 * 3);
}

// Runs the real farkle-sim; its exit status, standard output and standard error.
struct SimRun {
  // The exit code, or -1 when the shell did not exit normally.
  int status;
  std::string out, err;
};
// The command runs through the shell, so args may carry redirections such as " >file". Standard
// output is read from the pipe; standard error goes to a file in the test's temporary folder and
// is read back once the program has ended.
SimRun RunSim(const std::string& args) {
  const std::string errFile = testing::TempDir() + "farkle-sim-stderr";
  const std::string command = std::string(FARKLE_SIM_EXE) + " " + args + " 2>" + errFile;
  SimRun run{};
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  // fread returns 0 at the end of the output, which ends the loop; each chunk is appended with the
  // length actually read.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  // pclose waits for the shell and returns a wait status, which WIFEXITED and WEXITSTATUS turn
  // into the exit code.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // The error file has one fixed name, so each run overwrites the previous run's standard error.
  if (FILE* err = fopen(errFile.c_str(), "r")) {
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, err)) > 0;) run.err.append(buffer, n);
    fclose(err);
  }
  return run;
}

// Status 2 marks a bad command line: nothing reaches standard output, and the single error line
// starts with the program's name.
TEST(FarkleSimProgramTest, ABadCommandLineGetsOneLineAndStatusTwo) {
  for (const char* args : {"--styles Normal,Bogus", "--games 0", "--threads", "--format=xml"}) {
    const SimRun run = RunSim(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_TRUE(run.out.empty()) << args;
    EXPECT_EQ(run.err.rfind("farkle-sim: ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

// The number of threads must not change the CSV. With standard error not a terminal, no progress
// bar is drawn there, so it stays empty.
TEST(FarkleSimProgramTest, CsvIsTheSameForASeedWhateverTheThreadsAndNoBarOffATerminal) {
  const SimRun one = RunSim("--games 12 --goal 5000 --seed 5 --threads 1 --format csv");
  const SimRun two = RunSim("--games 12 --goal 5000 --seed 5 --threads 2 --format csv");
  EXPECT_EQ(one.status, 0);
  EXPECT_EQ(one.out, two.out);
  // The CSV opens with its header, followed by the first player row, for Normal.
  EXPECT_EQ(one.out.rfind("section,label,wins,games,value,low,high\nplayer,Normal,", 0), 0u);
  EXPECT_TRUE(one.err.empty()) << "standard error is no terminal here: " << one.err;
  EXPECT_TRUE(two.err.empty()) << two.err;
}

// Parts are written as JSON and merged into CSV. The merge is given the later part first and must
// still match the whole run, so it puts the parts in order itself.
TEST(FarkleSimProgramTest, ARunSplitIntoRangesOfGamesAndMergedGivesTheFiguresOfOneRun) {
  const std::string dir = testing::TempDir();
  const std::string common = " --styles Expert,Optimal,Normal --goal 5000 --seed 9";
  const SimRun whole = RunSim("--games 30 --threads 1 --format csv" + common);
  ASSERT_EQ(whole.status, 0) << whole.err;
  // Two parts, as two machines would play them, one of them on two workers.
  ASSERT_EQ(
      RunSim("--games 12 --threads 2 --format json" + common + " >" + dir + "part-a.json").status,
      0);
  // --first-game 12 with 18 games covers games 12 to 29, following part a's games 0 to 11, so
  // together the two cover the whole run's 30.
  ASSERT_EQ(RunSim("--games 18 --first-game 12 --threads 1 --format json" + common + " >" + dir +
                   "part-b.json")
                .status,
            0);
  const SimRun merged =
      RunSim("--merge " + dir + "part-b.json " + dir + "part-a.json --format csv");
  EXPECT_EQ(merged.status, 0) << merged.err;
  EXPECT_EQ(merged.out, whole.out);
  // A part given twice, a gap between parts, or a part of another run is refused in one line.
  ASSERT_EQ(RunSim("--games 3 --first-game 40 --threads 1 --format json" + common + " >" + dir +
                   "part-gap.json")
                .status,
            0);
  // This part starts at game 30, straight after parts a and b, so only its line-up of two styles
  // instead of three can make it belong to another run.
  ASSERT_EQ(RunSim("--games 3 --first-game 30 --threads 1 --format json --styles Expert,Optimal "
                   "--goal 5000 --seed 9 >" +
                   dir + "part-other.json")
                .status,
            0);
  for (const std::string& files :
       {dir + "part-a.json " + dir + "part-a.json", dir + "part-a.json " + dir + "part-gap.json",
        dir + "part-a.json " + dir + "part-b.json " + dir + "part-other.json"}) {
    const SimRun refused = RunSim("--merge " + files);
    // A refused merge exits with status 1, not the 2 of a bad command line, and still writes one
    // line to standard error.
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.out.empty());
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
  }
}

// Seat 0 went out with 10,000; seat 1 (9,950) throws 1, 2, 3, 4, 6, 6 first; seat 2 (9,950) is
// still to play: banking 100 wins 4.4% of the time, keeping the 1 and rolling 31.6%.
TEST(FarkleSimProgramTest, TheAnalyserWeighsEveryMoveOfAPositionBestFirst) {
  const std::string position =
      "--advise --scores 10000,9950,9950 --seat 1 --out 0 --roll 1,2,3,4,6,6";
  // Moves come highest value first, so rolling on is listed before banking; in the last round the
  // unit is a chance of winning.
  const SimRun json = RunSim(position + " --turn-points 0 --format json");
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out,
            "{\"moves\": [{\"set_aside\": [1], \"then\": \"roll\", \"dice\": 5, \"points\": 100, "
            "\"value\": 0.3164, \"unit\": \"win\"}, {\"set_aside\": [1], \"then\": \"bank\", "
            "\"dice\": 0, \"points\": 100, \"value\": 0.0441, \"unit\": \"win\"}]}\n");
  // The 1 already set aside: the same two ways on, adding nothing.
  const SimRun held = RunSim(position + " --held 1 --format csv --style Expert");
  // The CSV carries JSON's fields as columns, with set_aside left empty because the 1 was already
  // held.
  EXPECT_EQ(held.out,
            "set_aside,then,dice,points,value,unit\n,roll,5,0,0.3164,win\n"
            ",bank,0,0,0.0441,win\n");
  // Outside the last round: the turn's points, from the most to the least.
  const SimRun points = RunSim("--advise --scores 3000,2500 --seat 0 --roll 5,2,3,4,6,6");
  EXPECT_EQ(points.status, 0);
  // Without --format the output is a table padded with spaces; this row sets aside the 5 and rolls
  // five dice, for 50 points, with a value of 363.60 in points.
  EXPECT_NE(points.out.find("5                roll 5             50     363.60\n"),
            std::string::npos)
      << points.out;
}

TEST(FarkleSimProgramTest, APositionThatCannotOccurIsRefusedInOneLineWithStatusTwo) {
  const std::string rest = " --advise --scores 10000,9950,9950 --seat 1 --out 0";
  for (const std::string& args : {
           rest + " --roll 1,2,3,7,6,6",               // no such face
           rest + " --roll 1,2,3,4,6,6,5",             // seven dice
           rest + " --roll 1,2,3,4,6,6 --held 5",      // not rolled
           rest + " --roll 1,2,3,4,6,6 --held 2",      // scores nothing
           rest + " --roll 4,4,4,4,6,6 --held 4,4,4",  // part of a set
           rest + " --roll 1,2 --turn-points 75",      // not a step of 50
           rest + " --roll 1,2",                       // two dice, no points
           std::string(
               " --advise --scores 10000,9950,9950 --seat 3 --out 0 --roll 1"),  // no seat 3
           std::string(
               " --advise --scores 10000,9950,9950 --seat 1 --out 1 --roll 1"),  // out moves
           std::string(
               " --advise --scores 9000,9950,9950 --seat 1 --out 0 --roll 1"),        // below goal
           std::string(" --advise --scores 250,9950 --seat 1 --roll 1,2,3,4,6,6"),    // 250 banked
           std::string(" --advise --scores 10000,9950 --seat 1 --roll 1,2,3,4,6,6"),  // nobody out
       }) {
    // Each impossible position is refused the same way as a bad command line: status 2, nothing on
    // standard output, one line on standard error.
    const SimRun run = RunSim(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_TRUE(run.out.empty()) << args;
    EXPECT_EQ(run.err.rfind("farkle-sim: ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

TEST(FarkleSimProgramTest, TurnValuesGivesEachPlayersExactPointsAndShare) {
  const SimRun run = RunSim("--turn-values");
  // The table needs no other options; the rows checked below must be present.
  EXPECT_EQ(run.status, 0) << run.err;
  // The words of the row that begins with the name.
  const auto row = [&](const std::string& name) {
    std::vector<std::string> words;
    // Searching for a newline, the name and then a space matches only a row that begins with the
    // whole name.
    const std::size_t at = run.out.find("\n" + name + " ");
    if (at == std::string::npos) return words;
    // The row runs from just after that newline to the next one; the stream splits it on
    // whitespace however widely the columns are padded.
    std::istringstream line(run.out.substr(at + 1, run.out.find('\n', at + 1) - at - 1));
    for (std::string word; line >> word;) words.push_back(word);
    return words;
  };
  using Words = std::vector<std::string>;
  // Each share is the player's value divided by Optimal's in the same column, for example 526.53 /
  // 541.59 = 97.2% and 448.44 / 515.07 = 87.1%.
  EXPECT_EQ(row("Optimal"), (Words{"Optimal", "541.59", "100.0%", "515.07", "100.0%"})) << run.out;
  EXPECT_EQ(row("Normal"), (Words{"Normal", "526.53", "97.2%", "496.37", "96.4%"})) << run.out;
  EXPECT_EQ(row("Simple"), (Words{"Simple", "468.16", "86.4%", "448.44", "87.1%"})) << run.out;
  EXPECT_NE(run.out.find("300, 250, 450, 1050, 3050"), std::string::npos) << run.out;
}

}  // namespace
