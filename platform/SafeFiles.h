// Reading and replacing files that a setting or a folder names, safely on a hostile or unlucky
// machine: only regular files are read, and never by waiting on a pipe or a device; a file is
// replaced whole or not at all, however full the disk or low the size limit.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// What a reader needs to know whether a file changed: where it lives, its size and its last
// change. Two equal stamps mean the same content, as far as the file system tells.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = -1;
  std::int64_t modifiedNs = 0;
  friend bool operator==(const FileStamp& a, const FileStamp& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modifiedNs == b.modifiedNs;
  }
  friend bool operator!=(const FileStamp& a, const FileStamp& b) { return !(a == b); }
};

enum class FileState {
  Regular,     // a regular file (bytes read, when asked)
  Missing,     // nothing of that name
  Unreadable,  // something is there, but no regular file we can read: `error` says why
};

struct FileRead {
  FileState state = FileState::Missing;
  int error = 0;  // errno; EINVAL for something that is no regular file, EFBIG for too large
  FileStamp stamp;
  QByteArray bytes;
};

// What is at path now, without opening it (links are followed).
FileRead ProbeFile(const QString& path);

// The whole content of the regular file at path (links followed), opened without blocking so
// that a pipe or a device in its place is refused at once, never waited on. A file larger than
// maxBytes is refused with EFBIG.
FileRead ReadRegularFile(const QString& path, std::int64_t maxBytes);

// Replaces the file at path (the target, when path is a link) by bytes, atomically: the bytes go
// to a locked sibling "<name>.XXXXXX", are flushed to the disk, and the sibling is renamed over
// the file. On any failure the sibling is removed and the old file is left as it was. An existing
// file's permissions are kept; a new file gets 0666 less the umask. Returns 0 or the errno of the
// failure; `written` gets the stamp of the new file.
int ReplaceFile(const QString& path, const QByteArray& bytes, FileStamp* written = nullptr);

// Removes the siblings "<name>.XXXXXX" of path that ReplaceFile (or an earlier program version)
// left behind when it was killed: regular files of ours that no live writer holds locked.
// Returns how many were removed.
int RemoveLeftoverSiblings(const QString& path);

// A file-size limit makes a write fail with EFBIG instead of ending the program (the signal's
// default). Idempotent; leaves a handler somebody else installed alone.
void IgnoreFileSizeSignal();
