// The program's read-only data folders (the help pages, anything else shipped beside it), by name.
// In the build tree and in a copy run where it was unpacked, the folder of that name beside the
// executable; after `cmake --install`, <prefix>/share/tarnwick-farkle/<name>, found relative to
// the installed executable so that the installed tree can be moved as a whole.
#pragma once

#include <QString>
#include <QStringList>

// Where a file or folder the program ships may be for an executable in exeDir, in the order they
// are tried: beside the executable, then in the folder an install puts it in, given relative to
// the installed executable's folder.
QStringList BesideOrInstalled(const QString& exeDir, const QString& installedFromBin,
                              const QString& name);

// Where the data folder may be for an executable in exeDir, in the order they are tried.
QStringList DataFolderCandidates(const QString& exeDir, const QString& name);

// The first candidate for this executable that is a folder, without a trailing "/"; "" when
// there is none.
QString DataFolder(const QString& name);
