#include "platform/Desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QProcess>
#include <QTime>
#include <QUrl>

#include "engine/Random.h"

namespace {

RandomSource randomSource;
bool upArrowHeld = false;

// Watches every key event of the application for the Up arrow. Auto-repeats are ignored; losing
// the focus forgets the key, since its release then goes to another program.
class KeyTracker final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up && !key->isAutoRepeat())
          upArrowHeld = event->type() == QEvent::KeyPress;
        break;
      }
      case QEvent::ApplicationDeactivate:
        upArrowHeld = false;
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void Beep() { QApplication::beep(); }

void ProcessPendingEvents() { QCoreApplication::processEvents(); }

void SeedRandom(std::uint64_t seed) { randomSource.Seed(seed); }
double NextRandom() { return randomSource.NextDouble(); }
RandomSource& ProgramRandom() { return randomSource; }

std::uint64_t MillisecondsSinceMidnight() {
  return static_cast<std::uint64_t>(QTime::currentTime().msecsSinceStartOfDay());
}

void InstallKeyTracker() {
  static KeyTracker* tracker = nullptr;
  if (tracker || !qApp) return;
  tracker = new KeyTracker(qApp);
  qApp->installEventFilter(tracker);
}

bool UpArrowDown() { return upArrowHeld; }

QString ConfigDirectory() {
  QString dir = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.config");
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir;
}

QString ExecutableDirectory() { return QCoreApplication::applicationDirPath(); }

QStringList ListFiles(const QString& folder, const QString& pattern) {
  return QDir(folder).entryList(QStringList{pattern}, QDir::Files, QDir::Unsorted);
}

QString BaseName(const QString& path) {
  const qsizetype slash =
      std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  QString name = path.mid(slash + 1);
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  if (dot >= 0) name.truncate(dot);
  return name;
}

void OpenDocument(const QString& target) {
  const bool localPath = target.startsWith(QLatin1Char('/'));
  QDesktopServices::openUrl(localPath ? QUrl::fromLocalFile(target)
                                      : QUrl(target, QUrl::TolerantMode));
}

bool StartDetached(const QString& program) { return QProcess::startDetached(program, {}); }
