#include "platform/QtHost.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <vector>

#include "engine/GameState.h"
#include "platform/Desktop.h"
#include "platform/SoundPlayer.h"

namespace {

int depth = 0;
bool ending = false;
bool drainScheduled = false;
std::deque<std::function<void()>> posted;

// Work queued by QtHost::Later: an event of the program's own, which a pause holds back and posts
// again like any other event it holds.
QEvent::Type LaterEventType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

class LaterEvent final : public QEvent {
 public:
  LaterEvent(QObject* context, std::function<void()> work)
      : QEvent(LaterEventType()), context_(context), work_(std::move(work)) {}
  LaterEvent* clone() const override { return new LaterEvent(*this); }
  void Run() const {
    if (context_) work_();
  }

 private:
  LaterEvent(const LaterEvent&) = default;

  QPointer<QObject> context_;
  std::function<void()> work_;
};

// Runs the work of every LaterEvent, on the program's thread.
class LaterRunner final : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() != LaterEventType()) return QObject::event(event);
    static_cast<LaterEvent*>(event)->Run();
    return true;
  }
};

QObject* TheLaterRunner() {
  static QObject* const runner = [] {
    auto* r = new LaterRunner;
    r->moveToThread(QCoreApplication::instance()->thread());
    return r;
  }();
  return runner;
}

// A zero-time single-shot: it fires from the event loop, and does nothing if that loop turns out
// to be one nested inside a handler or a pause; the closing of the outermost scope schedules it
// again.
void ScheduleDrain() {
  if (drainScheduled || posted.empty() || ending || !QCoreApplication::instance()) return;
  drainScheduled = true;
  QtHost::Later(QCoreApplication::instance(), [] {
    drainScheduled = false;
    QtHost::DrainPosted();
  });
}

// Whether a pause holds the event back: input, and every event that starts a handler of the
// program (the close box, activation and focus, minimising, the program's own events, timers).
// Everything else is served: painting and what leads to it (exposure, geometry, layout, style),
// the calls of assistive technology over the accessibility bus and every other queued call of Qt's
// own (QMetaCallEvent, which cannot be copied), drag and drop (whose answer is due at once; the
// program accepts no drops), and Qt's bookkeeping (children, deferred deletes, sockets).
bool HeldInPause(const QEvent* event) {
  if (event->isInputEvent() || event->type() >= QEvent::User) return true;
  switch (event->type()) {
    case QEvent::Leave:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::Close:
    case QEvent::Quit:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ActivationChange:
    case QEvent::ApplicationActivate:
    case QEvent::ApplicationDeactivate:
    case QEvent::ApplicationStateChange:
    case QEvent::WindowStateChange:
    case QEvent::Timer:
      return true;
    case QEvent::Show:
    case QEvent::Hide:
      return event->spontaneous();  // the window system's (restoring, minimising)
    default:
      return false;
  }
}

// The filter of a pause: takes every event HeldInPause names, keeps a copy, and posts the copies
// again when the pause is over, in the order they came. An event whose copy would lose its kind
// (a private event class of Qt's with no copy of its own) cannot be held, and is served.
class PauseGate final : public QObject {
 public:
  PauseGate() {
    active = this;
    qApp->installEventFilter(this);  // the last filter installed is asked first
  }
  ~PauseGate() override {
    qApp->removeEventFilter(this);
    active = nullptr;
    if (ending) return;  // held input of an ended program is dropped, as posted work is
    // Ahead of whatever was posted meanwhile: all of it came later.
    for (Held& h : held_) {
      if (h.receiver)
        QCoreApplication::postEvent(h.receiver, h.event.release(), Qt::HighEventPriority);
    }
  }
  PauseGate(const PauseGate&) = delete;
  PauseGate& operator=(const PauseGate&) = delete;

  static bool Active() { return active != nullptr; }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (ending || !HeldInPause(event)) return false;
    // A timer that fires again while its firing is held (where the event loop cannot leave
    // timers for later, as on Windows) fires once after the pause, as for a busy program.
    if (event->type() == QEvent::Timer && HoldsTimer(receiver, *event)) return true;
    std::unique_ptr<QEvent> copy(event->clone());
    const QEvent& original = *event;
    const QEvent& copied = *copy;
    if (typeid(copied) != typeid(original)) return false;
    held_.push_back({receiver, std::move(copy)});
    // Taken: not passed on to the parents. A close is refused for now; its copy comes after.
    if (event->type() == QEvent::Close) {
      event->ignore();
    } else {
      event->accept();
    }
    return true;
  }

 private:
  struct Held {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
  };

  bool HoldsTimer(const QObject* receiver, const QEvent& timer) const {
    const int id = static_cast<const QTimerEvent&>(timer).timerId();
    for (const Held& h : held_) {
      if (h.receiver == receiver && h.event->type() == QEvent::Timer &&
          static_cast<const QTimerEvent*>(h.event.get())->timerId() == id)
        return true;
    }
    return false;
  }

  std::vector<Held> held_;
  static inline PauseGate* active = nullptr;
};

// The steady clock, with a thread of its own that makes the wakes at their time.
class SteadyPauseClock final : public PauseClock {
 public:
  SteadyPauseClock() = default;
  SteadyPauseClock(const SteadyPauseClock&) = delete;
  SteadyPauseClock& operator=(const SteadyPauseClock&) = delete;
  ~SteadyPauseClock() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      quit_ = true;
    }
    changed_.notify_all();
    if (waker_.joinable()) waker_.join();
  }

  TimePoint Now() override { return std::chrono::steady_clock::now(); }
  void SleepUntil(TimePoint until) override { std::this_thread::sleep_until(until); }

  void WakeAt(TimePoint until, std::function<void()> wake) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!waker_.joinable()) waker_ = std::thread([this] { Run(); });
      until_ = until;
      wake_ = std::move(wake);
    }
    changed_.notify_all();
  }

  void Disarm() override {
    // A wake under way holds the lock until it is made.
    std::lock_guard<std::mutex> lock(mutex_);
    wake_ = nullptr;
  }

 private:
  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!quit_) {
      if (!wake_) {
        changed_.wait(lock);
      } else if (std::chrono::steady_clock::now() < until_) {
        changed_.wait_until(lock, until_);
      } else {
        const std::function<void()> wake = std::move(wake_);
        wake_ = nullptr;
        wake();
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::thread waker_;
  TimePoint until_{};
  std::function<void()> wake_;
  bool quit_ = false;
};

SteadyPauseClock steadyClock;

}  // namespace

HandlerScope::HandlerScope() {
  Q_ASSERT_X(!PauseGate::Active(), "HandlerScope", "a handler of the program ran during a pause");
  ++depth;
}

HandlerScope::~HandlerScope() {
  if (--depth == 0) ScheduleDrain();
}

int HandlerScope::Depth() { return depth; }

void QtHost::DrainPosted() {
  if (depth != 0 || ending || posted.empty()) return;
  std::function<void()> work = std::move(posted.front());
  posted.pop_front();
  // One item per pass of the event loop; closing its scope schedules the next.
  HandlerScope scope;
  work();
}

QtHost::QtHost() : clock_(&steadyClock) {}

QtHost::QtHost(PauseClock& clock) : clock_(&clock) {}

void QtHost::Pause(int ms) {
  if (ending) return;
  // Pauses that follow one another closely (the frames of the tumbling dice, the letters of the
  // marquee) keep their cadence: the drawing between them is taken out of the next pause, so a
  // run of them lasts the sum of its pauses rather than that plus the drawing.
  const PauseClock::TimePoint now = clock_->Now();
  const bool inRun = now - lastEnd_ < std::chrono::milliseconds(15);
  const PauseClock::TimePoint until = (inRun ? lastEnd_ : now) + std::chrono::milliseconds(ms);
  QCoreApplication* app = QCoreApplication::instance();
  if (app && QThread::currentThread() == app->thread() && !PauseGate::Active() &&
      QAbstractEventDispatcher::instance()) {
    Serve(until);
  } else if (until > now) {
    // No event loop to serve from (or a pause asked for inside one, which cannot be): a plain
    // sleep.
    clock_->SleepUntil(until);
  }
  lastEnd_ = until > now ? until : now;
}

void QtHost::Serve(PauseClock::TimePoint until) {
  // Painting and the calls of assistive technology are served; the window system keeps the input
  // it holds (keys, buttons, the pointer, the close box) in its own queue, and timers wait; the
  // gate holds back what else would start a handler.
  constexpr QEventLoop::ProcessEventsFlags kServed = QEventLoop::ExcludeUserInputEvents |
                                                     QEventLoop::ExcludeSocketNotifiers |
                                                     QEventLoop::X11ExcludeTimers;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  ++depth;  // posted work waits for the pause as for a handler
  {
    PauseGate gate;
    // What was just drawn reaches the screen before the game waits.
    QCoreApplication::processEvents(kServed);
    if (clock_->Now() < until) {
      clock_->WakeAt(until, [dispatcher] { dispatcher->wakeUp(); });
      while (!ending && clock_->Now() < until) {
        QCoreApplication::processEvents(kServed | QEventLoop::WaitForMoreEvents);
      }
      clock_->Disarm();
    }
  }  // the held events are posted again
  // The input the window system kept is read at the next turn of the event loop.
  dispatcher->wakeUp();
  if (--depth == 0) ScheduleDrain();
}

void QtHost::Yield() {
  if (!ending) ProcessPendingEvents();
}

void QtHost::Post(std::function<void()> work) {
  if (ending) return;
  posted.push_back(std::move(work));
  if (depth == 0) ScheduleDrain();
}

double QtHost::Random() { return NextRandom(); }

DiceDraws QtHost::Dice() { return {&ProgramRandom(), false}; }

bool QtHost::PlayWave(const std::string& path) {
  return TheSoundPlayer().Play(QString::fromStdString(path));
}

void QtHost::Beep() { ::Beep(); }

void QtHost::EndProgram() {
  if (ending) return;
  ending = true;
  AbandonGame();
  posted.clear();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    QPointer<QWidget> guard = window;
    if (guard && guard->isVisible()) guard->close();
  }
  // Leaves the main loop and every nested one (modal dialogs, message boxes), and a pause that
  // waits for events.
  QCoreApplication::exit(0);
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
    dispatcher->wakeUp();
  }
}

void QtHost::Later(QObject* context, std::function<void()> work) {
  if (!QCoreApplication::instance()) return;
  QCoreApplication::postEvent(TheLaterRunner(), new LaterEvent(context, std::move(work)));
}

bool QtHost::Pausing() { return PauseGate::Active(); }

bool QtHost::Ending() { return ending; }

void QtHost::ResetForTests() {
  ending = false;
  posted.clear();
  drainScheduled = false;
}
