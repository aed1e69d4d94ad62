// The program's temporary folder and the writing of files into it.
//
// The folder is private to the user: "tarnwick-farkle-<uid>" inside the system's temporary folder,
// the same name at every start so that a stored background path stays valid, created owner-only.
// A folder of that name that is a link, belongs to someone else or is open to group or others is
// refused, and a fresh private folder is made instead, so that nobody can redirect our writes;
// the program removes that fresh folder when it ends.
#pragma once

#include <QByteArray>
#include <QString>

// The system's temporary folder: `systemTemp` (default: QDir::tempPath(), which follows $TMPDIR)
// when it is an absolute path to an existing folder, else /tmp; without a trailing "/". Empty
// when even /tmp is missing.
QString SystemTempBase(const QString& systemTemp = {});

// The private folder inside SystemTempBase(systemTemp), with a trailing "/"; the empty string
// when no private folder can be had.
QString PrivateTempDir(const QString& systemTemp = {});

// Removes the fresh folders this run made because the fixed one was refused. The fixed folder
// stays, so that a stored background path into it stays valid.
void RemoveFreshTempDirs();

// Writes bytes as the whole content of the regular file at path, creating it owner-only, never
// following a link at the last step of the path. Returns 0, or the failure's number (errno).
int WriteFileNoFollow(const QString& path, const QByteArray& bytes);
