// A recording process killed at random moments, again and again: while it opens the file, writes
// a turn, checkpoints its log, ends a game or resumes the one the last process left. Each process
// reports every turn once its commit has returned; afterwards the file must pass SQLite's
// integrity check and hold every reported turn, whole and as it was played.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "RecordFixtures.h"
#include "record/GameRecorder.h"
#include "record/RecordReader.h"
#include "record/Sqlite.h"

namespace {

std::uint64_t Mix(std::uint64_t z) {
  z += 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t Seed(const std::string& token, int turn) {
  std::uint64_t h = 1469598103934665603ULL;
  for (char c : token) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return Mix(h ^ static_cast<std::uint64_t>(turn));
}

// Turn `number` of the game named by its first seat's name: the same whoever plays it.
RecordedTurn TurnOf(const std::string& token, int number) {
  std::uint64_t h = Seed(token, number);
  const auto next = [&h](int below) {
    h = Mix(h);
    return static_cast<int>(h % static_cast<std::uint64_t>(below));
  };
  RecordedTurn turn;
  turn.number = number;
  const int rolls = 1 + next(3);
  for (int r = 0; r < rolls; ++r) {
    RecordedRoll roll;
    const int dice = 1 + next(6);
    for (int d = 0; d < dice; ++d) roll.faces.push_back(1 + next(6));
    const int kept = next(dice + 1);
    roll.kept.assign(roll.faces.begin(), roll.faces.begin() + kept);
    turn.rolls.push_back(roll);
  }
  turn.farkle = next(4) == 0;
  if (turn.farkle) turn.rolls.back().kept.clear();
  turn.points = 50 * next(30);
  if (next(3) == 0) turn.drawnStyle = "Cautious";
  return turn;
}

int GameLength(const std::string& token) { return 20 + static_cast<int>(Seed(token, 0) % 20); }

// One recording process: resumes the game the last one left, or begins a new one, and plays on
// until it is killed. Reports "T <game> <turn>" for each turn on the disk, "M" for any message.
int RecordUntilKilled(const std::string& path, JournalChoice journal, int life, int toParent) {
  RecorderOptions options;
  options.journal = journal;
  options.onCommitted = [toParent](std::int64_t game, int turn) {
    WriteLine(toParent, "T " + std::to_string(game) + " " + std::to_string(turn));
  };
  options.onMessage = [toParent] { WriteLine(toParent, "M"); };
  GameRecorder recorder(path, options);

  RecordSetUp setUp;
  int number = 1;
  if (const std::optional<ResumableGame> left = recorder.FindResumable().get()) {
    setUp = left->setUp;
    number = left->turns + 1;
  }
  for (int game = 0;; ++game) {
    if (setUp.seats.empty()) {
      const std::string token = "life" + std::to_string(life) + "-game" + std::to_string(game);
      const int seats = 2 + static_cast<int>(Seed(token, -1) % 3);
      for (int s = 0; s < seats; ++s)
        setUp.seats.push_back({s ? "Bot" : token, s != 0, s ? "Random" : ""});
      setUp.banked.assign(setUp.seats.size(), 0);
      number = 1;
    }
    recorder.GameStarted(setUp);
    const std::string token = setUp.seats[0].name;
    std::vector<std::int32_t> banked = setUp.banked;
    int seat = setUp.toPlay;
    for (; number <= GameLength(token); ++number) {
      const RecordedTurn turn = TurnOf(token, number);
      if (!turn.drawnStyle.empty()) recorder.StyleDrawn(turn.drawnStyle);
      for (const RecordedRoll& roll : turn.rolls) {
        recorder.Rolled(roll.faces);
        if (!roll.kept.empty()) recorder.SetAside(roll.kept);
      }
      if (!turn.farkle) banked[seat] += turn.points;
      recorder.TurnEnded({seat, turn.farkle, turn.points, banked[seat], false});
      seat = (seat + 1) % static_cast<int>(banked.size());
    }
    recorder.GameWon(0, banked);
    setUp = {};
  }
}

// Kills that many recording processes, one after the other, then checks what they left.
void KillAndCheck(int kills, JournalChoice journal) {
  TempFolder folder;
  const std::string path = folder / "games.sqlite";
  std::mt19937 random(20240501);
  std::set<std::pair<std::int64_t, int>> reported;
  int messages = 0;

  for (int life = 0; life < kills; ++life) {
    ChildProcess child(
        [&](int toParent, int) { return RecordUntilKilled(path, journal, life, toParent); });
    // Most kills fall while turns are written; some while the file is still being opened.
    const double alive = std::uniform_real_distribution<double>(0.0, 0.06)(random);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(alive);
    std::vector<std::string> lines;
    while (std::chrono::steady_clock::now() < deadline) {
      const double left =
          std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
      if (auto line = child.ReadLine(std::max(left, 0.0))) lines.push_back(*line);
    }
    child.Kill();
    while (auto line = child.ReadLine(0.5)) lines.push_back(*line);
    for (const std::string& line : lines) {
      std::istringstream in(line);
      std::string kind;
      std::int64_t game = 0;
      int turn = 0;
      in >> kind >> game >> turn;
      if (kind == "M") ++messages;
      if (kind == "T") reported.emplace(game, turn);
    }
  }
  EXPECT_EQ(messages, 0) << "no process was told of a fault";
  ASSERT_GT(reported.size(), static_cast<std::size_t>(kills)) << "the processes lived long enough";

  {
    Database db(path, SQLITE_OPEN_READWRITE);
    EXPECT_EQ(db.Text("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(db.Text("PRAGMA journal_mode"),
              journal == JournalChoice::RollbackJournal ? "delete" : "wal");
  }
  for (const std::string& name : FolderNames(folder.Path()))
    EXPECT_EQ(name.find("damaged"), std::string::npos) << name;

  RecordReader reader(path);
  ASSERT_TRUE(reader.Ok()) << reader.Error();
  std::set<std::pair<std::int64_t, int>> recorded;
  for (const GameSummary& summary : reader.Games()) {
    const std::optional<RecordedGame> game = reader.Game(summary.id);
    ASSERT_TRUE(game);
    SCOPED_TRACE(game->seats.at(0).seat.name);
    const std::string token = game->seats[0].seat.name;
    std::vector<std::int32_t> banked(game->seats.size(), 0);
    int seat = 0;
    for (std::size_t i = 0; i < game->turns.size(); ++i) {
      const RecordedTurn& turn = game->turns[i];
      ASSERT_EQ(turn.number, static_cast<int>(i) + 1);
      // The turn as it was played, by the seat whose turn it was, onto its banked score.
      const RecordedTurn played = TurnOf(token, turn.number);
      EXPECT_EQ(turn.seat, seat);
      EXPECT_EQ(turn.drawnStyle, played.drawnStyle);
      EXPECT_EQ(turn.farkle, played.farkle);
      EXPECT_EQ(turn.points, played.points);
      ASSERT_EQ(turn.rolls.size(), played.rolls.size()) << "turn " << turn.number;
      for (std::size_t r = 0; r < turn.rolls.size(); ++r) {
        EXPECT_EQ(turn.rolls[r].faces, played.rolls[r].faces);
        EXPECT_EQ(turn.rolls[r].kept, played.rolls[r].kept);
      }
      if (!turn.farkle) banked[seat] += turn.points;
      EXPECT_EQ(turn.banked, banked[seat]);
      seat = (seat + 1) % static_cast<int>(banked.size());
      recorded.emplace(game->id, turn.number);
    }
  }
  for (const auto& [game, turn] : reported) {
    EXPECT_TRUE(recorded.count({game, turn})) << "lost: game " << game << " turn " << turn;
  }
}

TEST(KillTest, EveryReportedTurnSurvivesAHundredKillsAtRandomMoments) {
  KillAndCheck(120, JournalChoice::WriteAheadLog);
}

// Where the write-ahead log cannot work, the rollback journal keeps the same promise.
TEST(KillTest, WithARollbackJournalEveryReportedTurnSurvivesKillsAtRandomMoments) {
  KillAndCheck(40, JournalChoice::RollbackJournal);
}

}  // namespace
