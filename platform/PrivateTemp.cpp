#include "platform/PrivateTemp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>

namespace {

// A folder we may use as it is: a real folder (not a link), ours, and closed to everyone else.
bool IsPrivateFolder(const QByteArray& path) {
  struct stat st;
  if (lstat(path.constData(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

}  // namespace

QString PrivateTempDir(const QString& systemTemp) {
  QString base = systemTemp.isEmpty() ? QDir::tempPath() : systemTemp;
  while (base.size() > 1 && base.endsWith(QLatin1Char('/'))) base.chop(1);

  const QString fixed = base + QStringLiteral("/tarnwick-farkle-%1").arg(geteuid());
  const QByteArray fixedPath = QFile::encodeName(fixed);
  if (mkdir(fixedPath.constData(), 0700) == 0 || errno == EEXIST) {
    if (IsPrivateFolder(fixedPath)) return fixed + QLatin1Char('/');
  }

  QByteArray pattern = QFile::encodeName(base + QStringLiteral("/tarnwick-farkle-XXXXXX"));
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return QFile::decodeName(pattern) + QLatin1Char('/');
}

int WriteFileNoFollow(const QString& path, const QByteArray& bytes) {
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
