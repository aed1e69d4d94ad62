// The Qt side of the engine's Host: time, sound, beep, posted work and the end of the program.
#pragma once

#include <chrono>
#include <deque>
#include <functional>

#include "engine/Seams.h"

// Every window handler and every posted work item runs inside one of these. Posted work runs
// only when no scope is open, so it never runs inside a handler, a nested processEvents or a
// modal dialog's loop opened by a handler.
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
  virtual void SleepUntil(TimePoint until) = 0;
};

class QtHost final : public Host {
 public:
  QtHost();  // paced by the steady clock
  explicit QtHost(PauseClock& clock);

  // Blocks for ms; returns at once once the program is ending. Pauses that follow one another
  // within 15 ms keep their cadence: the time spent between them is taken out of the next.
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

  static bool Ending();
  // Runs the queued work if no handler is on the stack (called by the scopes and a timer).
  static void DrainPosted();
  // Forgets the end and the queue; for tests that run several programs in one process.
  static void ResetForTests();

 private:
  PauseClock* clock_;
  PauseClock::TimePoint lastEnd_{};
};
