// The INI control keeps the file line by line and changes only the line it writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <functional>

#include "Hostile.h"
#include "app/IniFile.h"
#include "app/SaveFailure.h"

namespace {

// Each test has its own temporary folder. File() gives "<no file>" when the file cannot be opened,
// so a missing file never equals expected content.
class IniFileTest : public ::testing::Test {
 protected:
  QString path() const { return dir_.path() + "/BriskFarkle.ini"; }
  void Put(const QByteArray& bytes) {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray File() const {
    QFile f(path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
  }
  // A new control on each call, so its reads begin with nothing held from earlier reads.
  IniFile Ini(const char* section, const char* key) const {
    IniFile ini;
    ini.SetIniFile(path());
    ini.SetIniSection(section);
    ini.SetIniKey(key);
    return ini;
  }
  QTemporaryDir dir_;
};

struct ReadRow {
  const char* what;
  QByteArray file;  // empty: no file at all
  const char* section;
  const char* key;
  const char* value;
};

TEST_F(IniFileTest, ReadsTheRawTextAfterTheFirstEquals) {
  // Each row is its own case: a key on the BOM's line, outside any section, is not found; a line
  // that begins with ';' is a comment; anything not found reads as empty.
  const ReadRow rows[] = {
      {"commas, backslashes and ;", "[Info]\nScenery=C:\\a,b;c\\d.jpg\n", "Info", "Scenery",
       "C:\\a,b;c\\d.jpg"},
      {"CRLF lines", "[Info]\r\nDieColor=106\r\nSortDice=-1\r\n", "Info", "DieColor", "106"},
      {"a UTF-8 BOM", "\xEF\xBB\xBF[Info]\nDieColor=106\n", "Info", "DieColor", "106"},
      {"a key on the BOM's line", "\xEF\xBB\xBFScenery=x\n", "Info", "Scenery", ""},
      {"section and key in any case", "[INFO]\ndiecolor=112\n", "Info", "DieColor", "112"},
      {"an empty value", "[Info]\nScenery=\n", "Info", "Scenery", ""},
      {"a second equals sign", "[Info]\nScenery=a=b\n", "Info", "Scenery", "a=b"},
      {"blanks kept", "[Info]\n  DieColor =  12 ; x \n", "Info", "DieColor", "  12 ; x "},
      {"the first of two keys", "[Info]\nA=1\nA=2\n", "Info", "A", "1"},
      {"no newline at the end", "[Info]\nDieColor=7", "Info", "DieColor", "7"},
      {"a commented key", "[Info]\n;DieColor=5\n", "Info", "DieColor", ""},
      {"the key in another section", "[Other]\nDieColor=1\n[Info]\nX=2\n", "Info", "DieColor", ""},
      {"no such section", "[Other]\nDieColor=1\n", "Info", "DieColor", ""},
      {"no such key", "[Info]\nX=2\n", "Info", "DieColor", ""},
      {"no file", "", "Info", "DieColor", ""},
  };
  for (const ReadRow& r : rows) {
    // Removing the file first lets each row start from its own bytes, or from no file.
    QFile::remove(path());
    if (!r.file.isEmpty()) Put(r.file);
    EXPECT_EQ(Ini(r.section, r.key).GetIniValue(), QString::fromUtf8(r.value)) << r.what;
  }
}

struct WriteRow {
  const char* what;
  QByteArray before;  // empty: no file at all
  const char* key;
  const char* value;
  QByteArray after;
};

// Only the written key's line changes: its spelling and the blanks before '=' stay, and the value
// replaces the rest of the line. A new key goes after its section's last key, ahead of any blank
// line; a missing section is added at the end. The file's line ending is used, and a BOM is kept.
TEST_F(IniFileTest, WritesOnlyTheLineOfItsKey) {
  const WriteRow rows[] = {
      {"no file", "", "Scenery", "/tmp/t/tbksk5.jpg", "[Info]\nScenery=/tmp/t/tbksk5.jpg\n"},
      {"the key's own spelling kept", "; mine\n[info]\n DIECOLOR = 100\nSortDice=0\n", "DieColor",
       "106", "; mine\n[info]\n DIECOLOR =106\nSortDice=0\n"},
      {"commas, backslashes and ;", "[Info]\nA=1\n", "Scenery", "C:\\a,b;c\\d.jpg",
       "[Info]\nA=1\nScenery=C:\\a,b;c\\d.jpg\n"},
      {"an empty value", "[Info]\nA=1\nB=2\n", "A", "", "[Info]\nA=\nB=2\n"},
      {"a new key at the end of its section", "[Info]\nA=1\n\n[Other]\nB=2\n", "C", "3",
       "[Info]\nA=1\nC=3\n\n[Other]\nB=2\n"},
      {"a new section at the end", "[Other]\nB=2\n", "C", "3", "[Other]\nB=2\n[Info]\nC=3\n"},
      {"no newline at the end", "[Info]\nA=1", "B", "2", "[Info]\nA=1\nB=2\n"},
      {"CRLF kept and used", "[Info]\r\nA=1\r\n", "B", "2", "[Info]\r\nA=1\r\nB=2\r\n"},
      {"a BOM kept", "\xEF\xBB\xBF[Info]\nA=1\n", "A", "2", "\xEF\xBB\xBF[Info]\nA=2\n"},
      {"everything else byte for byte",
       "# top\n[Other]\nDieColor=1\n\n[Info]\n;DieColor=9\nZ=z\r\nDieColor=100\nY=y\n", "DieColor",
       "142", "# top\n[Other]\nDieColor=1\n\n[Info]\n;DieColor=9\nZ=z\r\nDieColor=142\nY=y\n"},
  };
  for (const WriteRow& r : rows) {
    QFile::remove(path());
    if (!r.before.isEmpty()) Put(r.before);
    IniFile ini = Ini("Info", r.key);
    EXPECT_TRUE(ini.SetIniValue(r.value)) << r.what;
    EXPECT_EQ(File(), r.after) << r.what;
    // A control that never saw the file reads back what was written.
    EXPECT_EQ(Ini("INFO", r.key).GetIniValue(), QString::fromUtf8(r.value)) << r.what;
  }
}

TEST_F(IniFileTest, WritesNumbersAndBooleansAsTheGameDoes) {
  IniFile ini = Ini("Info", "X");
  // Each write goes through the same control, and the next read gives back the text it wrote: true
  // is written as -1.
  const std::pair<std::function<void()>, const char*> rows[] = {
      {[&] { ini.SetIniValue(true); }, "-1"},
      {[&] { ini.SetIniValue(false); }, "0"},
      {[&] { ini.SetIniValue(142); }, "142"},
      {[&] { ini.SetIniValue(-1); }, "-1"},
  };
  for (const auto& [write, text] : rows) {
    write();
    EXPECT_EQ(ini.GetIniValue(), text);
  }
}

TEST_F(IniFileTest, EachWriteLeavesNoTemporaryFileBehind) {
  Put("[Info]\nA=1\n");
  Ini("Info", "A").SetIniValue("2");
  // The write goes through a file beside the settings file, so the listing, hidden files included,
  // must hold the settings file alone afterwards.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{"BriskFarkle.ini"});
}

// A write made in a child process prepared to fail (no root powers, a size limit): whether it
// reported success, and the reason it gave.
struct ChildWrite {
  bool finished = false;
  bool ok = false;
  QString reason;
};

// The child reports '1' or '0' followed by LastError's text. If prepare fails, the child reports
// nothing and finished stays false; no report within 20 is also unfinished.
ChildWrite WriteInChild(const QString& path, const char* key, const QByteArray& value,
                        const std::function<bool()>& prepare) {
  const std::optional<QByteArray> report = OutputWithin(20, [&] {
    if (!prepare()) return QByteArray();
    IniFile ini;
    ini.SetIniFile(path);
    ini.SetIniSection("Info");
    ini.SetIniKey(key);
    const bool ok = ini.SetIniValue(QString::fromUtf8(value));
    return (ok ? "1" : "0") + ini.LastError().toUtf8();
  });
  ChildWrite result;
  result.finished = report && !report->isEmpty();
  if (result.finished) {
    result.ok = report->startsWith('1');
    result.reason = QString::fromUtf8(report->mid(1));
  }
  return result;
}

QStringList Siblings(const QString& folder) {
  // Names that begin with the settings file's name and a dot; hidden and system entries count too.
  return QDir(folder).entryList({"BriskFarkle.ini.*"}, QDir::Files | QDir::Hidden | QDir::System);
}

TEST_F(IniFileTest, AFailedWriteInAReadOnlyFolderLeavesTheOldFile) {
  const QByteArray old = "[Info]\r\nDieColor=100\r\nScenery=(None)\r\n";
  Put(old);
  // With the folder at 0555, the child drops file overrides so that root powers cannot write it
  // anyway.
  chmod(QFile::encodeName(dir_.path()).constData(), 0555);
  const ChildWrite w = WriteInChild(path(), "DieColor", "106", DropFileOverrides);
  // The folder's mode is put back before any ASSERT can return, so the temporary folder can still
  // be removed.
  chmod(QFile::encodeName(dir_.path()).constData(), 0700);
  ASSERT_TRUE(w.finished);
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(w.reason, "You are not allowed to change the settings file or its folder.");
  EXPECT_EQ(File(), old);
}

// Several keys, as a player's file holds them, and a value that no longer fits.
const QByteArray kSeveralKeys =
    "[Info]\nScenery=/tmp/tarnwick-farkle-0/tbksk5.jpg\nDieColor=112\nSoundFXOFF=-1\n"
    "ComputerFast=2\nSortDice=-1\nMarkScorers=0\n";

TEST_F(IniFileTest, AFullDiskLeavesTheOldFileWholeAndSaysSo) {
  // A 64-unit scratch file system that can be filled; the test is skipped where one cannot be
  // made.
  ScratchTmpfs disk(64);
  if (!disk.Ok()) GTEST_SKIP() << "no full disk to write to: " << disk.Why().toStdString();
  const QString file = disk.Path() + "/BriskFarkle.ini";
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kSeveralKeys);
  }
  ASSERT_TRUE(disk.FillUp());
  // Both changing a present key and adding a new one must fail on the full disk, leaving the same
  // bytes and no file beside them.
  for (const char* key : {"Scenery", "NewKey"}) {
    IniFile ini;
    ini.SetIniFile(file);
    ini.SetIniSection("Info");
    ini.SetIniKey(key);
    EXPECT_FALSE(ini.SetIniValue(QString(3000, 'x'))) << key;
    EXPECT_EQ(ini.LastError(), "The disk is full.") << key;
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kSeveralKeys) << key;
    EXPECT_TRUE(Siblings(disk.Path()).isEmpty()) << key;
    // The control still reads the old file, and a write that fits in again succeeds.
    ini.SetIniKey("DieColor");
    EXPECT_EQ(ini.GetIniValue(), "112");
  }
  // Removing the filler frees space, so the short write that follows succeeds and clears
  // LastError.
  QFile::remove(disk.Path() + "/filler");
  IniFile ini;
  ini.SetIniFile(file);
  ini.SetIniSection("Info");
  ini.SetIniKey("Scenery");
  EXPECT_TRUE(ini.SetIniValue("(None)"));
  EXPECT_TRUE(ini.LastError().isEmpty());
}

TEST_F(IniFileTest, AFileSizeLimitLeavesTheOldFileWholeAndSaysSo) {
  Put(kSeveralKeys);
  const ChildWrite w = WriteInChild(path(), "Scenery", QByteArray(2000, 'x'), [] {
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, whose default ends the process; a finished child
    // shows that the control lived through it.
    const struct rlimit limit { 1024, 1024 };  // as "ulimit -f 1" sets it
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
  });
  ASSERT_TRUE(w.finished) << "the size limit must not end the program";
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(w.reason, "The settings file would be larger than this system allows.");
  EXPECT_EQ(File(), kSeveralKeys);
  EXPECT_TRUE(Siblings(dir_.path()).isEmpty());
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNeitherReadNorWritten) {
  struct Row {
    const char* what;
    std::function<void()> plant;
    const char* reason;
    bool asOrdinaryUser;
    // What must still be at the path after the row has run.
    mode_t type;  // what stays there
  };
  const QByteArray mine = "[Info]\nDieColor=112\n";
  const Row rows[] = {
      {"a file without read permission",
       [&] {
         Put(mine);
         chmod(QFile::encodeName(path()).constData(), 0200);
       },
       "You are not allowed to read the settings file.", true, S_IFREG},
      {"a folder in its place", [&] { QDir().mkpath(path()); },
       "The settings file is not a plain file.", false, S_IFDIR},
      {"a pipe in its place", [&] { ASSERT_TRUE(MakeFifo(path())); },
       "The settings file is not a plain file.", false, S_IFIFO},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Clears whatever the row before planted, whether a folder or a file.
    QDir(path()).removeRecursively();
    QFile::remove(path());
    r.plant();
    // Reads, then writes, then the file made readable again: nothing read, nothing written.
    const int code = ExitCodeWithin(10, [&] {
      // Only the unreadable file needs ordinary rights: root could read a 0200 file.
      if (r.asOrdinaryUser && !DropFileOverrides()) return 10;
      IniFile ini;
      ini.SetIniFile(path());
      ini.SetIniSection("Info");
      ini.SetIniKey("DieColor");
      if (!ini.GetIniValue().isEmpty()) return 11;
      if (!ini.Unreadable() || ini.UnreadableReason() != r.reason) return 12;
      if (ini.SetIniValue("106")) return 13;
      if (!ini.LastError().startsWith(r.reason)) return 14;
      // Once a file is found unreadable, this control still neither reads nor writes after the
      // mode would allow it.
      chmod(QFile::encodeName(path()).constData(), 0600);
      if (!ini.GetIniValue().isEmpty() || ini.SetIniValue("106")) return 15;
      return 0;
    });
    EXPECT_EQ(code, 0) << "-1: it hung; 11-15: read or written";
    struct stat st;
    ASSERT_EQ(stat(QFile::encodeName(path()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IFMT, r.type);
    // A plain file must also still hold its bytes.
    if (S_ISREG(st.st_mode)) {
      EXPECT_EQ(File(), mine);
    }
    EXPECT_TRUE(Siblings(dir_.path()).isEmpty());
  }
}

TEST_F(IniFileTest, AValueWithALineBreakIsRefused) {
  Put("[Info]\nA=1\n");
  IniFile ini = Ini("Info", "Scenery");
  // A line break in the value would add a line of its own, such as a second key, so the write is
  // refused and the file is left as it was.
  EXPECT_FALSE(ini.SetIniValue("/pics/a\nDieColor=999.jpg"));
  EXPECT_FALSE(ini.LastError().isEmpty());
  EXPECT_EQ(File(), "[Info]\nA=1\n");
}

TEST_F(IniFileTest, AValuesOwnLastCarriageReturnIsKept) {
  struct Row {
    const char* what;
    QByteArray before;
    const char* key;
    const char* value;
    QByteArray after;
  };
  const Row rows[] = {
      {"another key after a last line ending in CR", "[Info]\nA=x\r", "B", "1",
       "[Info]\nA=x\r\r\nB=1\n"},
      {"a written value ending in CR, LF file", "[Info]\nA=1\nB=2\n", "A", "y\r",
       "[Info]\nA=y\r\r\nB=2\n"},
      {"a new key ending in CR, LF file", "[Info]\nA=1\n", "B", "y\r", "[Info]\nA=1\nB=y\r\r\n"},
      {"a written value ending in CR, CRLF file", "[Info]\r\nA=1\r\n", "A", "y\r",
       "[Info]\r\nA=y\r\r\n"},
  };
  for (const Row& r : rows) {
    Put(r.before);
    QFile(path()).resize(r.before.size());
    // A's value before the write, so that a write of B can be shown to leave A as it was: "x\r" in
    // the first row.
    const QString others = Ini("Info", "A").GetIniValue();
    EXPECT_TRUE(Ini("Info", r.key).SetIniValue(r.value)) << r.what;
    EXPECT_EQ(File(), r.after) << r.what;
    // The expected files show a value's own CR followed by a full line ending, so reading back
    // keeps the CR in the value.
    EXPECT_EQ(Ini("Info", r.key).GetIniValue(), r.value) << r.what;
    if (QByteArray(r.key) != "A") {
      EXPECT_EQ(Ini("Info", "A").GetIniValue(), others) << r.what;
    }
  }
}

// The real files, with every whole read counted.
class CountingFiles final : public IniFileLayer {
 public:
  // Probe and Replace pass through uncounted; only whole reads count.
  FileRead Probe(const QString& path) override { return DiskFiles().Probe(path); }
  FileRead Read(const QString& path) override {
    ++reads;
    return DiskFiles().Read(path);
  }
  int Replace(const QString& path, const QByteArray& bytes, FileStamp* written) override {
    return DiskFiles().Replace(path, bytes, written);
  }
  int reads = 0;
};

TEST_F(IniFileTest, TheFileIsReadOncePerChangeOnDisk) {
  Put("[Info]\nDieColor=112\nSortDice=-1\n");
  CountingFiles files;
  IniFile ini(files);
  ini.SetIniFile(path());
  ini.SetIniSection("Info");
  for (int i = 0; i < 20; ++i) {
    ini.SetIniKey(i % 2 ? "DieColor" : "SortDice");
    EXPECT_EQ(ini.GetIniValue(), i % 2 ? "112" : "-1");
  }
  // Twenty reads across two keys cost a single read of the file.
  EXPECT_EQ(files.reads, 1);
  // Its own write needs no read, before or after.
  ini.SetIniKey("Scenery");
  EXPECT_TRUE(ini.SetIniValue("(None)"));
  EXPECT_EQ(ini.GetIniValue(), "(None)");
  EXPECT_EQ(files.reads, 1);
  // Changed by someone else, even in place and to the same size: read again, once.
  const QByteArray edited = QByteArray(File()).replace("112", "130");
  QFile f(path());
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.write(edited);
  f.close();
  // UTIME_OMIT leaves the access time as it is.
  const struct timespec later[2] = {{0, UTIME_OMIT}, {time(nullptr) + 5, 0}};
  utimensat(AT_FDCWD, QFile::encodeName(path()).constData(), later, 0);
  ini.SetIniKey("DieColor");
  EXPECT_EQ(ini.GetIniValue(), "130");
  EXPECT_EQ(ini.GetIniValue(), "130");
  EXPECT_EQ(files.reads, 2);
}

// Two controls over one file, each writing a different key in turn: the final file holds all
// three, and first reads back the 142 that second wrote.
TEST_F(IniFileTest, TwoCopiesOfTheGameKeepEachOthersKeys) {
  Put("[Info]\nDieColor=100\n");
  IniFile first = Ini("Info", "DieColor"), second = Ini("Info", "DieColor");
  EXPECT_EQ(first.GetIniValue(), "100");
  EXPECT_EQ(second.GetIniValue(), "100");
  second.SetIniKey("Scenery");
  EXPECT_TRUE(second.SetIniValue("(None)"));
  first.SetIniKey("SortDice");
  EXPECT_TRUE(first.SetIniValue(true));
  second.SetIniKey("DieColor");
  EXPECT_TRUE(second.SetIniValue(142));
  EXPECT_EQ(File(), "[Info]\nDieColor=142\nScenery=(None)\nSortDice=-1\n");
  first.SetIniKey("DieColor");
  EXPECT_EQ(first.GetIniValue(), "142");
}

TEST_F(IniFileTest, LeftoversOfKilledWritesAreRemovedAndNothingElse) {
  Put("[Info]\nA=1\n");
  auto touch = [&](const QString& name) {
    QFile f(dir_.path() + "/" + name);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("half a file");
  };
  // Of these, only the unlocked regular file with a six-character suffix is removed. The locked
  // one is in use, ".bak" and ".toolong" do not fit the pattern, and the link is not a plain file.
  touch("BriskFarkle.ini.Ab3xYz");   // a write killed half-way
  touch("BriskFarkle.ini.live01");   // a write going on now, in another copy
  touch("BriskFarkle.ini.bak");      // the player's own
  touch("BriskFarkle.ini.toolong");  // not our pattern
  symlink("BriskFarkle.ini", QFile::encodeName(dir_.path() + "/BriskFarkle.ini.Link01"));
  const int live = open(QFile::encodeName(dir_.path() + "/BriskFarkle.ini.live01"), O_RDONLY);
  ASSERT_GE(live, 0);
  // The exclusive lock is held until RemoveLeftovers has run, so the file stands for a write still
  // in progress.
  ASSERT_EQ(flock(live, LOCK_EX), 0);
  IniFile ini = Ini("Info", "A");
  // The return value is the number of files removed.
  EXPECT_EQ(ini.RemoveLeftovers(), 1);
  close(live);
  QStringList left = Siblings(dir_.path());
  left.sort();
  EXPECT_EQ(left.join(' ').toStdString(),
            "BriskFarkle.ini.Link01 BriskFarkle.ini.bak BriskFarkle.ini.live01 "
            "BriskFarkle.ini.toolong");
  EXPECT_EQ(File(), "[Info]\nA=1\n");
}

TEST_F(IniFileTest, AWriteKilledAtAnyMomentLeavesAWholeFile) {
  // Writers killed at random moments: the file is always one whole version, never a mix or a
  // cut, and start-up's clean-up takes away whatever they left beside it.
  const QByteArray padding(20000, 'p');
  // 20000 bytes of padding make each write long enough for a kill to land in the middle of it.
  Put("[Info]\nN=0\nPad=" + padding + "\n");
  QSet<QByteArray> versions;
  // Every whole file a writer could leave: N from 0 to 199, each with the same padding.
  for (int n = 0; n < 200; ++n)
    versions.insert("[Info]\nN=" + QByteArray::number(n) + "\nPad=" + padding + "\n");
  // Each round's child starts from whatever file the last killed child left, so any N in the set
  // is allowed.
  for (int round = 0; round < 100; ++round) {
    const pid_t child = fork();
    if (child == 0) {
      IniFile ini = Ini("Info", "N");
      for (int n = 1; n < 200; ++n) ini.SetIniValue(n);
      _exit(0);
    }
    // The wait before the kill varies by round, from 200 to 1099 microseconds, so the kills land
    // at different points of a write.
    usleep(useconds_t(200 + (round * 37) % 900));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(versions.contains(File())) << "round " << round;
  }
  Ini("Info", "N").RemoveLeftovers();
  EXPECT_TRUE(Siblings(dir_.path()).isEmpty());
}

TEST(SaveFailureTextTest, StartsWithTheHeadlineAndGivesTheReason) {
  // The headline, a blank line, then the reason; an empty reason leaves the headline alone.
  EXPECT_EQ(SaveFailureText("The disk is full."),
            "Your settings could not be saved.\n\nThe disk is full.");
  EXPECT_EQ(SaveFailureText(""), "Your settings could not be saved.");
}

}  // namespace
