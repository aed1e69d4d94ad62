/*
 * Finds the folders the scenery dialog lists, and creates the player's own. SceneryFolders puts
 * the program's data folder first, then the player's folder unless both resolve to one real
 * directory.
 */
#include "app/SceneryFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/DataFolder.h"
#include "record/DataHome.h"

QString PlayerSceneryFolder() {
  const std::string data = PlayerDataFolder();
  if (data.empty()) return {};
  return QDir::cleanPath(QFile::decodeName(data.c_str()) + QStringLiteral("/scenery"));
}

QStringList SceneryFolders() {
  QStringList folders;
  const QString program = DataFolder(QStringLiteral("scenery"));
  if (!program.isEmpty()) folders << program;
  const QString player = PlayerSceneryFolder();
  if (player.isEmpty()) return folders;
  const QString canonical = QFileInfo(player).canonicalFilePath();
  // Canonical paths are empty for folders that do not exist, so a missing player folder never
  // counts as a duplicate.
  const bool same = !program.isEmpty() && !canonical.isEmpty() &&
                    QFileInfo(program).canonicalFilePath() == canonical;
  if (!same) folders << player;
  return folders;
}

bool MakePlayerSceneryFolder() {
  const QString folder = PlayerSceneryFolder();
  if (folder.isEmpty()) return false;
  QStringList missing;
  // Walks up from the target and collects each missing ancestor, outermost first; it stops at the
  // root, where a path is its own parent.
  for (QString path = folder; !QFileInfo::exists(path);) {
    missing.prepend(path);
    const QString parent = QFileInfo(path).path();
    if (parent == path) break;
    path = parent;
  }
  // Each missing folder on the way is made in turn, for its owner only.
  for (const QString& path : missing)
    if (!QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) return false;
  return QFileInfo(folder).isDir();
}
