// A scripted game told to the recorder as the rules tell it, read back turn by turn; the file's
// place, permissions and journal.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <clocale>
#include <regex>

#include "RecordFixtures.h"
#include "record/GameRecorder.h"
#include "record/RecordFile.h"
#include "record/RecordReader.h"

namespace {

// A seat name full of SQL punctuation (quote, parenthesis, semicolon, comment marker); the tests
// expect it back byte for byte in the dump and in each game's names, whatever the characters.
const char* const kInjection = "Robert'); DROP TABLE games;--";

// Ann is a person and the other two are computers with fixed styles; the third name holds
// multibyte UTF-8, so names must round-trip as raw bytes.
RecordSetUp ThreeSeats() {
  RecordSetUp setUp;
  setUp.seats = {{"Ann", false, ""},
                 {kInjection, true, "Random"},
                 {"Zo\xC3\xAB \xF0\x9F\x8E\xB2", true, "Fearless"}};
  setUp.goal = 4000;
  return setUp;
}

// Undo, a Farkle that forfeits points, hot dice, a Random seat's draws, going out, the last
// round and a winner who is not the seat that went out.
const std::vector<ScriptedTurn> kGame = {
    {0,
     "",
     {{"134556", {"1", "5", "undo", "1"}}, {"22256", {"222", "5"}}, {"4", {}}},
     true,
     350,
     0},
    {1,
     "Cautious",
     {{"111456", {"111", "5"}}, {"15", {"1", "5"}}, {"123456", {"123456"}}},
     false,
     2700,
     2700},
    {2, "", {{"555234", {"555"}}, {"516", {"5", "1"}}}, false, 650, 650},
    {0, "", {{"112346", {"1", "1"}}, {"5555", {"5555"}}}, false, 1200, 1200},
    {1,
     "Simple",
     {{"666111", {"666", "111"}}, {"124553", {"1", "5", "5"}}},
     false,
     1800,
     4500,
     true},
    {2, "", {{"233466", {}}}, true, 0, 650},
    {0, "", {{"111111", {"111111"}}}, false, 8000, 9200},
};

// Turn lines show each roll's faces and its kept dice in the order they were chosen (22256 with
// 222 then 5 gives 2225), a "as" part only when a style was drawn, and the outcome as turn points
// then the seat's total. Turn 1's undo leaves a single 1 kept. Seat 1 goes out at 4500 in turn 5,
// yet seat 0 wins with 9200 in the last round.
const char* const kGolden =
    "goal 4000, won, out 1, winner 0\n"
    "seat 0: Ann (person) final 9200\n"
    "seat 1: Robert'); DROP TABLE games;-- (computer, Random) final 4500\n"
    "seat 2: Zo\xC3\xAB \xF0\x9F\x8E\xB2 (computer, Fearless) final 650\n"
    "1: seat 0 | 134556 kept 1 | 22256 kept 2225 | 4 | farkle 350 -> 0\n"
    "2: seat 1 as Cautious | 111456 kept 1115 | 15 kept 15 | 123456 kept 123456 | bank 2700 -> "
    "2700\n"
    "3: seat 2 | 555234 kept 555 | 516 kept 51 | bank 650 -> 650\n"
    "4: seat 0 | 112346 kept 11 | 5555 kept 5555 | bank 1200 -> 1200\n"
    "5: seat 1 as Simple | 666111 kept 666111 | 124553 kept 155 | bank 1800 -> 4500\n"
    "6: seat 2 | 233466 | farkle 0 -> 650\n"
    "7: seat 0 | 111111 kept 111111 | bank 8000 -> 9200\n";

// Each test gets a fresh TempFolder, and the record sits two folders below it; the permission test
// later finds both folders at 0700.
class RoundTripTest : public ::testing::Test {
 protected:
  std::string Path() const { return folder_ / "data/tarnwick-farkle/games.sqlite"; }
  TempFolder folder_;
};

TEST_F(RoundTripTest, AScriptedGameReadsBackTurnByTurn) {
  {
    // The recorder is scoped to this block so it is destroyed before the reader opens the same
    // file.
    GameRecorder recorder(Path());
    recorder.GameStarted(ThreeSeats());
    for (const ScriptedTurn& turn : kGame) PlayTurn(recorder, turn);
    // The winner is seat 0 and the finals are per seat in seat order, matching the final scores in
    // the seat lines of kGolden.
    recorder.GameWon(0, {9200, 4500, 650});
    // Flush waits for the queued writes, which run on a writer thread as the onGameChanged test
    // shows, so State and TakeMessages below reflect every scripted turn and the win.
    recorder.Flush();
    EXPECT_EQ(recorder.State(), RecordState::Recording);
    EXPECT_TRUE(recorder.TakeMessages().empty());
  }
  RecordReader reader(Path());
  ASSERT_TRUE(reader.Ok()) << reader.Error();
  const std::vector<GameSummary> games = reader.Games();
  ASSERT_EQ(games.size(), 1u);
  const std::optional<RecordedGame> game = reader.Game(games[0].id);
  ASSERT_TRUE(game);
  EXPECT_EQ(Dump(*game), kGolden);
  EXPECT_FALSE(game->startedUtc.empty());
  // The timestamps are fixed-width ISO 8601 (see the regex in the next test), so plain string
  // order is time order.
  EXPECT_GE(game->endedUtc, game->startedUtc);
  EXPECT_EQ(game->endedUtc.back(), 'Z');
}

TEST_F(RoundTripTest, AGameRecordedUnderAGermanLocaleReadsBackTheSameUnderEnglish) {
  // A locale that writes a decimal comma. The dump and timestamps must still match byte for byte,
  // so the recorder's text must not follow the locale.
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "the German locale (scripts/install-deps.sh generates it)";
  {
    GameRecorder recorder(Path());
    recorder.GameStarted(ThreeSeats());
    for (const ScriptedTurn& turn : kGame) PlayTurn(recorder, turn);
    recorder.GameWon(0, {9200, 4500, 650});
    recorder.Flush();
  }
  std::setlocale(LC_ALL, "C.UTF-8");
  RecordReader reader(Path());
  ASSERT_TRUE(reader.Ok()) << reader.Error();
  const std::optional<RecordedGame> game = reader.Game(reader.Games().at(0).id);
  ASSERT_TRUE(game);
  EXPECT_EQ(Dump(*game), kGolden);
  // The pattern requires milliseconds of exactly three digits and a trailing Z.
  const std::regex utc(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
  EXPECT_TRUE(std::regex_match(game->startedUtc, utc)) << game->startedUtc;
  EXPECT_TRUE(std::regex_match(game->endedUtc, utc)) << game->endedUtc;
  // Restores the C locale so later tests in the same process are unaffected.
  std::setlocale(LC_ALL, "C");
}

TEST_F(RoundTripTest, GamesAreListedNewestFirstWithHowEachEnded) {
  {
    GameRecorder recorder(Path());
    recorder.GameStarted(ThreeSeats());
    PlayTurn(recorder, kGame[0]);
    recorder.GameWon(2, {0, 0, 0});
    // A game replaced by a new one is abandoned; the last one, left by the end of the program,
    // stays open.
    recorder.GameStarted(ThreeSeats());
    PlayTurn(recorder, kGame[0]);
    PlayTurn(recorder, kGame[1]);
    recorder.GameStarted(ThreeSeats());
    recorder.GameAbandoned();
    recorder.GameStarted(ThreeSeats());
    PlayTurn(recorder, kGame[0]);
  }
  RecordReader reader(Path());
  ASSERT_TRUE(reader.Ok()) << reader.Error();
  const std::vector<GameSummary> games = reader.Games();
  ASSERT_EQ(games.size(), 4u);
  // Newest first: the open last game, the one ended by GameAbandoned, the one replaced by a new
  // GameStarted, then the won one.
  const GameEnding endings[] = {GameEnding::Open, GameEnding::Abandoned, GameEnding::Abandoned,
                                GameEnding::Won};
  // Turn counts per game in the same order: the abandoned call came before any turn, and the
  // replaced game had two.
  const int turns[] = {1, 0, 2, 1};
  for (std::size_t i = 0; i < games.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(games[i].ending, endings[i]);
    EXPECT_EQ(games[i].turns, turns[i]);
    EXPECT_EQ(games[i].names,
              (std::vector<std::string>{"Ann", kInjection, ThreeSeats().seats[2].name}));
    // Only a game still open has no end time; abandoned games get one.
    EXPECT_EQ(games[i].endedUtc.empty(), endings[i] == GameEnding::Open);
  }
  EXPECT_GT(games[0].id, games[1].id);
  EXPECT_EQ(games[3].winner, 2);
  // With an argument of 2, only two games are listed.
  EXPECT_EQ(reader.Games(2).size(), 2u);
  // One id past the newest game has no game, so Game returns an empty optional.
  EXPECT_FALSE(reader.Game(games[0].id + 1));
}

TEST_F(RoundTripTest, EveryGameReadInOnePassIsWhatEachGameReadsAlone) {
  {
    GameRecorder recorder(Path());
    recorder.GameStarted(ThreeSeats());
    for (const ScriptedTurn& turn : kGame) PlayTurn(recorder, turn);
    recorder.GameWon(0, {9200, 4500, 650});
    recorder.GameStarted(ThreeSeats());  // no turn at all
    recorder.GameAbandoned();
    recorder.GameStarted(ThreeSeats());
    PlayTurn(recorder, kGame[1]);
    PlayTurn(recorder, kGame[0]);
  }
  RecordReader reader(Path());
  ASSERT_TRUE(reader.Ok()) << reader.Error();
  std::vector<std::string> alone;
  const std::vector<GameSummary> games = reader.Games();
  // Games lists newest first, so walking it backwards gives oldest first; the equality below
  // therefore also checks that EachGame visits the oldest game first.
  for (auto it = games.rbegin(); it != games.rend(); ++it)
    alone.push_back(Dump(*reader.Game(it->id)));
  std::vector<std::string> inOnePass;
  EXPECT_TRUE(reader.EachGame([&](const RecordedGame& game) {
    inOnePass.push_back(Dump(game));
    return true;
  }));
  ASSERT_EQ(alone.size(), 3u);
  EXPECT_EQ(inOnePass, alone);
  EXPECT_EQ(inOnePass[0], kGolden);

  int taken = 0;
  // The callback returns true on the first call (1 < 2) and false on the second (2 < 2). The walk
  // stops there and EachGame reports false.
  EXPECT_FALSE(reader.EachGame([&](const RecordedGame&) { return ++taken < 2; }));
  EXPECT_EQ(taken, 2);
}

// Worked out by hand from the scripted game: seat 0 Farkled 350 in turn 1, banked 1,200 in turn
// 4 with four 5s (every die of that roll: hot dice) and 8,000 in turn 7 with six 1s (hot dice);
// seat 1 set aside every die in turn 2's rolls 2 and 3 and turn 5's first; seat 2 none.
TEST_F(RoundTripTest, EachSeatsTurnsAreAddedUpWithItsGame) {
  {
    GameRecorder recorder(Path());
    recorder.GameStarted(ThreeSeats());
    for (const ScriptedTurn& turn : kGame) PlayTurn(recorder, turn);
    recorder.GameWon(0, {9200, 4500, 650});
    recorder.GameStarted(ThreeSeats());
    PlayTurn(recorder, kGame[0]);
  }
  RecordReader reader(Path());
  ASSERT_TRUE(reader.Ok()) << reader.Error();
  // Six rows: the won game's three seats, then the open game's three, each group in seat order.
  const std::vector<SeatTally> tallies = reader.SeatTallies();
  ASSERT_EQ(tallies.size(), 6u);
  struct Row {
    int seat;
    bool won;
    std::int32_t final;  // -1: none
    int turns, farkles;
    std::int64_t banked;
    std::int32_t best;
    int hotDice;
  };
  // banked adds only banked turns: seat 0 has 1200 + 8000 = 9200, while the Farkle of 350 counts
  // toward farkles, not points. Seat 1 has 2700 + 1800 = 4500. In the open game only seat 0 has
  // played.
  const Row rows[] = {
      {0, true, 9200, 3, 1, 9200, 8000, 2}, {1, false, 4500, 2, 0, 4500, 2700, 3},
      {2, false, 650, 2, 1, 650, 650, 0},   {0, false, -1, 1, 1, 0, 0, 0},
      {1, false, -1, 0, 0, 0, 0, 0},        {2, false, -1, 0, 0, 0, 0, 0},
  };
  for (std::size_t i = 0; i < tallies.size(); ++i) {
    SCOPED_TRACE(i);
    const SeatTally& t = tallies[i];
    const Row& want = rows[i];
    // The open game's id is one above the won game's.
    EXPECT_EQ(t.game, tallies[0].game + (i < 3 ? 0 : 1));
    EXPECT_EQ(t.seat, want.seat);
    EXPECT_EQ(t.who.name, ThreeSeats().seats[want.seat].name);
    EXPECT_EQ(t.who.style, ThreeSeats().seats[want.seat].style);
    EXPECT_EQ(t.goal, 4000);
    EXPECT_EQ(t.ending, i < 3 ? GameEnding::Won : GameEnding::Open);
    EXPECT_EQ(t.endedUtc.empty(), i >= 3);
    EXPECT_EQ(t.won, want.won);
    // Seats of the open game have no final score, so -1 stands in for none.
    EXPECT_EQ(t.finalScore.value_or(-1), want.final);
    EXPECT_EQ(t.turns, want.turns);
    EXPECT_EQ(t.farkles, want.farkles);
    EXPECT_EQ(t.bankedPoints, want.banked);
    EXPECT_EQ(t.bestTurn, want.best);
    EXPECT_EQ(t.hotDice, want.hotDice);
  }
}

TEST_F(RoundTripTest, TheGameInProgressAndEachBeginningAndEndAreToldOnceOnTheDisk) {
  std::vector<std::int64_t> changed;  // written on the writer thread, read after a Flush
  RecorderOptions options;
  // The callback runs on the writer thread, so changed is only read after a Flush.
  options.onGameChanged = [&changed](std::int64_t game) { changed.push_back(game); };
  GameRecorder recorder(Path(), options);
  // Zero means no game is in progress.
  EXPECT_EQ(recorder.GameInProgress(), 0);
  recorder.GameStarted(ThreeSeats());
  recorder.Flush();
  const std::int64_t first = recorder.GameInProgress();
  EXPECT_GT(first, 0);
  EXPECT_EQ(changed, std::vector<std::int64_t>{first});
  PlayTurn(recorder, kGame[0]);
  recorder.Flush();
  EXPECT_EQ(changed.size(), 1u) << "a turn is told by onCommitted";
  recorder.GameWon(0, {0, 0, 0});
  recorder.Flush();
  EXPECT_EQ(recorder.GameInProgress(), 0);
  // A win reports the same game id a second time, for its end.
  EXPECT_EQ(changed, (std::vector<std::int64_t>{first, first}));

  // A game given up for a new one: its end and the new one's beginning.
  recorder.GameStarted(ThreeSeats());
  recorder.Flush();
  const std::int64_t second = recorder.GameInProgress();
  // Starting a game while one is open reports the old game first, as it becomes abandoned, and
  // then the new one.
  recorder.GameStarted(ThreeSeats());
  recorder.Flush();
  const std::int64_t third = recorder.GameInProgress();
  EXPECT_EQ(changed, (std::vector<std::int64_t>{first, first, second, second, third}));
  RecordReader reader(Path());
  EXPECT_EQ(reader.Game(second)->ending, GameEnding::Abandoned);
  EXPECT_EQ(reader.Game(third)->ending, GameEnding::Open);
}

TEST_F(RoundTripTest, TheFileIsThePlayersAloneAndLogsAheadOfItsWrites) {
  const auto mode = [](const std::string& path) {
    struct stat st;
    // Masking with 07777 keeps the permission and special bits and drops the file-type bits. A
    // missing file gives -1, so an absent -wal or -shm file fails its check.
    return stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
  };
  {
    GameRecorder earlier(Path());
    earlier.GameStarted(ThreeSeats());
    earlier.Flush();
  }
  // A record left open to others (copied in, or by an earlier program) is closed again.
  chmod(Path().c_str(), 0644);
  chmod((folder_ / "data/tarnwick-farkle").c_str(), 0755);
  GameRecorder recorder(Path());
  recorder.GameStarted(ThreeSeats());
  PlayTurn(recorder, kGame[0]);
  // The recorder is still open here, and with SQLite in WAL mode the -wal and -shm files exist
  // while a connection holds the database.
  recorder.Flush();
  EXPECT_EQ(mode(folder_ / "data"), 0700);
  EXPECT_EQ(mode(folder_ / "data/tarnwick-farkle"), 0700);
  EXPECT_EQ(mode(Path()), 0600);
  EXPECT_EQ(mode(Path() + "-wal"), 0600);
  EXPECT_EQ(mode(Path() + "-shm"), 0600);

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(Path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* journal = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &journal, nullptr);
  ASSERT_EQ(sqlite3_step(journal), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(journal, 0)), "wal");
  sqlite3_finalize(journal);
  sqlite3_close(db);
}

TEST(RecordPathTest, LivesInTheDataFolderOfTheXdgBaseDirectories) {
  struct Row {
    const char* data;  // nullptr: unset
    const char* home;
    const char* path;
  };
  // Only an absolute XDG_DATA_HOME is used, and its trailing slash does not double up. A value
  // that is unset, relative or empty falls back to HOME/.local/share.
  const Row rows[] = {
      {"/data/", "/home/ann", "/data/tarnwick-farkle/games.sqlite"},
      {nullptr, "/home/ann", "/home/ann/.local/share/tarnwick-farkle/games.sqlite"},
      {"relative/data", "/home/ann", "/home/ann/.local/share/tarnwick-farkle/games.sqlite"},
      {"", "/home/ann", "/home/ann/.local/share/tarnwick-farkle/games.sqlite"},
  };
  // The real values are saved so they can be put back. If XDG_DATA_HOME was unset, it comes back
  // empty, which the last row shows is treated the same way.
  const std::string data = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.data ? row.data : "(unset)");
    if (row.data) {
      setenv("XDG_DATA_HOME", row.data, 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    setenv("HOME", row.home, 1);
    EXPECT_EQ(RecordPath(), row.path);
  }
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  setenv("HOME", home.c_str(), 1);
}

}  // namespace
