#include "platform/Desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "engine/Random.h"
#include "platform/QtHost.h"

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

void OpenFolder(const QString& folder, std::function<void(const OpenerEnd&)> ended, int watchMs) {
  using Kind = OpenerEnd::Kind;
  const QString path = QFileInfo(folder).absoluteFilePath();  // never read as an option
#if defined(Q_OS_UNIX)
#if defined(Q_OS_MACOS)
  const QString program = QStringLiteral("open");
#else
  const QString program = QStringLiteral("xdg-open");
#endif
  // The desktop's own way (QDesktopServices) starts the opener detached and calls that success;
  // whether the folder opened shows only in the opener's exit status.
  auto* opener = new QProcess(qApp);
  opener->setProgram(program);
  opener->setArguments({path});
  opener->setStandardInputFile(QProcess::nullDevice());
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  auto tell = std::make_shared<std::function<void(const OpenerEnd&)>>(std::move(ended));
  auto once = [tell, program](Kind kind, int status) {
    if (!*tell) return;
    const auto told = std::move(*tell);
    *tell = nullptr;
    told({kind, status, program});
  };
  QObject::connect(opener, &QProcess::errorOccurred, opener,
                   [opener, once](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     once(Kind::NotStarted, 0);
                     opener->deleteLater();
                   });
  QObject::connect(opener, &QProcess::finished, opener,
                   [opener, once](int status, QProcess::ExitStatus how) {
                     if (how == QProcess::CrashExit)
                       once(Kind::Crashed, 0);
                     else
                       once(status == 0 ? Kind::Opened : Kind::Failed, status);
                     opener->deleteLater();
                   });
  // An opener still at work when the watch ends (waiting for a file manager it started) is taken
  // to have opened the folder and left to run. One still running when the program ends is
  // stopped then; a file manager it started stays open.
  auto* watch = new QTimer(opener);
  watch->setSingleShot(true);
  QObject::connect(watch, &QTimer::timeout, opener, [once] { once(Kind::StillRunning, 0); });
  watch->start(watchMs);
  // Started from the event loop, so that even a failure to start is told after this returns.
  QtHost::Later(opener, [opener] { opener->start(); });
#else
  // Elsewhere the shell's answer is the whole story.
  const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  QtHost::Later(qApp, [opened, ended = std::move(ended)] {
    ended({opened ? Kind::Opened : Kind::NotStarted, 0, QStringLiteral("the shell")});
  });
  Q_UNUSED(watchMs);
#endif
}

bool StartDetached(const QString& program) { return QProcess::startDetached(program, {}); }
