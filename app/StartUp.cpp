#include "app/StartUp.h"

#include <QDir>
#include <QStringList>

#include "app/IniFile.h"
#include "app/LoadSettings.h"
#include "app/Resources.h"
#include "app/SaveFailure.h"
#include "app/SceneryPath.h"
#include "assets/Catalogue.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "platform/Boxes.h"
#include "platform/Desktop.h"
#include "platform/SoundPlayer.h"

QString StartUpFailureText(int failure) {
  return QStringLiteral("Error %1:  Please contact Tarnwick Software.").arg(failure);
}

namespace {

void WriteEmbeddedFiles(const QString& tempDir) {
  // Without a private folder nothing is written: never bare names in whatever folder we run in.
  if (tempDir.isEmpty()) return;
  QStringList sounds;
  for (const Assets::EmbeddedFile& file : Assets::kFiles) {
    const QString path = tempDir + QString::fromLatin1(file.fileName);
    // A file that cannot be written is simply missing later: a silent sound, no picture.
    ExtractResource(file.id, QStringLiteral("CUSTOM"), path);
    if (file.kind == Assets::Kind::Wave) sounds << path;
  }
  TheSoundPlayer().Load(sounds);
}

void ClearTestMode() {
  GameState.PlayAgain = false;
  GameState.TestWins.fill(0);
  GameState.TestMode = false;
  GameState.TestGameNo = 0;
}

void SetScenery(StartUpTable& table) {
  TheIni().SetIniKey(QStringLiteral("Scenery"));
  QString scenery = TheIni().GetIniValue();
  const QString tempDir = QString::fromStdString(Settings.TempDir);
  // Still empty when the settings file could not take the default: the default it is.
  if (scenery.isEmpty() && !tempDir.isEmpty()) scenery = tempDir + QStringLiteral("tbksk5.jpg");
  const QString picture = SceneryFileToRead(scenery, tempDir);
  // A missing file and a file that is no picture are alike: no background, navy labels.
  if (scenery != QLatin1String("(None)") && !picture.isEmpty() && table.SetBackground(picture)) {
    table.SetTableLabelColor(kLabelsOverPicture);
    return;
  }
  table.ClearBackground();
  table.SetTableLabelColor(kLabelsWithoutPicture);
}

}  // namespace

int StartUp(StartUpTable& table) {
  SeedRandom(MillisecondsSinceMidnight());
  InstallKeyTracker();  // the Up arrow is watched from the first window on

  const QString configDir = ConfigDirectory();
  Settings.WindowsDir = configDir.toStdString();
  // A fresh account may have no configuration folder yet; the settings file needs one.
  QDir().mkpath(configDir);
  const QString tempDir = GetTempDir();
  Settings.TempDir = tempDir.toStdString();
  WriteEmbeddedFiles(tempDir);

  ClearTestMode();

  const QString iniPath = configDir + QStringLiteral("BriskFarkle.ini");
  Settings.IniPath = iniPath.toStdString();
  TheIni().SetIniFile(iniPath);
  TheIni().SetIniSection(QStringLiteral("Info"));
  TheIni().RemoveLeftovers();  // of writes killed half-way in an earlier run
  if (const int failure = LoadSettings()) {
    Boxes().Message(StartUpFailureText(failure));
    return failure;
  }
  if (TheIni().Unreadable())
    Boxes().Message(SettingsUnreadableText(TheIni().UnreadableReason(), TheIni().IniFilePath()));

  SetScenery(table);

  ClearTrays();
  GameState.TurnScore = 0;
  GameState.OutPlayer = kNobody;
  GameState.GameStarted = false;
  GameState.CurrentPlayer = kNobody;

  table.Show();
  return 0;
}
