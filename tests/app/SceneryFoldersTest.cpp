// Where the Scenery dialog looks for pictures: the program's data folder, then the player's own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/SceneryFolders.h"

namespace {

// Sets an environment variable for the life of the scope ("" unsets it).
class EnvScope {
 public:
  // The value in place before is saved first so the destructor can put it back. An empty value
  // means unset, so a variable that was set but empty comes back unset rather than empty.
  EnvScope(const char* name, const QByteArray& value) : name_(name), saved_(qgetenv(name)) {
    value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
  }
  // Scopes end in reverse order, so nested EnvScope objects on one name unwind correctly. In the
  // blocker case the inner one restores the temporary path and the outer one the original.
  ~EnvScope() { saved_.isEmpty() ? qunsetenv(name_) : qputenv(name_, saved_); }

 private:
  const char* name_;
  QByteArray saved_;
};

// The trailing slash in "/some/data/" must not double up before the program folder. An empty or
// relative data home is not used, and the path falls back under the home folder.
TEST(PlayerSceneryFolderTest, IsInTheDataHomeElseInDotLocalShare) {
  {
    EnvScope data("XDG_DATA_HOME", "/some/data/");
    EXPECT_EQ(PlayerSceneryFolder(), "/some/data/tarnwick-farkle/scenery");
  }
  for (const char* unusable : {"", "relative/data"}) {
    EnvScope data("XDG_DATA_HOME", unusable);
    EXPECT_EQ(PlayerSceneryFolder(), QDir::homePath() + "/.local/share/tarnwick-farkle/scenery")
        << unusable;
  }
}

TEST(PlayerSceneryFolderTest, IsMadeWithEveryMissingFolderOnTheWayForThePlayerOnly) {
  QTemporaryDir dir;
  EnvScope data("XDG_DATA_HOME", QFile::encodeName(dir.filePath("new/data")));
  ASSERT_TRUE(MakePlayerSceneryFolder());
  ASSERT_TRUE(QFileInfo(PlayerSceneryFolder()).isDir());
  // Every folder created on the way is checked, not just the last one. Masking with 0777 keeps
  // only the permission bits, so each must be exactly 0700, owner only.
  for (const char* made :
       {"new", "new/data", "new/data/tarnwick-farkle", "new/data/tarnwick-farkle/scenery"}) {
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(dir.filePath(made)).constData(), &info), 0) << made;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  EXPECT_TRUE(MakePlayerSceneryFolder()) << "an existing folder is fine";

  // A file where the folder should be: it cannot be made.
  QFile blocker(dir.filePath("file"));
  // A plain file now sits at the path given as the data home, so no folder can be created beneath
  // it.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  EnvScope blocked("XDG_DATA_HOME", QFile::encodeName(dir.filePath("file")));
  EXPECT_FALSE(MakePlayerSceneryFolder());
}

TEST(SceneryFoldersTest, AreTheProgramsFolderFirstThenThePlayersEachOnce) {
  QTemporaryDir dir;
  EnvScope data("XDG_DATA_HOME", QFile::encodeName(dir.path()));
  const QDir exe(QCoreApplication::applicationDirPath());
  // rmdir removes only an empty folder, which clears what an earlier run left beside the
  // executable.
  exe.rmdir("scenery");
  ASSERT_FALSE(exe.exists("scenery"));
  EXPECT_EQ(SceneryFolders(), QStringList{PlayerSceneryFolder()}) << "no program folder";

  ASSERT_TRUE(exe.mkdir("scenery"));
  EXPECT_EQ(SceneryFolders(), (QStringList{exe.filePath("scenery"), PlayerSceneryFolder()}));

  // A data home that leads to the program's own folder (an install into ~/.local).
  ASSERT_TRUE(QDir(dir.path()).mkdir("tarnwick-farkle"));
  // The player's scenery path is a link to the program's folder, so both entries name one place
  // and only one is expected.
  ASSERT_TRUE(QFile::link(exe.filePath("scenery"), dir.filePath("tarnwick-farkle/scenery")));
  EXPECT_EQ(SceneryFolders(), QStringList{exe.filePath("scenery")});
  exe.rmdir("scenery");
}

}  // namespace

int main(int argc, char** argv) {
  // applicationDirPath needs a QCoreApplication instance to exist.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
