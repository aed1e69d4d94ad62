#include "platform/QtHost.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <thread>

#include "engine/GameState.h"
#include "platform/Desktop.h"
#include "platform/SoundPlayer.h"

namespace {

int depth = 0;
bool ending = false;
bool drainScheduled = false;
std::deque<std::function<void()>> posted;

// A zero-time single-shot: it fires from the event loop, and does nothing if that loop turns out
// to be one nested inside a handler; the closing of the outermost scope schedules it again.
void ScheduleDrain() {
  if (drainScheduled || posted.empty() || ending || !QCoreApplication::instance()) return;
  drainScheduled = true;
  QTimer::singleShot(0, QCoreApplication::instance(), [] {
    drainScheduled = false;
    QtHost::DrainPosted();
  });
}

class SteadyPauseClock final : public PauseClock {
 public:
  TimePoint Now() override { return std::chrono::steady_clock::now(); }
  void SleepUntil(TimePoint until) override { std::this_thread::sleep_until(until); }
};

SteadyPauseClock steadyClock;

}  // namespace

HandlerScope::HandlerScope() { ++depth; }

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
  // What was just drawn reaches the screen before the program blocks: whatever waits to be
  // painted is painted and handed to the window system now. Nothing else is delivered: no input
  // is handled in a pause. (QGuiApplication::sync() would hand the window system the same, but it
  // also runs the event loop once on X11, handling any click or key that waits.)
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  // Pauses that follow one another closely (the frames of the tumbling dice, the letters of the
  // marquee) keep their cadence: the drawing between them is taken out of the next pause, so a
  // run of them lasts the sum of its pauses rather than that plus the drawing.
  const PauseClock::TimePoint now = clock_->Now();
  const bool inRun = now - lastEnd_ < std::chrono::milliseconds(15);
  const PauseClock::TimePoint until = (inRun ? lastEnd_ : now) + std::chrono::milliseconds(ms);
  if (until > now) clock_->SleepUntil(until);
  lastEnd_ = until > now ? until : now;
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
  // Leaves the main loop and every nested one (modal dialogs, message boxes).
  QCoreApplication::exit(0);
}

bool QtHost::Ending() { return ending; }

void QtHost::ResetForTests() {
  ending = false;
  posted.clear();
  drainScheduled = false;
}
