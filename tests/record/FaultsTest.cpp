// The record on a hostile or unlucky machine, where it happens: a small full tmpfs, a folder the
// player may not write in, a file of random bytes or cut short, a folder or pipe in its place, a
// record of a newer version, another program holding the file, two copies at once. The game
// always goes on; the player is told once; nothing of theirs is written over.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <random>
#include <regex>
#include <tuple>

#include "Hostile.h"
#include "RecordFixtures.h"
#include "record/GameRecorder.h"
#include "record/RecordReader.h"
#include "record/Sqlite.h"

namespace {

RecordSetUp TwoSeats() {
  RecordSetUp setUp;
  setUp.seats = {{"Ann", false, ""}, {"Bo", true, "Simple"}};
  return setUp;
}

// Turn n goes to seat 0 when odd and seat 1 when even, with the same two rolls each time; the
// fifth field is always 200 and the sixth is 200 per round, e.g. turns 1 and 2 give 200, turns 3
// and 4 give 400.
ScriptedTurn TurnNumber(int n) {
  const int seat = (n - 1) % 2;
  return {seat, "", {{"155234", {"1", "5"}}, {"3345", {"5"}}}, false, 200, 200 * ((n + 1) / 2)};
}

// A game of `turns` turns, told as the rules tell it; the turn after the last is begun.
void PlayTurns(GameRecorder& recorder, int from, int to) {
  // A from above 1 continues an earlier call, as turns 12 to 40 do after turn 11 below.
  for (int n = from; n <= to; ++n) PlayTurn(recorder, TurnNumber(n));
  recorder.Rolled(Faces("123456"));
}

int TurnsOnRecord(const std::string& path) {
  RecordReader reader(path);
  const auto games = reader.Games();
  // -1 keeps "no game on record" apart from a game of 0 turns; only the first game listed is
  // counted.
  return games.empty() ? -1 : games.front().turns;
}

TEST(FaultsTest, AFullDiskStopsTheRecordWithOneMessageAndTheGameGoesOn) {
  // A 512 KB tmpfs fills quickly; where none can be mounted the test is skipped rather than
  // failed.
  ScratchTmpfs disk(512);
  if (!disk.Ok()) GTEST_SKIP() << "no full disk to write to: " << disk.Why().toStdString();
  const std::string path = disk.Path().toStdString() + "/games.sqlite";
  std::vector<std::string> messages;
  {
    GameRecorder recorder(path);
    recorder.GameStarted(TwoSeats());
    PlayTurns(recorder, 1, 10);
    // Flush puts the first ten turns in the file before the disk fills, so those are what should
    // survive.
    recorder.Flush();
    ASSERT_EQ(recorder.State(), RecordState::Recording);
    // The disk is full before the next turn is played, so every later write finds no room.
    ASSERT_TRUE(disk.FillUp());
    PlayTurn(recorder, TurnNumber(11));
    // Many turns after the fill give the recorder time to meet the full disk; by the next Flush it
    // must be Off with exactly one message.
    PlayTurns(recorder, 12, 40);
    recorder.Flush();
    EXPECT_EQ(recorder.State(), RecordState::Off);
    messages = English(recorder.TakeMessages());
    // Turns played once it is Off add no message: the player is told only once.
    PlayTurns(recorder, 41, 50);
    recorder.Flush();
    EXPECT_TRUE(recorder.TakeMessages().empty());
  }
  // Frees the disk before the next recorder opens it, so that recorder can work normally.
  unlink((disk.Path().toStdString() + "/filler").c_str());
  EXPECT_EQ(messages,
            (std::vector<std::string>{"Your games could not be recorded: the disk is full."}));

  GameRecorder next(path);
  // Nothing written past the fill may be offered for resuming; the failure message says how far
  // the record got.
  EXPECT_FALSE(next.FindResumable().get()) << "its record stops at turn " << TurnsOnRecord(path);
  EXPECT_EQ(next.State(), RecordState::Recording);
  EXPECT_EQ(TurnsOnRecord(path), 10);
  Database db(path, SQLITE_OPEN_READONLY);
  // The file is still a sound database after the failed writes.
  EXPECT_EQ(db.Text("PRAGMA integrity_check"), "ok");
}

std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  // Each byte is the low 8 bits of the next Mersenne Twister value; a fixed seed makes each
  // planted file identical on every run, and different seeds make a file and its logs differ.
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

// A record of `turns` turns of one open game, written and closed.
void MakeRecord(const std::string& path, int turns,
                JournalChoice journal = JournalChoice::ByFileSystem) {
  RecorderOptions options;
  options.journal = journal;
  // The recorder closes when it goes out of scope, leaving the game on record still open.
  GameRecorder recorder(path, options);
  recorder.GameStarted(TwoSeats());
  PlayTurns(recorder, 1, turns);
}

TEST(FaultsTest, AFileThatIsNoRecordOfOursIsMovedAsideWithItsLogsAndANewOneStarted) {
  struct Row {
    const char* what;
    std::function<void(const std::string& path)> plant;
    const char* why;
  };
  const Row rows[] = {
      {"random bytes", [](const std::string& path) { PutFile(path, RandomBytes(16384, 1)); },
       "it is not a database"},
      {"random bytes and logs",
       [](const std::string& path) {
         PutFile(path, RandomBytes(16384, 2));
         // Random logs sit beside a random main file, so moving aside must take all three.
         PutFile(path + "-wal", RandomBytes(8272, 3));
         PutFile(path + "-shm", RandomBytes(32768, 4));
       },
       "it is not a database"},
      {"a record cut short",
       [](const std::string& path) {
         MakeRecord(path, 400);
         // Checks that the whole record is in the main file, so cutting it in half damages the
         // database itself rather than a log.
         ASSERT_FALSE(FileExists(path + "-wal"));  // all of it is in the file itself
         ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(FileBytes(path).size() / 2)), 0);
       },
       "it is damaged"},
      {"a database of another program",
       [](const std::string& path) {
         Database db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
         // A sound database whose only table the recorder does not know.
         db.Exec("CREATE TABLE photos (name TEXT); INSERT INTO photos VALUES ('beach.jpg')");
       },
       "it is a database of another program"},
      {"a log without its record",
       [](const std::string& path) { PutFile(path + "-wal", RandomBytes(8272, 5)); },
       "only its log files were there"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempFolder folder;
    const std::string path = folder / "games.sqlite";
    row.plant(path);
    std::vector<std::pair<std::string, std::string>> planted;  // suffix, bytes
    // The planted files are kept byte for byte, to check that moving aside changes none of them.
    for (const char* suffix : {"", "-wal", "-shm"}) {
      if (FileExists(path + suffix)) planted.emplace_back(suffix, FileBytes(path + suffix));
    }

    std::vector<std::string> messages;
    {
      GameRecorder recorder(path);
      recorder.GameStarted(TwoSeats());
      PlayTurns(recorder, 1, 3);
      recorder.Flush();
      EXPECT_EQ(recorder.State(), RecordState::Recording);
      messages = English(recorder.TakeMessages());
    }
    ASSERT_EQ(messages.size(), 1u);
    // The message must name the aside path: path.damaged- followed by a UTC stamp in the form
    // 20240101T120000Z; the group captures it so the moved files can be compared.
    const std::regex said("The record of your games, " + path + ", could not be read: " + row.why +
                          "\\. It was moved aside to (" + path +
                          "\\.damaged-[0-9]{8}T[0-9]{6}Z), and a new record of your games "
                          "was started\\.");
    std::smatch aside;
    ASSERT_TRUE(std::regex_match(messages[0], aside, said)) << messages[0];
    for (const auto& [suffix, bytes] : planted) {
      // Each log moves under the aside name with its own suffix, e.g. the -wal file becomes that
      // path plus -wal.
      EXPECT_EQ(FileBytes(aside[1].str() + suffix), bytes) << suffix;
    }
    // The new record holds just the three turns played.
    EXPECT_EQ(TurnsOnRecord(path), 3);
    Database db(path, SQLITE_OPEN_READONLY);
    EXPECT_EQ(db.Text("PRAGMA integrity_check"), "ok");
  }
}

// Runs a short game against the record at path in a child process (a pipe in its place must not
// hang the test; an ordinary user's powers are dropped there): its state and messages.
std::string PlayInChild(const std::string& path, bool asOrdinaryUser) {
  // The report is one line: the state, then ", resumable" when a game can be resumed, then each
  // message after " | ".
  ChildProcess child([&](int toParent, int) {
    // Exits with 10 before any report when root's powers cannot be dropped, so the exit-code check
    // below fails.
    if (asOrdinaryUser && !DropFileOverrides()) return 10;
    GameRecorder recorder(path);
    recorder.GameStarted(TwoSeats());
    PlayTurns(recorder, 1, 5);
    recorder.Flush();
    const bool resumable = recorder.FindResumable().get().has_value();
    std::string report = recorder.State() == RecordState::Off ? "off" : "recording";
    if (resumable) report += ", resumable";
    for (const std::string& message : English(recorder.TakeMessages())) report += " | " + message;
    WriteLine(toParent, report);
    return 0;
  });
  // Waits up to 30 s for the report; with no line, "(hung)" is returned, and the test's string
  // comparison fails on it.
  const std::optional<std::string> report = child.ReadLine(30);
  EXPECT_EQ(child.Wait(30), 0);
  return report.value_or("(hung)");
}

mode_t TypeOf(const std::string& path) {
  struct stat st;
  // lstat reports a symbolic link as itself; the mask keeps only the file type, and 0 means
  // nothing is there.
  return lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

TEST(FaultsTest, AFolderOrPipeInItsPlaceIsLeftAloneAndNothingIsRecorded) {
  struct Row {
    const char* what;
    std::function<void(const std::string& path)> plant;
    mode_t type;
    const char* reason;
  };
  const Row rows[] = {
      {"a folder", [](const std::string& path) { mkdir(path.c_str(), 0700); }, S_IFDIR,
       " is a folder, not a file, and is left as it is."},
      {"a pipe",
       [](const std::string& path) { ASSERT_TRUE(MakeFifo(QString::fromStdString(path))); },
       S_IFIFO, " is not a plain file, and is left as it is."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempFolder folder;
    const std::string path = folder / "games.sqlite";
    row.plant(path);
    // The recorder must neither open, replace nor move aside a folder or a pipe.
    EXPECT_EQ(PlayInChild(path, false),
              "off | Your games could not be recorded: " + path + row.reason);
    EXPECT_EQ(TypeOf(path), row.type);
    // Only the planted entry exists afterwards: no journal, no log and no aside copy.
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"games.sqlite"});

    // A reader is refused at once, never waiting on the pipe for a writer.
    auto read = std::async(std::launch::async, [&path] {
      RecordReader reader(path);
      return std::make_tuple(reader.Ok(), reader.Empty(), reader.Error());
    });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "the reader waits on " << row.what;
      // Opening the pipe for writing without blocking gives a blocked reader its writer, so the
      // thread can end and the test goes on.
      const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK);  // lets it go
      read.wait();
      if (fd >= 0) close(fd);
    }
    const auto [ok, empty, error] = read.get();
    EXPECT_FALSE(ok);
    EXPECT_FALSE(empty);
    std::string reason = row.reason;
    // The reader's error is the first part of the recorder's reason, e.g. " is a folder, not a
    // file" without ", and is left as it is".
    EXPECT_EQ(error, path + reason.substr(0, reason.find(", and is left")));
  }
}

TEST(FaultsTest, AReaderFindsNoRecordWhereNoneWasWrittenYetAndSaysWhatIsWrongWithAnyOther) {
  TempFolder folder;
  const std::string path = folder / "games.sqlite";
  struct Row {
    const char* what;
    std::function<void()> plant;
    bool ok, empty;
    std::string error;
    std::size_t games;
  };
  // No file and an empty file both count as nothing written yet: not Ok, Empty, and no error.
  const Row rows[] = {
      {"no file", [] {}, false, true, "", 0},
      {"a file made, nothing written", [&] { PutFile(path, ""); }, false, true, "", 0},
      {"random bytes", [&] { PutFile(path, std::string(8192, '\x5a')); }, false, false,
       path + " is damaged", 0},
      {"a record of one game", [&] { MakeRecord(path, 3); }, true, false, "", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row starts from no file at that path.
    std::remove(path.c_str());
    row.plant();
    RecordReader reader(path);
    EXPECT_EQ(reader.Ok(), row.ok);
    EXPECT_EQ(reader.Empty(), row.empty);
    EXPECT_EQ(reader.Error(), row.error);
    EXPECT_EQ(reader.Games().size(), row.games);
  }
}

TEST(FaultsTest, ARecordOfANewerVersionIsLeftUntouchedAndNotWritten) {
  TempFolder folder;
  const std::string path = folder / "games.sqlite";
  MakeRecord(path, 3);
  {
    Database db(path, SQLITE_OPEN_READWRITE);
    // A user_version higher than any this recorder writes marks the record as coming from a newer
    // version.
    db.Exec("PRAGMA user_version = 99");
  }
  const std::string before = FileBytes(path);
  EXPECT_EQ(PlayInChild(path, false),
            "off | Your games could not be recorded: " + path +
                " was written by a newer version of Tarnwick Farkle, and is left as it is.");
  // The file is byte for byte as it was: the recorder neither writes to it nor converts it.
  EXPECT_EQ(FileBytes(path), before);
}

TEST(FaultsTest, WhereThePlayerMayNotWriteNothingIsRecordedAndTheReasonIsGiven) {
  struct Row {
    const char* what;
    const char* record;  // inside the folder
    std::function<void(const std::string& folder, const std::string& path)> plant;
    std::function<std::string(const std::string& folder, const std::string& path)> reason;
  };
  const Row rows[] = {
      {"a read-only folder", "games.sqlite",
       [](const std::string& folder, const std::string&) { chmod(folder.c_str(), 0500); },
       [](const std::string& folder, const std::string&) {
         return "you are not allowed to write in " + folder;
       }},
      {"a read-only folder holding a record", "games.sqlite",
       [](const std::string& folder, const std::string& path) {
         MakeRecord(path, 3);
         chmod(folder.c_str(), 0500);
       },
       [](const std::string& folder, const std::string&) {
         return "you are not allowed to write in " + folder;
       }},
      {"a read-only folder where its folder would go", "tarnwick-farkle/games.sqlite",
       [](const std::string& folder, const std::string&) { chmod(folder.c_str(), 0500); },
       [](const std::string& folder, const std::string&) {
         return "you are not allowed to write in " + folder;
       }},
      {"a record the player may not change", "games.sqlite",
       [](const std::string&, const std::string& path) {
         MakeRecord(path, 3);
         // 0400 lets the owner only read the record.
         chmod(path.c_str(), 0400);
       },
       [](const std::string&, const std::string& path) {
         return "you are not allowed to change " + path;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempFolder folder;
    const std::string inside = folder / "data";
    // Permissions are changed on this inner folder, not on the temporary folder itself.
    mkdir(inside.c_str(), 0700);
    const std::string path = inside + "/" + row.record;
    row.plant(inside, path);
    const std::vector<std::string> before = FolderNames(inside);
    const std::string bytes = FileBytes(path);
    // The child gives up root's file powers, so these permissions hold even when the tests run as
    // root.
    EXPECT_EQ(PlayInChild(path, true),
              "off | Your games could not be recorded: " + row.reason(inside, path) + ".");
    // Nothing may be added, removed or changed: no journal, no log and no new subfolder.
    EXPECT_EQ(FolderNames(inside), before);
    EXPECT_EQ(FileBytes(path), bytes);
  }
}

TEST(FaultsTest, AnotherProgramHoldingTheFileStopsTheRecordAfterAShortWait) {
  TempFolder folder;
  const std::string path = folder / "games.sqlite";
  RecorderOptions options;
  // A 300 ms bound on waiting for the lock keeps the test short.
  options.busyTimeoutMs = 300;
  std::vector<std::string> messages;
  {
    GameRecorder recorder(path, options);
    recorder.GameStarted(TwoSeats());
    PlayTurns(recorder, 1, 3);
    recorder.Flush();

    ChildProcess holder([&](int toParent, int fromParent) {
      Database db(path, SQLITE_OPEN_READWRITE);
      // BEGIN IMMEDIATE takes the write lock and holds it until the parent sends a line.
      db.Exec("BEGIN IMMEDIATE");
      WriteLine(toParent, "holding");
      ReadLineFrom(fromParent);
      db.Exec("ROLLBACK");
      return 0;
    });
    // The recorder only plays on once the holder has the lock.
    ASSERT_EQ(holder.ReadLine(30), "holding");
    PlayTurns(recorder, 4, 12);
    recorder.Flush();
    // Waiting past the bound stops the record, Off with one message, instead of holding up the
    // game.
    EXPECT_EQ(recorder.State(), RecordState::Off);
    messages = English(recorder.TakeMessages());
    holder.Send("let go");
    EXPECT_EQ(holder.Wait(30), 0);
    // Play after the lock is released neither restarts the record nor adds a message.
    PlayTurns(recorder, 13, 15);
  }
  EXPECT_EQ(messages, std::vector<std::string>{"Your games could not be recorded: another program "
                                               "kept " +
                                               path + " busy."});
  GameRecorder next(path);
  EXPECT_FALSE(next.FindResumable().get());
  // Only the three turns flushed before the lock was taken are on record, and no game is left to
  // resume.
  EXPECT_EQ(TurnsOnRecord(path), 3);
}

TEST(FaultsTest, OpeningWaitsOnItsOwnThreadWhileAnotherProgramHoldsTheFile) {
  TempFolder folder;
  const std::string path = folder / "games.sqlite";
  // In rollback-journal mode an exclusive lock shuts out readers too, so the recorder cannot even
  // open the record while the holder has it.
  MakeRecord(path, 2, JournalChoice::RollbackJournal);
  ChildProcess holder([&](int toParent, int fromParent) {
    Database db(path, SQLITE_OPEN_READWRITE);
    // locking_mode EXCLUSIVE keeps the lock between statements, and BEGIN EXCLUSIVE takes it at
    // once.
    db.Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    WriteLine(toParent, "holding");
    ReadLineFrom(fromParent);
    db.Exec("COMMIT");
    return 0;
  });
  ASSERT_EQ(holder.ReadLine(30), "holding");

  RecorderOptions options;
  // A 20 s bound outlasts the turns played below, so the recorder is still waiting, not Off, when
  // the lock is released.
  options.busyTimeoutMs = 20000;
  options.journal = JournalChoice::RollbackJournal;
  GameRecorder recorder(path, options);
  // The constructor returns at once: the recorder stays in Opening while its thread waits.
  EXPECT_EQ(recorder.State(), RecordState::Opening);
  recorder.GameStarted(TwoSeats());
  // Each first roll waits its bound for a commit that cannot come yet, and the game goes on.
  PlayTurns(recorder, 1, 4);
  EXPECT_EQ(recorder.State(), RecordState::Opening);

  holder.Send("let go");
  EXPECT_EQ(holder.Wait(30), 0);
  // After the release, Flush lets the opening finish and the turns played meanwhile be written.
  recorder.Flush();
  EXPECT_EQ(recorder.State(), RecordState::Recording);
  RecordReader reader(path);
  const auto games = reader.Games();
  // Two games: the one MakeRecord left and the one just played.
  ASSERT_EQ(games.size(), 2u);
  // The game just played is listed first, with all four turns played while waiting.
  EXPECT_EQ(games[0].turns, 4);
  Database db(path, SQLITE_OPEN_READONLY);
  // The journal mode chosen in the options is kept; "delete" is the rollback-journal mode.
  EXPECT_EQ(db.Text("PRAGMA journal_mode"), "delete");
}

TEST(FaultsTest, TwoCopiesAtOnceBothRecordTheirGames) {
  TempFolder folder;
  // The record goes in a subfolder that neither copy has made yet, so both also race to create it.
  const std::string path = folder / "tarnwick-farkle/games.sqlite";
  constexpr int kTurns = 60;
  const auto copy = [&](int toParent, int fromParent) {
    // Both copies wait for "go", so they start at nearly the same moment.
    ReadLineFrom(fromParent);
    GameRecorder recorder(path);
    recorder.GameStarted(TwoSeats());
    PlayTurns(recorder, 1, kTurns);
    recorder.Flush();
    WriteLine(toParent,
              recorder.TakeMessages().empty() && recorder.State() == RecordState::Recording
                  ? "recorded"
                  : "failed");
    return 0;
  };
  ChildProcess one(copy), two(copy);
  one.Send("go");
  two.Send("go");
  // Each copy has up to 60 s; neither may go Off or leave a message.
  EXPECT_EQ(one.ReadLine(60), "recorded");
  EXPECT_EQ(two.ReadLine(60), "recorded");
  RecordReader reader(path);
  const auto games = reader.Games();
  ASSERT_EQ(games.size(), 2u);
  for (const GameSummary& game : games) {
    const std::optional<RecordedGame> whole = reader.Game(game.id);
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->turns.size(), static_cast<std::size_t>(kTurns));
    // Each game holds all 60 turns in order, each with the banked value its turn number gives.
    for (int n = 1; n <= kTurns; ++n) {
      EXPECT_EQ(whole->turns[n - 1].number, n);
      EXPECT_EQ(whole->turns[n - 1].banked, TurnNumber(n).banked);
    }
  }
}

// A folder seen through a file system in user space (bindfs over FUSE), as a home folder on the
// network or on a remote machine is; unmounted at the end. Needs root and the bindfs program.
class UserSpaceMount {
 public:
  // Forks bindfs and waits for it; a zero exit counts as mounted, while 127 is the child's exit
  // when bindfs cannot be started.
  UserSpaceMount(const std::string& source, const std::string& target) : target_(target) {
    const pid_t child = fork();
    if (child == 0) {
      execlp("bindfs", "bindfs", source.c_str(), target.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    mounted_ = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
  }
  ~UserSpaceMount() {
    // Lazy unmount, so a file still open on the mount cannot keep it in place.
    if (mounted_) umount2(target_.c_str(), MNT_DETACH);
  }
  bool Ok() const { return mounted_; }

 private:
  std::string target_;
  bool mounted_ = false;
};

// On this mount the recorder must keep a rollback journal: journal_mode reads "delete" and no -wal
// file appears while it is open.
TEST(FaultsTest, OnAFileSystemInUserSpaceTheRecordKeepsARollbackJournal) {
  TempFolder folder;
  const std::string source = folder / "source", seen = folder / "seen";
  mkdir(source.c_str(), 0700);
  mkdir(seen.c_str(), 0700);
  UserSpaceMount mount(source, seen);
  if (!mount.Ok()) GTEST_SKIP() << "no file system in user space (bindfs, as root)";
  const std::string path = seen + "/games.sqlite";
  {
    GameRecorder recorder(path);
    recorder.GameStarted(TwoSeats());
    PlayTurns(recorder, 1, 5);
    recorder.Flush();
    EXPECT_EQ(recorder.State(), RecordState::Recording);
    Database db(path, SQLITE_OPEN_READONLY);
    EXPECT_EQ(db.Text("PRAGMA journal_mode"), "delete");
    EXPECT_FALSE(FileExists(path + "-wal"));
  }
  // Five turns are on record after the recorder closes, read back through the same mount.
  EXPECT_EQ(TurnsOnRecord(path), 5);
}

}  // namespace
