#include "platform/PrivateTemp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QStringList>
#include <cerrno>

#include "platform/SafeFiles.h"

namespace {

// A folder we may use as it is: a real folder (not a link), ours, and closed to everyone else.
bool IsPrivateFolder(const QByteArray& path) {
  struct stat st;
  if (lstat(path.constData(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

bool IsFolder(const QString& path) {
  struct stat st;
  return stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folders made afresh by this run, removed again when it ends.
QStringList& FreshFolders() {
  static QStringList folders;
  return folders;
}

}  // namespace

QString SystemTempBase(const QString& systemTemp) {
  // The system's folder may be missing (Qt then reports an empty path) or not absolute; like
  // other programs we fall back to /tmp rather than the file-system root or the current folder.
  QString base = systemTemp.isEmpty() ? QDir::tempPath() : systemTemp;
  while (base.size() > 1 && base.endsWith(QLatin1Char('/'))) base.chop(1);
  if (!base.startsWith(QLatin1Char('/')) || !IsFolder(base)) base = QStringLiteral("/tmp");
  return IsFolder(base) ? base : QString();
}

QString PrivateTempDir(const QString& systemTemp) {
  const QString base = SystemTempBase(systemTemp);
  if (base.isEmpty()) return {};

  const QString fixed = base + QStringLiteral("/tarnwick-farkle-%1").arg(geteuid());
  const QByteArray fixedPath = QFile::encodeName(fixed);
  if (mkdir(fixedPath.constData(), 0700) == 0 || errno == EEXIST) {
    if (IsPrivateFolder(fixedPath)) return fixed + QLatin1Char('/');
  }

  QByteArray pattern = QFile::encodeName(base + QStringLiteral("/tarnwick-farkle-XXXXXX"));
  if (mkdtemp(pattern.data()) == nullptr) return {};
  FreshFolders() << QFile::decodeName(pattern);
  return QFile::decodeName(pattern) + QLatin1Char('/');
}

void RemoveFreshTempDirs() {
  // Made by mkdtemp, owner-only: nobody else can have put anything into them.
  for (const QString& folder : FreshFolders()) QDir(folder).removeRecursively();
  FreshFolders().clear();
}

int WriteFileNoFollow(const QString& path, const QByteArray& bytes) {
  IgnoreFileSizeSignal();
  const QByteArray name = QFile::encodeName(path);
  // Non-blocking, so that a planted pipe cannot hold start-up; only a regular file is written.
  const int fd =
      open(name.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  struct stat st;
  int failure = 0;
  if (fstat(fd, &st) != 0)
    failure = errno;
  else if (!S_ISREG(st.st_mode))
    failure = EINVAL;
  else if (ftruncate(fd, 0) != 0)
    failure = errno;
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (failure == 0 && left > 0) {
    const ssize_t n = write(fd, data, static_cast<size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failure = n < 0 ? errno : EIO;
      break;
    }
    data += n;
    left -= n;
  }
  if (close(fd) != 0 && failure == 0) failure = errno;
  return failure;
}
