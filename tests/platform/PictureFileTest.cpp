// Reading the player's picture files: what each kind of bad file gives, and that none of them
// hangs, however large it claims to be or however long it would take to decode.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "PictureFixtures.h"
#include "platform/PictureFile.h"

namespace {

using Problem = PictureRead::Problem;

// Fails the test when a fixture file cannot be written, so a bad setup is not mistaken for a read
// problem.
void Write(const QString& path, const QByteArray& bytes) {
  ASSERT_TRUE(WriteFile(path, bytes)) << path.toStdString();
}

class ReadPictureTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir.filePath(name); }
  // Each test gets its own folder, removed along with the fixture.
  QTemporaryDir dir;
};

TEST_F(ReadPictureTest, ReadsEachCommonFormatAndDecodesALargePictureAtTheFittedSize) {
  for (const char* format : {"jpeg", "png", "bmp"}) {
    const QString small = Path(QStringLiteral("small.%1").arg(format));
    Write(small, Encode(Filled(40, 30, Qt::green), format));
    PictureRead read = ReadPicture(small, QSize(100, 100));
    EXPECT_EQ(read.problem, Problem::None) << format;
    EXPECT_EQ(read.size, QSize(40, 30)) << format;
    // A picture that fits within the box is decoded at its own size.
    EXPECT_EQ(read.image.size(), QSize(40, 30)) << format << ": a small picture keeps its size";

    const QString large = Path(QStringLiteral("large.%1").arg(format));
    Write(large, Encode(Filled(400, 300, Qt::green), format));
    read = ReadPicture(large, QSize(100, 120));
    EXPECT_EQ(read.problem, Problem::None) << format;
    EXPECT_EQ(read.size, QSize(400, 300)) << format;
    // A larger picture is decoded straight to the box, 400×300 into exactly 100×120, so its
    // proportions are not kept. read.size still reports the file's own 400×300.
    EXPECT_EQ(read.image.size(), QSize(100, 120)) << format;
  }
  Write(Path("dot.gif"), OnePixelGif());
  const PictureRead gif = ReadPicture(Path("dot.gif"), QSize(100, 100));
  EXPECT_EQ(gif.problem, Problem::None);
  EXPECT_EQ(gif.image.size(), QSize(1, 1));
}

TEST_F(ReadPictureTest, SaysWhatIsWrongWithEachKindOfBadFile) {
  const QByteArray jpeg = Encode(Speckled(200), "jpeg");
  Write(Path("notes.txt"), "Remember the milk.\n");
  Write(Path("empty.jpg"), {});
  Write(Path("cut.jpg"), jpeg.left(jpeg.size() * 2 / 3));
  // The picture is read by its content, so a JPEG named .png reads without a problem.
  Write(Path("renamed.png"), jpeg);  // the content decides, not the name
  Write(Path("bomb.png"), PngClaiming(50000, 50000));
  Write(Path("bomb.jpg"), JpegClaiming(60000, 60000));
  // The header claims 4000×4000 but the data is too short, so the file counts as Damaged rather
  // than TooLarge.
  Write(Path("lying.jpg"), JpegClaiming(4000, 4000));
  Write(Path("passes.jpg"), JpegWithExtraPasses(1000, 4000));
  QDir(dir.path()).mkdir("folder.jpg");
  {
    // A file larger than any picture, all but its first bytes a hole on the disk.
    QFile huge(Path("huge.jpg"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(jpeg);
    // The file is resized to one byte over kMaxPictureBytes without writing that much data. It is
    // refused by its size alone.
    ASSERT_TRUE(huge.resize(kMaxPictureBytes + 1));
  }
  // A pipe named like a picture must not block the read; it counts as NotAPicture, like a folder.
  ASSERT_EQ(mkfifo(QFile::encodeName(Path("pipe.jpg")).constData(), 0600), 0);

  struct Case {
    const char* name;
    Problem problem;
  };
  const Case cases[] = {
      {"missing.jpg", Problem::Missing},   {"folder.jpg", Problem::NotAPicture},
      {"pipe.jpg", Problem::NotAPicture},  {"notes.txt", Problem::NotAPicture},
      {"empty.jpg", Problem::NotAPicture}, {"cut.jpg", Problem::Damaged},
      {"lying.jpg", Problem::Damaged},     {"renamed.png", Problem::None},
      {"bomb.png", Problem::TooLarge},     {"bomb.jpg", Problem::TooLarge},
      {"passes.jpg", Problem::TooSlow},    {"huge.jpg", Problem::TooLarge},
  };
  for (const Case& c : cases) {
    const PictureRead read = ReadPicture(Path(c.name), QSize(257, 321));
    EXPECT_EQ(read.problem, c.problem) << c.name;
    // An image comes back exactly when there is no problem.
    EXPECT_EQ(read.image.isNull(), c.problem != Problem::None) << c.name;
  }
  // A refused bomb still reports the size it claims, 50000×50000.
  EXPECT_EQ(ReadPicture(Path("bomb.png")).size, QSize(50000, 50000));
  EXPECT_EQ(ReadPicture(Path("missing/inside.jpg")).problem, Problem::Missing);
  // An empty path reads as Missing.
  EXPECT_EQ(ReadPicture(QString()).problem, Problem::Missing);
}

TEST_F(ReadPictureTest, AProgressiveJpegWithAFewExtraPassesIsStillShown) {
  // A few extra passes stay under the limit, so not every progressive JPEG is refused as TooSlow.
  Write(Path("passes.jpg"), JpegWithExtraPasses(200, 20));
  EXPECT_EQ(ReadPicture(Path("passes.jpg")).problem, Problem::None);
}

TEST_F(ReadPictureTest, AFileThePlayerMayNotReadCannotBeOpened) {
  // Root can read a file whatever its mode, so this test needs an ordinary user.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file; needs an ordinary user";
  Write(Path("secret.png"), Encode(Filled(4, 4, Qt::red), "png"));
  ASSERT_EQ(chmod(QFile::encodeName(Path("secret.png")).constData(), 0), 0);
  EXPECT_EQ(ReadPicture(Path("secret.png")).problem, Problem::Unreadable);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
