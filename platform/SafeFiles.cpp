#include "platform/SafeFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

namespace {

FileStamp StampOf(const struct stat& st) {
  FileStamp stamp;
  stamp.device = static_cast<std::uint64_t>(st.st_dev);
  stamp.inode = static_cast<std::uint64_t>(st.st_ino);
  stamp.size = static_cast<std::int64_t>(st.st_size);
  stamp.modifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return stamp;
}

FileRead Failed(int error) {
  FileRead read;
  read.state = error == ENOENT || error == ENOTDIR ? FileState::Missing : FileState::Unreadable;
  read.error = error;
  return read;
}

int NotRegular(const struct stat& st) { return S_ISDIR(st.st_mode) ? EISDIR : EINVAL; }

// The file a write to path lands in: path itself, or the end of its chain of links, so that a
// settings file kept elsewhere and linked into place stays where it is.
QString WriteTarget(const QString& path) {
  QFileInfo info(path);
  for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) {
    const QString next = info.symLinkTarget();
    if (next.isEmpty()) break;
    info.setFile(next);
  }
  return info.isSymLink() ? path : info.filePath();
}

constexpr char kNameChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kSuffixLength = 6;

bool IsSiblingName(const QByteArray& name, const QByteArray& prefix) {
  if (name.size() != prefix.size() + kSuffixLength || !name.startsWith(prefix)) return false;
  for (qsizetype i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

int WriteAllBytes(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = write(fd, data, static_cast<size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    data += n;
    left -= n;
  }
  return 0;
}

}  // namespace

FileRead ProbeFile(const QString& path) {
  struct stat st;
  if (stat(QFile::encodeName(path).constData(), &st) != 0) return Failed(errno);
  if (!S_ISREG(st.st_mode)) return Failed(NotRegular(st));
  FileRead read;
  read.state = FileState::Regular;
  read.stamp = StampOf(st);
  return read;
}

FileRead ReadRegularFile(const QString& path, std::int64_t maxBytes) {
  const int fd =
      open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Failed(errno);
  // The type of what was opened, not of the name before: nothing can be swapped in between.
  struct stat st;
  FileRead read;
  if (fstat(fd, &st) != 0) {
    read = Failed(errno);
  } else if (!S_ISREG(st.st_mode)) {
    read = Failed(NotRegular(st));
  } else if (st.st_size > maxBytes) {
    read = Failed(EFBIG);
  } else {
    read.state = FileState::Regular;
    read.stamp = StampOf(st);
    read.bytes.reserve(static_cast<qsizetype>(st.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        read = Failed(errno == EAGAIN ? EIO : errno);
        break;
      }
      if (n == 0) break;
      if (read.bytes.size() + n > maxBytes) {  // it grew while we read
        read = Failed(EFBIG);
        break;
      }
      read.bytes.append(buffer, n);
    }
  }
  close(fd);
  if (read.state != FileState::Regular) read.state = FileState::Unreadable;
  return read;
}

int ReplaceFile(const QString& path, const QByteArray& bytes, FileStamp* written) {
  IgnoreFileSizeSignal();
  const QString target = WriteTarget(path);
  const QByteArray finalName = QFile::encodeName(target);

  struct stat old;
  const bool replacing = stat(finalName.constData(), &old) == 0 && S_ISREG(old.st_mode);

  // A fresh sibling: created exclusively, never through a link, locked while we write so that
  // the clean-up of leftovers can tell a live write from a dead one.
  QByteArray tempName;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    tempName = finalName + '.';
    for (int i = 0; i < kSuffixLength; ++i)
      tempName += kNameChars[QRandomGenerator::global()->bounded(int(sizeof kNameChars) - 1)];
    fd = open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
              replacing ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;
  flock(fd, LOCK_EX | LOCK_NB);

  int failure = WriteAllBytes(fd, bytes);
  // Flushed before the rename, so that a crash never leaves the new name on unwritten blocks.
  if (failure == 0 && fsync(fd) != 0 && errno != EINVAL) failure = errno;
  if (failure == 0 && replacing) fchmod(fd, old.st_mode & 07777);
  struct stat st;
  if (failure == 0 && fstat(fd, &st) != 0) failure = errno;
  if (close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && rename(tempName.constData(), finalName.constData()) != 0) failure = errno;
  if (failure != 0) {
    unlink(tempName.constData());
    return failure;
  }
  if (written) *written = StampOf(st);

  // The rename itself reaches the disk with its folder (best effort: not every file system can).
  const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
  const int dir = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return 0;
}

int RemoveLeftoverSiblings(const QString& path) {
  const QFileInfo target(WriteTarget(path));
  const QByteArray prefix = QFile::encodeName(target.fileName()) + '.';
  DIR* dir = opendir(QFile::encodeName(target.absolutePath()).constData());
  if (!dir) return 0;
  const int dirFd = dirfd(dir);
  int removed = 0;
  while (const struct dirent* entry = readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (!IsSiblingName(name, prefix)) continue;
    struct stat st;
    if (fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != geteuid()) continue;
    const int fd = openat(dirFd, name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened, now;
    // Ours, not held by a live writer, and still the file of that name.
    if (fstat(fd, &opened) == 0 && opened.st_ino == st.st_ino &&
        flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        fstatat(dirFd, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        now.st_ino == opened.st_ino && now.st_dev == opened.st_dev &&
        unlinkat(dirFd, name.constData(), 0) == 0)
      ++removed;
    close(fd);
  }
  closedir(dir);
  return removed;
}

void IgnoreFileSizeSignal() {
  struct sigaction current;
  if (sigaction(SIGXFSZ, nullptr, &current) != 0) return;
  if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_DFL) signal(SIGXFSZ, SIG_IGN);
}
