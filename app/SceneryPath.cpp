#include "app/SceneryPath.h"

#include "platform/Desktop.h"

QString SceneryFileToRead(const QString& stored, const QString& tempDir) {
  const QString base = BaseName(stored);
  static const QStringList builtIn{QStringLiteral("tbksk1"), QStringLiteral("tbksk2"),
                                   QStringLiteral("tbksk3"), QStringLiteral("tbksk4"),
                                   QStringLiteral("tbksk5")};
  if (!builtIn.contains(base)) return stored;
  // The name of the folder the stored file lies in.
  auto lastSeparator = [](const QString& path) {
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  };
  const qsizetype end = lastSeparator(stored);
  if (end < 0) return stored;
  QString folder = stored.left(end);
  folder = folder.mid(lastSeparator(folder) + 1);
  if (!folder.startsWith(QLatin1String("tarnwick-farkle-"))) return stored;
  return tempDir.isEmpty() ? QString() : tempDir + base + QStringLiteral(".jpg");
}
