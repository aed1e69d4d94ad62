/*
 * Sets PATH to a bin folder inside a temporary directory for the object's lifetime and restores
 * the saved value afterwards. Install writes the xdg-open script into that folder, Calls reads
 * back the file each run of the script writes, and WaitUntilGone pumps the event loop until the
 * program's QProcess objects are deleted.
 */
#include "StandInOpener.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

StandInOpener::StandInOpener() : savedPath_(qgetenv("PATH")) {
  // The bin folder is only made by Install, so until then PATH names a folder that does not exist
  // and no opener is found.
  qputenv("PATH", QFile::encodeName(dir_.filePath(QStringLiteral("bin"))));
}

StandInOpener::~StandInOpener() { qputenv("PATH", savedPath_); }

void StandInOpener::Install(const QByteArray& part, bool executable) {
  const QString bin = dir_.filePath(QStringLiteral("bin"));
  QDir().mkpath(bin);
  QFile script(bin + QStringLiteral("/xdg-open"));
  script.open(QIODevice::WriteOnly | QIODevice::Truncate);
  // The script writes $# and then each argument on its own line, overwriting the calls file on
  // every run, and only then runs part.
  script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" +
               QFile::encodeName(dir_.filePath(QStringLiteral("calls"))) + "'\n" + part + "\n");
  script.close();
  script.setPermissions(executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                   : QFile::ReadOwner | QFile::WriteOwner);
}

QStringList StandInOpener::Calls() const {
  QFile calls(dir_.filePath(QStringLiteral("calls")));
  if (!calls.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromLocal8Bit(calls.readAll()).split(QLatin1Char('\n'));
  // printf ends every line with a newline, so the split leaves one empty entry at the end, which
  // is dropped.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

bool StandInOpener::WaitUntilGone() {
  const QDeadlineTimer enough(30000);
  while (!enough.hasExpired()) {
    QCoreApplication::processEvents();
    // Objects let go with deleteLater are only deleted when DeferredDelete events are sent, which
    // processEvents alone does not do here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only QProcess objects that are children of the application object are counted.
    if (qApp->findChildren<QProcess*>().isEmpty()) return true;
    QThread::msleep(5);
  }
  return false;
}
