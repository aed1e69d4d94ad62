#include "app/SceneryFolders.h"

#include <QDir>
#include <QFileInfo>

#include "platform/DataFolder.h"

QString PlayerSceneryFolder() {
  QString data = qEnvironmentVariable("XDG_DATA_HOME");
  if (data.isEmpty() || QDir::isRelativePath(data))
    data = QDir::homePath() + QStringLiteral("/.local/share");
  return QDir::cleanPath(data + QStringLiteral("/tarnwick-farkle/scenery"));
}

QStringList SceneryFolders() {
  QStringList folders;
  const QString program = DataFolder(QStringLiteral("scenery"));
  if (!program.isEmpty()) folders << program;
  const QString player = PlayerSceneryFolder();
  const QString canonical = QFileInfo(player).canonicalFilePath();
  const bool same = !program.isEmpty() && !canonical.isEmpty() &&
                    QFileInfo(program).canonicalFilePath() == canonical;
  if (!same) folders << player;
  return folders;
}

bool MakePlayerSceneryFolder() {
  const QString folder = PlayerSceneryFolder();
  QStringList missing;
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
