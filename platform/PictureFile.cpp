#include "platform/PictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QImageReader>
#include <atomic>
#include <cerrno>

namespace {

using Problem = PictureRead::Problem;

// Opens a plain file for reading without ever blocking on a pipe: -1 and the problem otherwise.
int OpenPlainFile(const QString& path, Problem* problem) {
  const QByteArray name = QFile::encodeName(path);
  if (name.isEmpty()) {
    *problem = Problem::Missing;
    return -1;
  }
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    *problem = errno == ENOENT || errno == ENOTDIR ? Problem::Missing
               : errno == EACCES || errno == EPERM ? Problem::Unreadable
                                                   : Problem::NotAPicture;
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxPictureBytes) {
    ::close(fd);
    *problem = S_ISREG(info.st_mode) ? Problem::TooLarge : Problem::NotAPicture;
    return -1;
  }
  return fd;
}

// The number of passes a JPEG file holds: its start-of-scan markers. Inside a pass's coded data
// a 0xFF byte is always followed by 0x00 or a restart marker, so every 0xFF 0xDA is a marker
// (a thumbnail in the file's header adds its own few). Leaves the file at its start.
qint64 CountJpegScans(QFile& file) {
  qint64 scans = 0;
  char last = 0;
  for (QByteArray chunk; !(chunk = file.read(1 << 20)).isEmpty();) {
    for (const char c : chunk) {
      if (last == '\xFF' && c == '\xDA') ++scans;
      last = c;
    }
  }
  file.seek(0);
  return scans;
}

bool IsJpeg(QFile& file) {
  const QByteArray head = file.peek(3);
  return head == QByteArray("\xFF\xD8\xFF", 3);
}

// While a picture is decoded: whether the JPEG decoder said that data was missing. It then
// fills the rest of the picture with grey and reports success.
std::atomic<bool> dataMissing{false};
QtMessageHandler previousHandler = nullptr;

void WatchDecoder(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("Premature end of JPEG file")) ||
      message.contains(QLatin1String("premature end of data segment"))) {
    dataMissing = true;
    return;
  }
  if (previousHandler) previousHandler(type, context, message);
}

class DecoderWatch {
 public:
  DecoderWatch() {
    dataMissing = false;
    previousHandler = qInstallMessageHandler(WatchDecoder);
  }
  ~DecoderWatch() { qInstallMessageHandler(previousHandler); }
  DecoderWatch(const DecoderWatch&) = delete;
  DecoderWatch& operator=(const DecoderWatch&) = delete;
};

}  // namespace

PictureRead ReadPicture(const QString& path, const QSize& fit) {
  PictureRead result;
  const int fd = OpenPlainFile(path, &result.problem);
  if (fd < 0) return result;
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    result.problem = Problem::Unreadable;
    return result;
  }
  const qint64 scans = IsJpeg(file) ? CountJpegScans(file) : 1;
  QImageReader reader(&file);
  // Whatever a file claims, no decoder may allocate more than the largest picture needs.
  reader.setAllocationLimit(int(kMaxPicturePixels * 4 / (1024 * 1024)) + 1);
  result.size = reader.size();
  if (result.size.isValid()) {
    const qint64 pixels = qint64(result.size.width()) * result.size.height();
    if (pixels > kMaxPicturePixels) {
      result.problem = Problem::TooLarge;
      return result;
    }
    if (scans > 1 && scans * pixels > kMaxScanPixels) {
      result.problem = Problem::TooSlow;
      return result;
    }
    if (fit.isValid() && !fit.isEmpty() &&
        (result.size.width() > fit.width() || result.size.height() > fit.height()))
      reader.setScaledSize(fit);
  }
  {
    DecoderWatch watch;
    result.image = reader.read();
  }
  if (result.image.isNull()) {
    result.problem = Problem::NotAPicture;
  } else if (dataMissing) {
    result.image = QImage();
    result.problem = Problem::Damaged;
  } else {
    result.problem = Problem::None;
  }
  return result;
}
