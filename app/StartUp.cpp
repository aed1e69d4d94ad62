#include "app/StartUp.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include "app/Resources.h"
#include "app/SceneryPath.h"
#include "app/SettingsFile.h"
#include "assets/Catalogue.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "platform/Boxes.h"
#include "platform/Desktop.h"
#include "platform/SoundPlayer.h"

QString StartUpFailureText(int failure) {
  return QCoreApplication::translate("StartUp", "Error %1:  Please contact Tarnwick Software.")
      .arg(failure);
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
  QString scenery = StoredScenery();
  // Still empty when the settings file could not take the default: the default it is.
  if (scenery.isEmpty()) scenery = DefaultScenery();
  const QString picture = SceneryFileToRead(scenery, QString::fromStdString(Settings.TempDir));
  // A missing file and a file that is no picture are alike: no background, navy labels.
  if (scenery != kNoScenery && !picture.isEmpty() && table.SetBackground(picture)) {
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

  OpenSettingsFile(configDir);
  if (const int failure = LoadSettings()) {
    Boxes().Message(StartUpFailureText(failure));
    return failure;
  }
  if (SettingsUnreadable()) Boxes().Message(SettingsUnreadableMessage());

  SetScenery(table);

  ClearTrays();
  GameState.TurnScore = 0;
  GameState.OutPlayer = kNobody;
  GameState.GameStarted = false;
  GameState.CurrentPlayer = kNobody;

  table.Show();
  return 0;
}
