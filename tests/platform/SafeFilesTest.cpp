// Reading and replacing files that a setting names: only regular files read, never waited on;
// a replaced file keeps its permissions and its link.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "Hostile.h"
#include "platform/SafeFiles.h"

namespace {

// Each test gets a fresh temporary directory from `dir_`, which is removed when the fixture is
// destroyed, and `At` builds paths inside it.
class SafeFilesTest : public ::testing::Test {
 protected:
  QString At(const char* name) const { return dir_.path() + "/" + name; }
  QTemporaryDir dir_;
};

TEST_F(SafeFilesTest, OnlyARegularFileIsReadAndNothingIsWaitedOn) {
  QFile sea(At("sea.png"));
  ASSERT_TRUE(sea.open(QIODevice::WriteOnly));
  sea.write("a picture, as far as reading goes");
  sea.close();
  // The pipe, the folder and the link all end in a picture's extension, so only the kind of file
  // can decide whether it is read.
  ASSERT_TRUE(MakeFifo(At("pipe.jpg")));
  ASSERT_TRUE(QDir().mkpath(At("folder.jpg")));
  ASSERT_EQ(symlink(QFile::encodeName(At("sea.png")).constData(),
                    QFile::encodeName(At("link.jpg")).constData()),
            0);
  struct Row {
    const char* what;
    QString path;
    FileState state;
    int error;
  };
  const Row rows[] = {
      {"a picture", At("sea.png"), FileState::Regular, 0},
      {"a link to a picture", At("link.jpg"), FileState::Regular, 0},
      {"a pipe nobody writes to", At("pipe.jpg"), FileState::Unreadable, EINVAL},
      {"a device without end", "/dev/zero", FileState::Unreadable, EINVAL},
      {"a folder", At("folder.jpg"), FileState::Unreadable, EISDIR},
      {"nothing", At("none.jpg"), FileState::Missing, ENOENT},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // `OutputWithin` gives the call 10 to finish. The state, error and byte count are packed into
    // one string so that a single comparison checks all three. An empty result means the call
    // hung.
    const std::optional<QByteArray> report = OutputWithin(10, [&] {
      const FileRead read = ReadRegularFile(r.path, 1 << 20);
      return QByteArray::number(int(read.state)) + ' ' + QByteArray::number(read.error) + ' ' +
             QByteArray::number(read.bytes.size());
    });
    ASSERT_TRUE(report) << "it hung";
    // A link is read through to its target, so both regular rows expect the full 33 bytes of
    // sea.png. Every other row expects 0 bytes.
    const qint64 size = r.state == FileState::Regular ? QFile(At("sea.png")).size() : 0;
    EXPECT_EQ(*report, QByteArray::number(int(r.state)) + ' ' + QByteArray::number(r.error) + ' ' +
                           QByteArray::number(size));
  }
}

TEST_F(SafeFilesTest, AFileLargerThanAllowedIsNotRead) {
  QFile f(At("big"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(2000, 'x'));
  f.close();
  // The limit is inclusive. 2000 bytes under a limit of 1999 fails with EFBIG and returns no
  // bytes, while a limit of 2000 reads all of it.
  const FileRead read = ReadRegularFile(At("big"), 1999);
  EXPECT_EQ(read.state, FileState::Unreadable);
  EXPECT_EQ(read.error, EFBIG);
  EXPECT_TRUE(read.bytes.isEmpty());
  EXPECT_EQ(ReadRegularFile(At("big"), 2000).bytes.size(), 2000);
}

TEST_F(SafeFilesTest, AReplacedFileKeepsItsPermissionsAndALinkKeepsPointingAtIt) {
  const QString real = At("kept-elsewhere.ini");
  QFile f(real);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("old");
  f.close();
  // The mode 0640 is checked again on the target after the replace.
  ASSERT_EQ(chmod(QFile::encodeName(real).constData(), 0640), 0);
  ASSERT_EQ(symlink(QFile::encodeName(real).constData(),
                    QFile::encodeName(At("BriskFarkle.ini")).constData()),
            0);
  FileStamp written;
  // The file is replaced through the link's name. `written` receives the stamp of what was
  // written, which `ProbeFile` must report afterwards.
  ASSERT_EQ(ReplaceFile(At("BriskFarkle.ini"), "new", &written), 0);
  EXPECT_EQ(ReadRegularFile(real, 100).bytes, "new");
  EXPECT_TRUE(QFileInfo(At("BriskFarkle.ini")).isSymLink());
  struct stat st;
  ASSERT_EQ(stat(QFile::encodeName(real).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(ProbeFile(At("BriskFarkle.ini")).stamp, written);
  // Only the target and the link remain, so the replace leaves no file of its own behind.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::System).size(), 2);
}

}  // namespace
