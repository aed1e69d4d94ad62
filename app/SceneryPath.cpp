/*
 * Maps a stored Scenery value to the picture file to read, and recognises built-in scenes by base
 * name alone.
 */
#include "app/SceneryPath.h"

#include "assets/Catalogue.h"
#include "platform/Desktop.h"

namespace {

QString FileName(int scene) {
  return QString::fromLatin1(Assets::FileWithId(Assets::kScenes[scene].fileId).fileName);
}

}  // namespace

QString BuiltInSceneFile(int scene, const QString& tempDir) { return tempDir + FileName(scene); }

int BuiltInSceneOf(const QString& stored) {
  const QString base = BaseName(stored);
  for (int scene = 0; scene < Assets::kSceneCount; ++scene) {
    if (base == BaseName(FileName(scene))) return scene;
  }
  return -1;
}

QString SceneryFileToRead(const QString& stored, const QString& tempDir) {
  const int scene = BuiltInSceneOf(stored);
  if (scene < 0) return stored;
  // The name of the folder the stored file lies in.
  auto lastSeparator = [](const QString& path) {
    // Both separators are checked, so values written with either slash style are split.
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  };
  const qsizetype end = lastSeparator(stored);
  if (end < 0) return stored;
  QString folder = stored.left(end);
  folder = folder.mid(lastSeparator(folder) + 1);
  // Only a parent folder named like this program's temporary folders is redirected; a built-in
  // scene stored elsewhere is read where it lies.
  if (!folder.startsWith(QLatin1String("tarnwick-farkle-"))) return stored;
  // With no temporary folder this run, a redirected scene yields an empty path, never the stale
  // stored one.
  return tempDir.isEmpty() ? QString() : BuiltInSceneFile(scene, tempDir);
}
