// A host whose time stands still: pauses, sounds and beeps are recorded on the shared timeline,
// random numbers come from a ScriptedRandom, and posted work waits until RunPosted().
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/Seams.h"
#include "support/ScriptedRandom.h"
#include "support/Timeline.h"

class FakeHost final : public Host {
 public:
  // Sounds played from soundDir are recorded by file name alone.
  FakeHost(Timeline& timeline, ScriptedRandom& random, std::string soundDir)
      : timeline_(timeline), random_(random), soundDir_(std::move(soundDir)) {}

  void Pause(int ms) override;
  void Yield() override;
  void Post(std::function<void()> work) override;
  double Random() override { return random_.Next(); }
  bool PlayWave(const std::string& path) override;
  void Beep() override;
  void EndProgram() override;

  // Runs posted work in order, also work posted meanwhile, from the top of the stack (the test
  // must call it outside any operation). Returns how many items ran; stops after maxItems.
  int RunPosted(int maxItems = 1000000);
  std::size_t PostedCount() const { return posted_.size(); }
  bool Ended() const { return ended_; }
  // Run at every Yield (a person acting in the middle of a computer turn).
  std::function<void()> OnYield;

 private:
  Timeline& timeline_;
  ScriptedRandom& random_;
  std::string soundDir_;
  std::deque<std::function<void()>> posted_;
  bool ended_ = false;
};
