/*
 * Answers only the two registry lookups that locate the system information program, by searching
 * PATH for the first installed name from one fixed list. RegistryValue returns that program's path
 * or its folder, and every other root, key or value is absent.
 */
#include "platform/Registry.h"

#include <QFileInfo>
#include <QStandardPaths>

const QStringList& SystemInfoPrograms() {
  // Built once on the first call; the reference returned stays valid for the whole run.
  static const QStringList programs{
      QStringLiteral("kinfocenter"),  // KDE's information centre
      QStringLiteral("xfce4-about"),  // Xfce's about box, with its system page
      QStringLiteral("hardinfo2"),    // system profiler
      QStringLiteral("hardinfo"),
      QStringLiteral("cpu-x"),                // processor, memory and board
      QStringLiteral("lshw-gtk"),             // hardware lister
      QStringLiteral("mate-system-monitor"),  // with its system page
      QStringLiteral("gnome-system-monitor"),
      QStringLiteral("msinfo32"),  // Windows
  };
  return programs;
}

QString FindSystemInfoProgram() {
  // List order is priority: the first name found wins, even if later ones are also installed.
  for (const QString& program : SystemInfoPrograms()) {
    const QString path = QStandardPaths::findExecutable(program);
    if (!path.isEmpty()) return path;
  }
  return {};
}

std::optional<QString> RegistryValue(RegistryRoot root, const QString& key, const QString& name) {
  if (root != RegistryRoot::LocalMachine) return std::nullopt;
  const auto is = [](const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
  };
  const bool wantsProgram = is(key, kSystemInfoKey) && is(name, "PATH");
  const bool wantsFolder = is(key, kSharedToolsKey) && is(name, "MSINFO");
  if (!wantsProgram && !wantsFolder) return std::nullopt;
  const QString program = FindSystemInfoProgram();
  if (program.isEmpty()) return std::nullopt;
  // For example, a program found at /usr/bin/kinfocenter gives that path for "PATH" and /usr/bin
  // for "MSINFO".
  return wantsProgram ? program : QFileInfo(program).absolutePath();
}
