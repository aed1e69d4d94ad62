/*
 * Looks for a shipped data folder by name, first beside the executable, then at the install path
 * FARKLE_DATA_FROM_BIN gives relative to it, and keeps the first candidate that is a folder.
 */
#include "platform/DataFolder.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Desktop.h"

#ifndef FARKLE_DATA_FROM_BIN
#define FARKLE_DATA_FROM_BIN "../share/tarnwick-farkle"
#endif

QStringList BesideOrInstalled(const QString& exeDir, const QString& installedFromBin,
                              const QString& name) {
  const QDir dir(exeDir);
  // cleanPath folds the ".." steps of the install path.
  return {QDir::cleanPath(dir.filePath(name)),
          QDir::cleanPath(dir.filePath(installedFromBin + QLatin1Char('/') + name))};
}

QStringList DataFolderCandidates(const QString& exeDir, const QString& name) {
  return BesideOrInstalled(exeDir, QStringLiteral(FARKLE_DATA_FROM_BIN), name);
}

QString DataFolder(const QString& name) {
  for (const QString& candidate : DataFolderCandidates(ExecutableDirectory(), name))
    if (QFileInfo(candidate).isDir()) return candidate;
  return {};
}
