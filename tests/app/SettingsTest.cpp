// The settings file read at start-up: LoadSettings.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <cmath>
#include <optional>

#include "app/IniFile.h"
#include "app/SettingsFile.h"
#include "engine/GameState.h"
#include "engine/Settings.h"

namespace {

class LoadSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSettings();
    ResetGameState();
    Settings.TempDir = "/tmp/tf/";
    path_ = dir_.path() + "/BriskFarkle.ini";
    TheIni().SetIniFile(path_);
    TheIni().SetIniSection("Info");
  }
  void Put(const QByteArray& bytes) {
    QFile f(path_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray File() const {
    QFile f(path_);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir dir_;
  QString path_;
};

struct Loaded {
  int failure;
  int dieColor, goal;
  bool soundOff;
  int speed;
  bool sort, mark;
};

bool operator==(const Loaded& a, const Loaded& b) {
  return a.failure == b.failure && a.dieColor == b.dieColor && a.goal == b.goal &&
         a.soundOff == b.soundOff && a.speed == b.speed && a.sort == b.sort && a.mark == b.mark;
}
std::ostream& operator<<(std::ostream& o, const Loaded& l) {
  return o << "{failure " << l.failure << ", die " << l.dieColor << ", goal " << l.goal
           << ", soundOff " << l.soundOff << ", speed " << l.speed << ", sort " << l.sort
           << ", mark " << l.mark << "}";
}

// What a load that returned `failure` left in the settings and the game.
Loaded LoadedNow(int failure) {
  return {failure,
          Settings.DieColorBase,
          GameState.GoalScore,
          Settings.SoundOff,
          Settings.ComputerSpeed,
          Settings.SortDice,
          Settings.MarkScorers};
}

TEST_F(LoadSettingsTest, ReadsEveryKeyWithItsDefaultAndChecks) {
  const Loaded defaults{0, 100, 5000, false, 0, false, false};
  struct Row {
    const char* lines;  // of section Info
    Loaded loaded;
  };
  const Row rows[] = {
      {"", defaults},
      {"PlayToScore=7500", defaults},
      {"PlayToScore=10000", {0, 100, 10000, false, 0, false, false}},
      {"PlayToScore=1e4", {0, 100, 10000, false, 0, false, false}},
      {"SoundFXOFF=True", defaults},
      {"SoundFXOFF=1", {0, 100, 5000, true, 0, false, false}},
      {"SoundFXOFF=-1\nSortDice=-1\nMarkScorers=0.25", {0, 100, 5000, true, 0, true, true}},
      {"DieColor=0", defaults},
      {"DieColor=", defaults},
      {"DieColor=124", {0, 124, 5000, false, 0, false, false}},
      {"DieColor=999", {0, 999, 5000, false, 0, false, false}},
      {"DieColor= 12abc", {0, 12, 5000, false, 0, false, false}},
      {"DieColor=-32768", {0, -32768, 5000, false, 0, false, false}},
      {"ComputerFast=3", {0, 100, 5000, false, 3, false, false}},
      {"ComputerFast=255", {0, 100, 5000, false, 255, false, false}},
      {"ComputerFast=2.5", {0, 100, 5000, false, 2, false, false}},
      {"ComputerFast=3.5", {0, 100, 5000, false, 4, false, false}},
      {"ComputerFast=-0.5", defaults},
      // Out of range: a failure; what was read before it keeps its value.
      {"ComputerFast=256\nDieColor=106", {6, 106, 5000, false, 0, false, false}},
      {"ComputerFast=-1", {6, 100, 5000, false, 0, false, false}},
      {"DieColor=32768", {6, 0, 5000, false, 0, false, false}},
      {"DieColor=32767.5", {6, 0, 5000, false, 0, false, false}},
      {"PlayToScore=40000\nDieColor=112", {6, 112, 5000, false, 0, false, false}},
  };
  for (const Row& r : rows) {
    SetUp();
    Put(QByteArray("[Info]\n") + r.lines + "\nScenery=(None)\n");
    Settings.DieColorBase = 0;
    EXPECT_EQ(LoadedNow(LoadSettings()), r.loaded) << r.lines;
  }
}

TEST_F(LoadSettingsTest, AFirstRunStoresTheWaterBackground) {
  EXPECT_EQ(LoadSettings(), 0);
  EXPECT_EQ(File(), "[Info]\nScenery=/tmp/tf/tbksk5.jpg\n");
}

TEST_F(LoadSettingsTest, AnEmptySceneryIsReplacedAndAnyOtherKept) {
  Put("[Info]\r\nScenery=\r\nDieColor=106\r\n");
  EXPECT_EQ(LoadSettings(), 0);
  EXPECT_EQ(File(), "[Info]\r\nScenery=/tmp/tf/tbksk5.jpg\r\nDieColor=106\r\n");
  const QByteArray chosen = "[Info]\nScenery=(None)\n";
  Put(chosen);
  EXPECT_EQ(LoadSettings(), 0);
  EXPECT_EQ(File(), chosen);
}

// The program's locale as it starts under a locale name: the C library's (which Qt's application
// sets from the environment) and Qt's default. False when the system lacks the locale.
bool RunUnder(const char* name, const QLocale& qt) {
  if (!std::setlocale(LC_ALL, name)) return false;
  QLocale::setDefault(qt);
  return true;
}

TEST_F(LoadSettingsTest, AFileWrittenUnderGermanIsTheSameAndReadsBackTheSameUnderEnglish) {
  const OptionChoices choices{106, true, 2, true, true};
  const QString scenery = QStringLiteral("/home/spieler/Bilder/Gr\u00f6\u00dfe 1,5.jpg");
  // A first start, Make Default in the options and a picture chosen, each under a locale.
  const auto written = [&](const char* locale, const QLocale& qt) {
    QFile::remove(path_);
    EXPECT_TRUE(RunUnder(locale, qt)) << locale << " (scripts/install-deps.sh generates it)";
    ResetSettings();
    Settings.TempDir = "/tmp/tf/";
    EXPECT_EQ(LoadSettings(), 0);
    EXPECT_EQ(SaveOptions(choices), std::nullopt);
    EXPECT_EQ(StoreScenery(scenery), std::nullopt);
    return File();
  };
  const QByteArray german = written("de_DE.UTF-8", QLocale(QLocale::German, QLocale::Germany));
  const QByteArray english = written("C.UTF-8", QLocale::c());
  EXPECT_EQ(german, english);
  EXPECT_TRUE(german.contains("\nDieColor=106\n")) << german.toStdString();

  // Each of the values a player could hold, written by hand or by an older copy, read under
  // German and under English: a number with a decimal point is rounded alike in both.
  Put(QByteArray("[Info]\nDieColor=106\nPlayToScore=10000\nComputerFast=1.6\nSoundFXOFF=-1\n"
                 "SortDice=-1\nMarkScorers=-1\nScenery=") +
      scenery.toUtf8() + "\n");
  for (const auto& [locale, qt] :
       {std::pair{"de_DE.UTF-8", QLocale(QLocale::German)}, std::pair{"C.UTF-8", QLocale::c()}}) {
    ASSERT_TRUE(RunUnder(locale, qt)) << locale;
    ResetSettings();
    ResetGameState();
    EXPECT_EQ(LoadedNow(LoadSettings()), (Loaded{0, 106, 10000, true, 2, true, true})) << locale;
    EXPECT_EQ(StoredScenery(), scenery) << locale;
  }
  RunUnder("C", QLocale::c());
}

}  // namespace
