// Start-up against a recording table: the written files, the settings, the background and the
// failure message.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include "FakeBoxes.h"
#include "FakeSound.h"
#include "Hostile.h"
#include "app/IniFile.h"
#include "app/Resources.h"
#include "app/SaveFailure.h"
#include "app/SceneryPath.h"
#include "app/StartUp.h"
#include "assets/Catalogue.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "platform/Desktop.h"
#include "platform/PictureFile.h"
#include "platform/PrivateTemp.h"

namespace {

// Records every table call as a line of text so tests can compare the exact order. SetBackground
// accepts a path only when ReadPicture finds no problem, so what start-up sees depends on the real
// file.
class RecordingTable final : public StartUpTable {
 public:
  bool SetBackground(const QString& path) override {
    const bool picture = ReadPicture(path).problem == PictureRead::Problem::None;
    calls << QStringLiteral("background %1 %2").arg(path, picture ? "shown" : "refused");
    return picture;
  }
  void ClearBackground() override { calls << "no background"; }
  void SetTableLabelColor(const QColor& c) override {
    calls << QStringLiteral("labels %1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
  }
  void Show() override { calls << "show"; }
  QStringList calls;
};

// Returns "<unreadable>" instead of an empty array, so a missing file differs from an empty one.
QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // Truncate makes a shorter write replace a longer file completely.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

class StartUpTest : public ::testing::Test {
 protected:
  // Clearing the globals and deleting the settings file makes each test begin as a first run.
  void SetUp() override {
    ResetSettings();
    ResetGameState();
    QFile::remove(IniPath());
  }
  static QString IniPath() { return WindowsDir() + "BriskFarkle.ini"; }
  // The trailing slash lets file names be appended directly, as IniPath does.
  static QString WindowsDir() { return qEnvironmentVariable("XDG_CONFIG_HOME") + "/"; }
  static QString TempDir() { return PrivateTempDir(); }
  static QString HomeDir() { return qEnvironmentVariable("HOME"); }
  // Writes a settings file holding only the Scenery key in section Info.
  void Scenery(const QString& value) {
    Write(IniPath(), "[Info]\nScenery=" + value.toUtf8() + "\n");
  }

  FakeBoxes boxes_;
  FakeSound sound_;
  RecordingTable table_;
};

// A first run stores and shows the water picture; a shown picture gives green labels 0,255,0. The
// dice colour 100 and goal 5000 are the defaults.
TEST_F(StartUpTest, AFirstRunShowsTheWaterBackgroundWithGreenLabels) {
  ASSERT_EQ(StartUp(table_), 0);
  const QString water = TempDir() + "tbksk5.jpg";
  EXPECT_EQ(Settings.TempDir, TempDir().toStdString());
  EXPECT_EQ(Settings.WindowsDir, WindowsDir().toStdString());
  EXPECT_EQ(Settings.IniPath, IniPath().toStdString());
  EXPECT_EQ(Read(IniPath()), "[Info]\nScenery=" + water.toUtf8() + "\n");
  EXPECT_EQ(table_.calls,
            (QStringList{"background " + water + " shown", "labels 0,255,0", "show"}));
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(Settings.DieColorBase, 100);
  EXPECT_EQ(GameState.GoalScore, 5000);
}

// "(None)" never reaches SetBackground. A missing file or one that is no picture is tried, refused
// and then cleared, and every row ends with navy labels 0,0,128.
TEST_F(StartUpTest, WithoutAPictureTheLabelsAreNavyAndNothingIsSaid) {
  const QString deleted = TempDir() + "deleted.jpg";
  const QString notAPicture = TempDir() + "notes.jpg";
  Write(notAPicture, "this is no picture");
  const std::pair<QString, QStringList> rows[] = {
      {"(None)", {"no background", "labels 0,0,128", "show"}},
      {deleted, {"background " + deleted + " refused", "no background", "labels 0,0,128", "show"}},
      {notAPicture,
       {"background " + notAPicture + " refused", "no background", "labels 0,0,128", "show"}},
  };
  for (const auto& [scenery, calls] : rows) {
    table_.calls.clear();
    Scenery(scenery);
    EXPECT_EQ(StartUp(table_), 0) << scenery.toStdString();
    EXPECT_EQ(table_.calls, calls) << scenery.toStdString();
    EXPECT_TRUE(boxes_.shown.empty()) << scenery.toStdString();
    // The stored choice stays as it was.
    EXPECT_EQ(Read(IniPath()), "[Info]\nScenery=" + scenery.toUtf8() + "\n");
  }
}

// ComputerFast=256 is out of range, so start-up returns 6 and shows one message box, and the table
// gets no call at all.
TEST_F(StartUpTest, ASettingOutOfRangeShowsTheFailureAndNoTable) {
  Write(IniPath(), "[Info]\nComputerFast=256\nScenery=(None)\n");
  EXPECT_EQ(StartUp(table_), 6);
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].kind, FakeBoxes::Kind::Message);
  EXPECT_EQ(boxes_.shown[0].text, "Error 6:  Please contact Tarnwick Software.");
  EXPECT_EQ(boxes_.shown[0].title, "BriskFarkle");
  EXPECT_TRUE(table_.calls.isEmpty());
}

TEST_F(StartUpTest, WritesTheFourteenFilesByteForByteOverOlderOnes) {
  const QString dir = TempDir();
  // The old file is longer than the embedded sound, so byte equality only holds if the new write
  // drops the old tail.
  Write(dir + "bust.wav", QByteArray(200000, 'x'));  // longer than the sound
  ASSERT_EQ(StartUp(table_), 0);
  ASSERT_EQ(Assets::kFileCount, 14);
  for (const Assets::EmbeddedFile& file : Assets::kFiles) {
    SCOPED_TRACE(file.fileName);
    // Each written file is compared with its embedded resource read straight from the resource
    // path.
    const QByteArray resource = Read(ResourcePath(file.id, "CUSTOM"));
    ASSERT_NE(resource, "<unreadable>");
    EXPECT_EQ(Read(dir + file.fileName), resource);
  }
}

// The list is compared whole, so the nine sounds must load in this order and each only once.
TEST_F(StartUpTest, LoadsTheNineSoundsOnce) {
  ASSERT_EQ(StartUp(table_), 0);
  QStringList sounds;
  for (const char* name : {"11d.wav", "33d.wav", "moveit.wav", "passem1.wav", "passem2.wav",
                           "bust.wav", "undo.wav", "gameover.wav", "overtop.wav"})
    sounds << TempDir() + name;
  EXPECT_EQ(sound_.loaded, sounds);
}

TEST_F(StartUpTest, PutsTheGameIntoTheNoGameState) {
  // Every field gets a value other than its reset value, so each reset below is really observed.
  GameState.CurrentPlayer = 2;
  GameState.OutPlayer = 1;
  GameState.TurnScore = 350;
  GameState.GameStarted = true;
  GameState.TestMode = true;
  GameState.TestGameNo = 7;
  GameState.TestWins[3] = 4;
  GameState.PlayAgain = true;
  GameState.DieTag = {"a", "a", "a", "5", "1", "z"};
  GameState.DieInPlay.fill(true);
  GameState.HeldFilled.fill(true);
  ASSERT_EQ(StartUp(table_), 0);
  EXPECT_EQ(GameState.CurrentPlayer, kNobody);
  EXPECT_EQ(GameState.OutPlayer, kNobody);
  EXPECT_EQ(GameState.TurnScore, 0);
  EXPECT_FALSE(GameState.GameStarted);
  EXPECT_FALSE(GameState.TestMode);
  EXPECT_EQ(GameState.TestGameNo, 0);
  EXPECT_EQ(GameState.TestWins[3], 0);
  EXPECT_FALSE(GameState.PlayAgain);
  for (int i = 0; i < kDice; ++i) {
    EXPECT_EQ(GameState.DieTag[i], "0");
    EXPECT_FALSE(GameState.DieInPlay[i]);
    EXPECT_FALSE(GameState.HeldFilled[i]);
  }
}

// A link under an asset name points at a file in the home folder. Start-up must still succeed
// without writing through the link.
TEST_F(StartUpTest, ALinkPlantedAsAnAssetNameIsNotFollowed) {
  const QString victim = qEnvironmentVariable("HOME") + "/victim";
  Write(victim, "precious");
  const QString link = TempDir() + "passem1.wav";
  QFile::remove(link);
  ASSERT_EQ(symlink(QFile::encodeName(victim).constData(), QFile::encodeName(link).constData()), 0);
  EXPECT_EQ(StartUp(table_), 0);
  EXPECT_EQ(Read(victim), "precious");
  QFile::remove(link);
}

// The expected temporary folder is replaced by a link to a folder in the home. Start-up must pick
// another folder (Settings.TempDir differs), leave the target empty and still write the water
// picture.
TEST_F(StartUpTest, ALinkPlantedAsTheTemporaryFolderIsNotFollowed) {
  const QString fixed = TempDir();
  ASSERT_TRUE(QDir(fixed).removeRecursively());
  const QString target = qEnvironmentVariable("HOME") + "/redirected";
  QDir().mkpath(target);
  // chopped(1) drops the trailing slash so the link takes the folder's own name.
  const QByteArray fixedName = QFile::encodeName(fixed.chopped(1));
  ASSERT_EQ(symlink(QFile::encodeName(target).constData(), fixedName.constData()), 0);
  EXPECT_EQ(StartUp(table_), 0);
  EXPECT_NE(Settings.TempDir, fixed.toStdString());
  EXPECT_TRUE(QDir(target).isEmpty());
  EXPECT_TRUE(QFile::exists(QString::fromStdString(Settings.TempDir) + "tbksk5.jpg"));
  // unlink removes only the link and leaves the target folder in place.
  unlink(fixedName.constData());
}

TEST_F(StartUpTest, ExtractResourceReportsAMissingResourceAndAnUnwritablePath) {
  // Id 999 has no resource: a nonzero result and no file left behind. A path whose folder does not
  // exist also fails, while id 101 into a fresh name returns 0.
  EXPECT_NE(ExtractResource(999, "CUSTOM", TempDir() + "none"), 0);
  EXPECT_FALSE(QFile::exists(TempDir() + "none"));
  EXPECT_NE(ExtractResource(101, "CUSTOM", TempDir() + "no/such/folder/11d.wav"), 0);
  EXPECT_EQ(ExtractResource(101, "CUSTOM", TempDir() + "copy.wav"), 0);
}

// What start-up did, as one text a child process can hand back.
QByteArray Report(const RecordingTable& table, const FakeBoxes& boxes, const FakeSound& sound) {
  // Table calls come first, then the text of each box, then the count of loaded sounds. All of it
  // is compared as one string.
  QStringList lines = table.calls;
  for (const FakeBoxes::Box& box : boxes.shown) lines << "box: " + box.text;
  lines << QStringLiteral("sounds loaded: %1").arg(sound.loaded.size());
  return lines.join('\n').toUtf8();
}

// Each row plants a pipe or an unreadable file where start-up reads or writes. Opening a pipe for
// reading blocks until a writer appears, so each run is wrapped in OutputWithin and an empty
// result counts as a hang.
TEST_F(StartUpTest, NothingThatASettingOrAFolderNamesCanHoldStartUp) {
  const QString water = TempDir() + "tbksk5.jpg";
  const QString pipe = HomeDir() + "/pipe.jpg";
  // The "%1" is kept as a placeholder, and each row fills it with its own reason through arg.
  const QString unreadable = "box: " + SettingsUnreadableText("%1", IniPath());
  struct Row {
    const char* what;
    std::function<void()> plant;
    QStringList report;
    // Set only for the permission row, because a process that may override file permissions would
    // read the file regardless of mode 0.
    bool asOrdinaryUser = false;
  };
  const Row rows[] = {
      {"a pipe as Scenery",
       [&] {
         // The stored choice is written before the pipe is made, so the Scenery value names the
         // pipe.
         Scenery(pipe);
         MakeFifo(pipe);
       },
       {"background " + pipe + " refused", "no background", "labels 0,0,128", "show",
        "sounds loaded: 9"}},
      {"a pipe as the settings file",
       [&] { MakeFifo(IniPath()); },
       {"background " + water + " shown", "labels 0,255,0", "show",
        unreadable.arg("The settings file is not a plain file."), "sounds loaded: 9"}},
      {"a settings file it may not read",
       [&] {
         Scenery("(None)");
         // Mode 0 takes away every permission, including the owner's read access.
         chmod(QFile::encodeName(IniPath()).constData(), 0);
       },
       {"background " + water + " shown", "labels 0,255,0", "show",
        unreadable.arg("You are not allowed to read the settings file."), "sounds loaded: 9"},
       true},
      {"pipes as every file start-up writes",
       [&] {
         for (const Assets::EmbeddedFile& file : Assets::kFiles) {
           // Each name is cleared first so the pipe can take it.
           QFile::remove(TempDir() + file.fileName);
           MakeFifo(TempDir() + file.fileName);
         }
       },
       {"background " + water + " refused", "no background", "labels 0,0,128", "show",
        "sounds loaded: 0"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    r.plant();
    const std::optional<QByteArray> report = OutputWithin(20, [&] {
      // If overrides cannot be dropped, the row reports that instead, so the mismatch shows
      // plainly.
      if (r.asOrdinaryUser && !DropFileOverrides()) return QByteArray("no ordinary user");
      const int failure = StartUp(table_);
      return failure ? QByteArray("failure ") + QByteArray::number(failure)
                     : Report(table_, boxes_, sound_);
    });
    ASSERT_TRUE(report) << "start-up hung";
    EXPECT_EQ(report->toStdString(), r.report.join('\n').toStdString());
    QFile::remove(IniPath());
    // Clearing the settings file and the temporary folder keeps one row's pipes from affecting the
    // next.
    QDir(TempDir()).removeRecursively();
  }
  QFile::remove(pipe);
}

// An unreadable settings file yields one message and the default dice colour 100, not 112. A later
// save is refused, so the player's file stays untouched.
TEST_F(StartUpTest, AnUnreadableSettingsFileIsNotChangedAndItsMessageShownOnce) {
  const QByteArray mine = "[Info]\nDieColor=112\nScenery=(None)\n";
  Write(IniPath(), mine);
  chmod(QFile::encodeName(IniPath()).constData(), 0);
  const std::optional<QByteArray> report = OutputWithin(20, [&] {
    if (!DropFileOverrides()) return QByteArray("no ordinary user");
    StartUp(table_);
    // The player then asks for a save, as the Scenery dialog's Apply does.
    TheIni().SetIniKey("Scenery");
    // The save comes after start-up, as a dialog's Apply would, to show the earlier failure still
    // blocks writing.
    const bool saved = TheIni().SetIniValue("(None)");
    return QByteArray::number(boxes_.shown.size()) + (saved ? " saved " : " refused ") +
           QByteArray::number(Settings.DieColorBase);
  });
  ASSERT_TRUE(report);
  EXPECT_EQ(*report, "1 refused 100");  // one message; standard dice; nothing written
  // Read permission is given back so the file can be compared.
  chmod(QFile::encodeName(IniPath()).constData(), 0600);
  EXPECT_EQ(Read(IniPath()), mine);
}

TEST_F(StartUpTest, ABuiltInPictureStoredInAnotherUsersFolderIsReadFromOurs) {
  // The fixed folder belongs to somebody else, who put a pipe and a picture of their own in it
  // under the built-in names; our settings still name it from a run when it was ours.
  const QString theirs = TempDir();
  ASSERT_TRUE(QDir(theirs).removeRecursively());
  ASSERT_TRUE(QDir().mkpath(theirs));
  ASSERT_TRUE(MakeFifo(theirs + "tbksk5.jpg"));
  QImage planted(8, 8, QImage::Format_RGB32);
  planted.fill(Qt::red);
  ASSERT_TRUE(planted.save(theirs + "tbksk4.jpg", "JPG"));
  const QByteArray folder = QFile::encodeName(theirs);
  // As root the folder is handed to another user. Otherwise it is made 0755, open to others, which
  // start-up refuses as well.
  if (geteuid() == 0)
    ASSERT_EQ(chown(folder.constData(), OtherUserId(), OtherGroupId()), 0);
  else
    ASSERT_EQ(chmod(folder.constData(), 0755), 0);  // refused as well: open to others

  // Lies outside the temporary folders, so it is read exactly as stored.
  const QString ownPicture = HomeDir() + "/scenery/tbksk4.jpg";  // the player's own, elsewhere
  QDir().mkpath(HomeDir() + "/scenery");
  ASSERT_TRUE(planted.save(ownPicture, "JPG"));
  for (const QString& stored : {theirs + "tbksk5.jpg", theirs + "tbksk4.jpg", ownPicture}) {
    SCOPED_TRACE(stored.toStdString());
    Scenery(stored);
    const std::optional<QByteArray> report = OutputWithin(20, [&] {
      StartUp(table_);
      return (QString::fromStdString(Settings.TempDir) + '\n' + table_.calls.join('\n')).toUtf8();
    });
    ASSERT_TRUE(report) << "start-up hung";
    const QStringList lines = QString::fromUtf8(*report).split('\n');
    const QString ours = lines[0];
    EXPECT_NE(ours, theirs);
    // A built-in name stored under the foreign folder is read from this run's folder, as ours plus
    // the base name plus ".jpg". The player's own picture keeps its path.
    const QString read = stored == ownPicture ? ownPicture : ours + BaseName(stored) + ".jpg";
    EXPECT_EQ(lines.mid(1),
              (QStringList{"background " + read + " shown", "labels 0,255,0", "show"}));
    // Only the read path changes; the stored setting keeps the foreign folder.
    EXPECT_EQ(Read(IniPath()), "[Info]\nScenery=" + stored.toUtf8() + "\n");  // kept as stored
  }
  QDir(theirs).removeRecursively();
}

// Only built-in names (tbksk1, tbksk3, tbksk5 here) in a tarnwick-farkle- folder under /tmp or
// /var/tmp are redirected to ours. tbksk6, beach.jpg, a Windows path, a bare name and "(None)"
// come back unchanged.
TEST(SceneryFileToReadTest, ReadsBuiltInPicturesOfOurTemporaryFoldersFromThisRunsFolder) {
  const QString ours = "/tmp/tarnwick-farkle-Ab12Cd/";
  const std::pair<QString, QString> rows[] = {
      {"/tmp/tarnwick-farkle-0/tbksk5.jpg", ours + "tbksk5.jpg"},
      {"/var/tmp/tarnwick-farkle-XyZ987/tbksk1.jpg", ours + "tbksk1.jpg"},
      {ours + "tbksk3.jpg", ours + "tbksk3.jpg"},
      {"/home/p/scenery/tbksk3.jpg", "/home/p/scenery/tbksk3.jpg"},
      {"C:\\WINDOWS\\TEMP\\tbksk5.jpg", "C:\\WINDOWS\\TEMP\\tbksk5.jpg"},
      {"/tmp/tarnwick-farkle-0/beach.jpg", "/tmp/tarnwick-farkle-0/beach.jpg"},
      {"/tmp/tarnwick-farkle-0/tbksk6.jpg", "/tmp/tarnwick-farkle-0/tbksk6.jpg"},
      {"tbksk5.jpg", "tbksk5.jpg"},
      {"(None)", "(None)"},
  };
  for (const auto& [stored, read] : rows)
    EXPECT_EQ(SceneryFileToRead(stored, ours).toStdString(), read.toStdString());
  // Without a folder of our own there is no built-in picture to read.
  EXPECT_EQ(SceneryFileToRead("/tmp/tarnwick-farkle-0/tbksk5.jpg", ""), "");
}

}  // namespace
