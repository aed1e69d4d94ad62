// A stand-in for the desktop's opener of folders (xdg-open): a shell script of the test's own,
// alone on PATH while this lives, that writes down how it was called before it does its part.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class StandInOpener {
 public:
  StandInOpener();   // PATH holds one empty folder: there is no opener at all
  ~StandInOpener();  // PATH as it was

  // The opener: writes its arguments down, then runs `part` (sh), e.g. "exit 3".
  void Install(const QByteArray& part, bool executable = true);
  // How the last run was called: the count of its arguments, then each of them.
  QStringList Calls() const;
  // Runs the event loop until every opener the program started has ended and been let go;
  // false if one is still there after 30 s.
  static bool WaitUntilGone();

 private:
  QTemporaryDir dir_;
  QByteArray savedPath_;
};
