// The Qt side of the engine's Host: time, sound, beep, posted work and the end of the program.
#pragma once

#include <chrono>
#include <deque>
#include <functional>

#include "engine/Seams.h"

class QObject;

// Every window handler and every posted work item runs inside one of these. Posted work runs
// only when no scope is open, so it never runs inside a handler, a nested processEvents or a
// modal dialog's loop opened by a handler. A pause counts as one, and no scope opens during a
// pause: whatever would start a handler waits for its end.
class HandlerScope {
 public:
  HandlerScope();
  ~HandlerScope();
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

  static int Depth();
};

// The clock the pauses keep time by: the steady clock, or a test's.
class PauseClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  virtual ~PauseClock() = default;
  virtual TimePoint Now() = 0;
  // Blocks the calling thread until the clock reads until.
  virtual void SleepUntil(TimePoint until) = 0;
  // Calls wake once, from any thread, when the clock reads until (a pause waits for events until
  // then); a test's clock may move on to until and call it at once. A new call replaces the last.
  virtual void WakeAt(TimePoint until, std::function<void()> wake) = 0;
  // Cancels a wake not yet made; returns once none is under way.
  virtual void Disarm() = 0;
};

class QtHost final : public Host {
 public:
  QtHost();  // paced by the steady clock
  explicit QtHost(PauseClock& clock);

  // Blocks the game for ms: no input is handled and no handler of the program runs, but the
  // windows are painted and assistive technology is answered meanwhile. Keys, clicks, the close
  // box, activation and minimising, timers, posted work and work queued by Later wait for the
  // end, and run after it in the order they came. Returns at once once the program is ending.
  // Pauses that follow one another within 15 ms keep their cadence: the time spent between them
  // is taken out of the next.
  void Pause(int ms) override;
  void Yield() override;
  // Queued; run in order (each in its own HandlerScope) once the outermost scope has closed.
  void Post(std::function<void()> work) override;
  double Random() override;
  DiceDraws Dice() override;  // the program's generator, drawn from directly
  bool PlayWave(const std::string& path) override;
  void Beep() override;
  // Ends the game now: abandons the game (stopping any computer turn), closes every
  // top-level window and leaves every event loop. Posted work still queued is dropped.
  void EndProgram() override;

  // Runs work from the event loop soon, as a zero-time single-shot would, unless context has gone
  // by then. Work that comes due during a pause waits for its end, in its place among what the
  // pause held back. May be called from any thread; context must outlive the call.
  static void Later(QObject* context, std::function<void()> work);
  // Whether a pause is under way.
  static bool Pausing();

  static bool Ending();
  // Runs the queued work if no handler is on the stack (called by the scopes and a timer).
  static void DrainPosted();
  // Forgets the end and the queue; for tests that run several programs in one process.
  static void ResetForTests();

 private:
  // Paints and answers assistive technology until the clock reads until, holding back the rest.
  void Serve(PauseClock::TimePoint until);

  PauseClock* clock_;
  PauseClock::TimePoint lastEnd_{};
};
