// The private temporary folder and the writing of asset files into it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/PrivateTemp.h"

namespace {

// The name tried first: a fixed prefix followed by the effective uid, so each user has a separate
// name under a shared base.
QString Fixed(const QString& base) {
  return base + QStringLiteral("/tarnwick-farkle-%1").arg(geteuid());
}

// lstat reports a planted link's own mode instead of its target's.
mode_t ModeOf(const QString& path) {
  struct stat st;
  EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
  return st.st_mode;
}

QByteArray Read(const QString& path) {
  QFile f(path);
  // Returns a marker instead of failing, so a comparison shows that the file could not be opened.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class PrivateTempTest : public ::testing::Test {
 protected:
  QTemporaryDir root_;
  QString base() const { return root_.path(); }
};

TEST_F(PrivateTempTest, CreatesTheSameOwnerOnlyFolderAtEveryStart) {
  // The folder is owner-only (0700), and the returned path ends in a slash so file names can be
  // appended directly. A second call returns the same folder.
  const QString first = PrivateTempDir(base());
  EXPECT_EQ(first, Fixed(base()) + "/");
  EXPECT_EQ(ModeOf(Fixed(base())) & 07777, 0700u);
  EXPECT_EQ(PrivateTempDir(base()), first);
}

TEST_F(PrivateTempTest, FollowsTmpdirByDefault) {
  EXPECT_EQ(PrivateTempDir(), Fixed(QDir::tempPath()) + "/");
}

// Every way the fixed name can be unsafe; each must give a fresh private folder elsewhere.
struct Unsafe {
  const char* name;
  void (*plant)(const QString& fixed, const QString& elsewhere);
};

// Each case plants one hazard at the fixed name. The link's target is itself owner-only, so only
// the fact that it is a link can lead to its refusal.
const Unsafe kUnsafe[] = {
    {"a link to another folder",
     [](const QString& fixed, const QString& elsewhere) {
       QDir().mkpath(elsewhere);
       chmod(QFile::encodeName(elsewhere).constData(), 0700);
       ASSERT_EQ(
           symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(fixed).constData()),
           0);
     }},
    {"a folder open to group and others",
     [](const QString& fixed, const QString&) {
       ASSERT_EQ(mkdir(QFile::encodeName(fixed).constData(), 0700), 0);
       ASSERT_EQ(chmod(QFile::encodeName(fixed).constData(), 0755), 0);
     }},
    {"a folder writable by its group",
     [](const QString& fixed, const QString&) {
       ASSERT_EQ(mkdir(QFile::encodeName(fixed).constData(), 0700), 0);
       ASSERT_EQ(chmod(QFile::encodeName(fixed).constData(), 0770), 0);
     }},
    {"a plain file", [](const QString& fixed, const QString&) { Write(fixed, "x"); }},
};

TEST_F(PrivateTempTest, RefusesAnUnsafeFolderOfTheFixedName) {
  for (const Unsafe& c : kUnsafe) {
    // Each case gets a root of its own, so a folder made in one case cannot affect the next.
    SCOPED_TRACE(c.name);
    QTemporaryDir root;
    const QString fixed = Fixed(root.path());
    const QString elsewhere = root.path() + "/elsewhere";
    c.plant(fixed, elsewhere);
    const QString dir = PrivateTempDir(root.path());
    // A refused fixed name still yields a fresh 0700 folder with the same prefix under the same
    // base, never an empty path.
    ASSERT_FALSE(dir.isEmpty());
    EXPECT_NE(dir, fixed + "/");
    EXPECT_TRUE(dir.startsWith(root.path() + "/tarnwick-farkle-"));
    EXPECT_EQ(ModeOf(dir) & 07777, 0700u);
    EXPECT_TRUE(S_ISDIR(ModeOf(dir)));
    // Writing into the folder we got leaves the planted target alone.
    EXPECT_EQ(WriteFileNoFollow(dir + "11d.wav", "sound"), 0);
    // Writing through the fresh folder must not land in the planted link's target.
    EXPECT_FALSE(QFile::exists(elsewhere + "/11d.wav"));
  }
}

TEST_F(PrivateTempTest, RefusesAnotherUsersFolder) {
  // Only root can hand a folder to another uid (65534 here). Even with the right mode, a folder
  // owned by someone else is refused.
  if (geteuid() != 0) GTEST_SKIP() << "only root can make a folder of another user";
  const QString fixed = Fixed(base());
  ASSERT_EQ(mkdir(QFile::encodeName(fixed).constData(), 0700), 0);
  ASSERT_EQ(chown(QFile::encodeName(fixed).constData(), 65534, 65534), 0);
  const QString dir = PrivateTempDir(base());
  EXPECT_NE(dir, fixed + "/");
  EXPECT_TRUE(dir.startsWith(base() + "/tarnwick-farkle-"));
}

TEST_F(PrivateTempTest, WritesTheWholeFileOwnerOnly) {
  const QString path = base() + "/moveit.wav";
  EXPECT_EQ(WriteFileNoFollow(path, "RIFF1234"), 0);
  EXPECT_EQ(Read(path), "RIFF1234");
  // The whole content is written, and the file is created with mode 0600.
  EXPECT_EQ(ModeOf(path) & 0777, 0600u);
}

TEST_F(PrivateTempTest, ReplacesALongerFileFromItsFirstByte) {
  const QString path = base() + "/bust.wav";
  Write(path, "an older and longer file");
  // The old file is truncated, so none of its longer content remains after the new bytes.
  EXPECT_EQ(WriteFileNoFollow(path, "new"), 0);
  EXPECT_EQ(Read(path), "new");
}

TEST_F(PrivateTempTest, DoesNotFollowALinkPlantedAsTheFileName) {
  const QString victim = base() + "/victim";
  Write(victim, "precious");
  const QString path = base() + "/tbksk5.jpg";
  ASSERT_EQ(symlink(QFile::encodeName(victim).constData(), QFile::encodeName(path).constData()), 0);
  // A link at the file name makes the write return nonzero, and the link's target keeps its
  // content.
  EXPECT_NE(WriteFileNoFollow(path, "picture"), 0);
  EXPECT_EQ(Read(victim), "precious");
}

TEST_F(PrivateTempTest, DoesNotWaitOnAPipePlantedAsTheFileName) {
  const QString path = base() + "/undo.wav";
  ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  // A pipe at the name makes the write fail at once instead of waiting for a reader.
  EXPECT_NE(WriteFileNoFollow(path, "sound"), 0);
}

TEST_F(PrivateTempTest, ReportsAMissingFolder) {
  EXPECT_NE(WriteFileNoFollow(base() + "/no/such/11d.wav", "sound"), 0);
}

TEST_F(PrivateTempTest, AMissingOrRelativeSystemFolderFallsBackToTmp) {
  // An existing absolute folder is kept with its trailing slashes trimmed. A missing, relative or
  // non-folder path falls back to /tmp.
  const std::pair<QString, QString> rows[] = {
      {base(), base()},
      {base() + "//", base()},
      {base() + "/no/such/folder", "/tmp"},
      {"relative/folder", "/tmp"},
      {base() + "/a-file", "/tmp"},
  };
  Write(base() + "/a-file", "x");
  for (const auto& [given, used] : rows)
    EXPECT_EQ(SystemTempBase(given).toStdString(), used.toStdString()) << given.toStdString();
  // A TMPDIR that names no folder: Qt reports an empty path, which once meant the root folder.
  const QByteArray tmpdir = qgetenv("TMPDIR");
  // With TMPDIR naming no folder, the default base must still come out as /tmp.
  qputenv("TMPDIR", QFile::encodeName(base() + "/gone"));
  EXPECT_EQ(SystemTempBase().toStdString(), "/tmp");
  // Puts TMPDIR back so later tests see the original value.
  qputenv("TMPDIR", tmpdir);
}

TEST_F(PrivateTempTest, OnlyThisRunsFreshFolderIsRemovedAtTheEnd) {
  const QString fixed = Fixed(base());
  // A fixed folder open to others is refused, so this run makes a fresh one beside it.
  ASSERT_EQ(mkdir(QFile::encodeName(fixed).constData(), 0755), 0);  // refused: open to others
  Write(fixed + "/theirs", "x");
  const QString fresh = PrivateTempDir(base());
  ASSERT_NE(fresh, fixed + "/");
  EXPECT_EQ(WriteFileNoFollow(fresh + "tbksk5.jpg", "picture"), 0);
  RemoveFreshTempDirs();
  // Only the fresh folder this run made is removed; the refused folder and its file stay.
  EXPECT_FALSE(QFileInfo::exists(fresh));
  EXPECT_EQ(Read(fixed + "/theirs"), "x");
  // A run that could use the fixed folder keeps it.
  ASSERT_TRUE(QDir(fixed).removeRecursively());
  // Once the fixed name is free, the run uses the fixed folder itself, and the cleanup keeps it.
  EXPECT_EQ(PrivateTempDir(base()), fixed + "/");
  RemoveFreshTempDirs();
  EXPECT_TRUE(QFileInfo(fixed).isDir());
}

}  // namespace
