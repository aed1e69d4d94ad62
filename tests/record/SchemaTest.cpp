// A record written by the first version of the schema, opened by this one: brought up to date in
// place, every game kept, and its unfinished game offered for resuming.
#include <gtest/gtest.h>

#include "RecordFixtures.h"
#include "record/GameRecorder.h"
#include "record/RecordReader.h"
#include "record/Schema.h"
#include "record/Sqlite.h"

namespace {

// Version 1 as that release wrote it: a won game of two seats and an open one of three.
void WriteVersionOne(const std::string& path) {
  Database db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  Transaction transaction(db);
  MigrateRecord(db, 0, 1);
  db.Exec(R"sql(
INSERT INTO games (id, started_utc, ended_utc, goal, state, out_seat, winner) VALUES
  (1, '2024-03-01T20:00:00.000Z', '2024-03-01T20:20:00.000Z', 5000, 'won', 1, 1),
  (2, '2024-03-02T20:00:00.000Z', NULL, 10000, 'open', NULL, NULL);
INSERT INTO seats (game_id, seat, name, computer, style, final_score) VALUES
  (1, 0, 'Ann', 0, NULL, 4950), (1, 1, 'Bo', 1, 'Cautious', 5100),
  (2, 0, 'Ann', 0, NULL, NULL), (2, 1, 'Bo', 1, 'Random', NULL), (2, 2, 'Cy', 0, NULL, NULL);
INSERT INTO turns (game_id, turn, seat, drawn_style, outcome, points, banked_after) VALUES
  (1, 1, 0, NULL, 'bank', 4950, 4950), (1, 2, 1, NULL, 'bank', 5100, 5100),
  (2, 1, 0, NULL, 'bank', 750, 750), (2, 2, 1, 'Fearless', 'farkle', 400, 0);
INSERT INTO rolls (game_id, turn, roll, faces, kept) VALUES
  (1, 1, 1, '111555', '111555'), (1, 2, 1, '123456', '123456'),
  (2, 1, 1, '155234', '155'), (2, 1, 2, '512', '51'), (2, 2, 1, '116345', '11'),
  (2, 2, 2, '2346', '');
)sql");
  transaction.Commit();
}

TEST(SchemaTest, ARecordOfVersionOneIsBroughtUpToDateWithEveryGameKept) {
  TempFolder folder;
  const std::string path = folder / "games.sqlite";
  WriteVersionOne(path);
  {
    Database db(path, SQLITE_OPEN_READONLY);
    ASSERT_EQ(db.Int("PRAGMA user_version"), 1);
  }

  GameRecorder recorder(path);
  const std::optional<ResumableGame> resumable = recorder.FindResumable().get();
  ASSERT_EQ(recorder.State(), RecordState::Recording) << Render(recorder.TakeMessages().front());
  EXPECT_TRUE(recorder.TakeMessages().empty());
  {
    Database db(path, SQLITE_OPEN_READONLY);
    EXPECT_EQ(db.Int("PRAGMA user_version"), kRecordVersion);
    EXPECT_EQ(db.Int("PRAGMA application_id"), kRecordApplicationId);
    EXPECT_TRUE(HasRecordTables(db, kRecordVersion));
  }

  ASSERT_TRUE(resumable);
  EXPECT_EQ(resumable->id, 2);
  EXPECT_EQ(resumable->setUp.goal, 10000);
  EXPECT_EQ(resumable->setUp.banked, (std::vector<std::int32_t>{750, 0, 0}));
  EXPECT_EQ(resumable->setUp.toPlay, 2);
  EXPECT_EQ(resumable->setUp.seats[1].style, "Random");
  recorder.GameStarted(resumable->setUp);
  PlayTurn(recorder, {2, "", {{"333256", {"333", "5"}}}, false, 350, 350});
  recorder.Flush();

  RecordReader reader(path);
  EXPECT_EQ(Dump(*reader.Game(1)),
            "goal 5000, won, out 1, winner 1\n"
            "seat 0: Ann (person) final 4950\n"
            "seat 1: Bo (computer, Cautious) final 5100\n"
            "1: seat 0 | 111555 kept 111555 | bank 4950 -> 4950\n"
            "2: seat 1 | 123456 kept 123456 | bank 5100 -> 5100\n");
  EXPECT_EQ(Dump(*reader.Game(2)),
            "goal 10000, open\n"
            "seat 0: Ann (person)\n"
            "seat 1: Bo (computer, Random)\n"
            "seat 2: Cy (person)\n"
            "1: seat 0 | 155234 kept 155 | 512 kept 51 | bank 750 -> 750\n"
            "2: seat 1 as Fearless | 116345 kept 11 | 2346 | farkle 400 -> 0\n"
            "3: seat 2 | 333256 kept 3335 | bank 350 -> 350\n");
}

// Each seat's turns added up, as a line: "Ann 1 0 4950 4950 1" is one turn, no Farkle, 4,950
// banked, the best turn 4,950, one roll of hot dice.
std::vector<std::string> TallyLines(const std::string& path) {
  RecordReader reader(path);
  EXPECT_TRUE(reader.Ok()) << reader.Error();
  std::vector<std::string> lines;
  for (const SeatTally& t : reader.SeatTallies()) {
    lines.push_back(std::to_string(t.game) + " " + t.who.name + " " + std::to_string(t.turns) +
                    " " + std::to_string(t.farkles) + " " + std::to_string(t.bankedPoints) + " " +
                    std::to_string(t.bestTurn) + " " + std::to_string(t.hotDice));
  }
  return lines;
}

TEST(SchemaTest, TheSeatsTalliesOfAnOlderRecordAreWorkedOutAsItIsBroughtUpToDate) {
  TempFolder folder;
  const std::string path = folder / "games.sqlite";
  WriteVersionOne(path);
  // Worked out by hand from the rows above: six 1s and 5s kept whole in game 1 (hot dice), and
  // Bo's Farkle of 400 in game 2.
  const std::vector<std::string> want = {
      "1 Ann 1 0 4950 4950 1", "1 Bo 1 0 5100 5100 1", "2 Ann 1 0 750 750 0",
      "2 Bo 1 1 0 0 0",        "2 Cy 0 0 0 0 0",
  };
  EXPECT_EQ(TallyLines(path), want) << "added up from the turns of an older record";
  {
    GameRecorder recorder(path);
    recorder.Flush();
    ASSERT_EQ(recorder.State(), RecordState::Recording);
  }
  {
    Database db(path, SQLITE_OPEN_READONLY);
    ASSERT_EQ(db.Int("PRAGMA user_version"), kRecordVersion);
    ASSERT_GE(kRecordVersion, kTalliedVersion);
  }
  EXPECT_EQ(TallyLines(path), want) << "kept in the seats of a record brought up to date";
}

}  // namespace
