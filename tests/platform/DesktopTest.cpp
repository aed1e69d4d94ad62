// The desktop facilities: folders, listing, base names, the Up arrow, the random source and the
// opener of folders.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "FakeBoxes.h"
#include "StandInOpener.h"
#include "platform/DataFolder.h"
#include "platform/Desktop.h"

namespace {

TEST(BaseNameTest, CutsThePathAndEverythingFromTheFirstDot) {
  const std::pair<const char*, const char*> rows[] = {
      {"C:\\a\\b\\sea.view.jpg", "sea"},
      {"/home/u/scenery/sea.view.jpg", "sea"},
      {"(None)", "(None)"},
      {"tbksk3.jpg", "tbksk3"},
      {"/tmp/x/tbksk5.jpg", "tbksk5"},
      {"a/b\\c.d", "c"},
      {"noext", "noext"},
      {"/dir.with.dots/file", "file"},
  };
  for (const auto& [path, base] : rows) EXPECT_EQ(BaseName(path), base) << path;
}

TEST(ConfigDirectoryTest, IsTheConfigurationFolderWithATrailingSlash) {
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", "/some/config");
  EXPECT_EQ(ConfigDirectory(), "/some/config/");
  qputenv("XDG_CONFIG_HOME", "/some/config/");
  EXPECT_EQ(ConfigDirectory(), "/some/config/");
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(ConfigDirectory(), QDir::homePath() + "/.config/");
  qputenv("XDG_CONFIG_HOME", saved);
}

TEST(ListFilesTest, GivesThePlainVisibleFilesMatchingThePattern) {
  QTemporaryDir dir;
  for (const char* name : {"sea.jpg", "sea.png", "sky.jpg", ".hidden.jpg"}) {
    QFile f(dir.path() + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QDir(dir.path()).mkdir("folder.jpg");
  QStringList all = ListFiles(dir.path(), "*");
  all.sort();
  EXPECT_EQ(all, (QStringList{"sea.jpg", "sea.png", "sky.jpg"}));
  QStringList sea = ListFiles(dir.path(), "sea.*");
  sea.sort();
  EXPECT_EQ(sea, (QStringList{"sea.jpg", "sea.png"}));
  EXPECT_TRUE(ListFiles(dir.path() + "/missing", "*").isEmpty());
}

TEST(DataFolderTest, IsBesideTheExecutableElseInTheInstalledShareFolder) {
  QTemporaryDir root;
  const QString bin = root.path() + "/bin";
  QDir().mkpath(bin);
  const QStringList candidates = DataFolderCandidates(bin, "help");
  ASSERT_EQ(candidates.size(), 2);
  EXPECT_EQ(candidates[0], bin + "/help");
  EXPECT_EQ(candidates[1], root.path() + "/share/tarnwick-farkle/help")
      << "the installed layout: <prefix>/bin and <prefix>/share/tarnwick-farkle";
  // The running executable has neither folder of this name.
  EXPECT_EQ(DataFolder("no-such-data-folder"), "");
}

TEST(UpArrowTest, IsDownFromItsPressToItsRelease) {
  InstallKeyTracker();
  QWidget w;
  auto send = [&](QEvent::Type type, int key, bool autoRepeat = false) {
    QKeyEvent e(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&w, &e);
  };
  EXPECT_FALSE(UpArrowDown());
  send(QEvent::KeyPress, Qt::Key_Up);
  EXPECT_TRUE(UpArrowDown());
  send(QEvent::KeyRelease, Qt::Key_Down);
  send(QEvent::KeyRelease, Qt::Key_Up, /*autoRepeat=*/true);
  EXPECT_TRUE(UpArrowDown());
  send(QEvent::KeyRelease, Qt::Key_Up);
  EXPECT_FALSE(UpArrowDown());
}

TEST(SeedRandomTest, IsUniformInUnitIntervalAndRepeatsForASeed) {
  SeedRandom(12345);
  std::vector<double> first;
  for (int i = 0; i < 1000; ++i) {
    first.push_back(NextRandom());
    EXPECT_GE(first.back(), 0.0);
    EXPECT_LT(first.back(), 1.0);
  }
  SeedRandom(12345);
  for (double v : first) EXPECT_EQ(NextRandom(), v);
  EXPECT_LT(MillisecondsSinceMidnight(), 86400000u);
}

TEST(BoxesTest, ShowTheProgramTitleWhenGivenNone) {
  EXPECT_EQ(BoxTitle(""), "BriskFarkle");
  EXPECT_EQ(BoxTitle("Quit?"), "Quit?");
  FakeBoxes boxes;
  Boxes().Message("hello");
  boxes.yes = {true};
  EXPECT_TRUE(Boxes().Question("Play Again ???", "So ???"));
  EXPECT_FALSE(Boxes().Question("Play Again ???", "So ???"));
  ASSERT_EQ(boxes.shown.size(), 3u);
  EXPECT_EQ(boxes.shown[0].title, "BriskFarkle");
  EXPECT_EQ(boxes.shown[1].title, "So ???");
}

// Opens a folder with the stand-in on PATH and waits for the opener to be let go: every end it
// was told of, in order.
std::vector<OpenerEnd> OpenAndWait(const QString& folder, int watchMs = kOpenerWatchMs) {
  auto ends = std::make_shared<std::vector<OpenerEnd>>();
  OpenFolder(
      folder, [ends](const OpenerEnd& end) { ends->push_back(end); }, watchMs);
  EXPECT_TRUE(ends->empty()) << "told before it returned";
  EXPECT_TRUE(StandInOpener::WaitUntilGone());
  return *ends;
}

TEST(OpenFolderTest, TellsHowTheOpenerEndedByItsExitStatus) {
  using Kind = OpenerEnd::Kind;
  const struct {
    const char* part;  // what the stand-in does once it has written its arguments down
    Kind kind;
    int status;
  } rows[] = {
      {"exit 0", Kind::Opened, 0},
      {"exit 3", Kind::Failed, 3},
      {"exit 255", Kind::Failed, 255},
      {"kill -KILL $$", Kind::Crashed, 0},
  };
  QTemporaryDir home;
  const QString folder = home.filePath("scenery");
  for (const auto& row : rows) {
    StandInOpener opener;
    opener.Install(row.part);
    const std::vector<OpenerEnd> ends = OpenAndWait(folder);
    ASSERT_EQ(ends.size(), 1u) << row.part;
    EXPECT_EQ(ends[0].kind, row.kind) << row.part;
    EXPECT_EQ(ends[0].exitStatus, row.status) << row.part;
    EXPECT_EQ(ends[0].program, "xdg-open");
    EXPECT_EQ(opener.Calls().join('|').toStdString(), "1|" + folder.toStdString()) << row.part;
  }
}

TEST(OpenFolderTest, AnOpenerThatIsMissingOrCannotRunIsNotStarted) {
  QTemporaryDir home;
  for (bool present : {false, true}) {
    StandInOpener opener;  // PATH holds nothing else
    if (present) opener.Install("exit 0", /*executable=*/false);
    const std::vector<OpenerEnd> ends = OpenAndWait(home.path());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].kind, OpenerEnd::Kind::NotStarted) << present;
    EXPECT_TRUE(opener.Calls().isEmpty());
  }
}

// The path reaches the opener as one argument, whatever it holds: no shell splits or runs it.
TEST(OpenFolderTest, ThePathIsTheOpenersOneArgumentAsItIs) {
  QTemporaryDir home;
  StandInOpener opener;
  opener.Install("exit 0");
  const QString odd = home.filePath("two words; $(touch ran) `touch ran` 'quoted' \"d\" *");
  ASSERT_EQ(OpenAndWait(odd).size(), 1u);
  EXPECT_EQ(opener.Calls().join('|').toStdString(), "1|" + odd.toStdString());
  EXPECT_FALSE(QFile::exists("ran"));
  // A relative path is made absolute, so that it is never taken for an option.
  ASSERT_EQ(OpenAndWait("-x").size(), 1u);
  EXPECT_EQ(opener.Calls().join('|').toStdString(),
            "1|" + QDir::current().absoluteFilePath("-x").toStdString());
}

// An opener still at work when the watch ends (a file manager run in the foreground) counts as
// having opened the folder; its later exit says nothing more.
TEST(OpenFolderTest, AnOpenerStillAtWorkWhenTheWatchEndsIsTakenAsOpened) {
  QTemporaryDir home;
  StandInOpener opener;
  opener.Install("/bin/sleep 2\nexit 3");
  const std::vector<OpenerEnd> ends = OpenAndWait(home.path(), 50);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].kind, OpenerEnd::Kind::StillRunning);
}

// The real boxes, as a screen reader finds them while they are open: read by their text, their
// title on the screen as it was.
TEST(BoxesTest, AreReadByTheirTextAndKeepTheirTitle) {
  struct Seen {
    QString title, name;
  };
  std::vector<Seen> seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen.push_back(
        {box->windowTitle(), QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name)});
    box->done(QMessageBox::No);
  });
  poll.start(5);
  QtBoxService boxes;
  boxes.Message("Current Settings Saved.");
  EXPECT_FALSE(boxes.Question("Are you sure you want to quit the current game?", "Quit?"));
  boxes.MessageWithButton("The folder holds no picture.", "Open Folder");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].title, "BriskFarkle");
  EXPECT_EQ(seen[0].name, "Current Settings Saved.");
  EXPECT_EQ(seen[1].title, "Quit?");
  EXPECT_EQ(seen[1].name, "Are you sure you want to quit the current game?");
  EXPECT_EQ(seen[2].name, "The folder holds no picture.");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
