/*
 * Records each host call as a line on the shared timeline and queues posted work until RunPosted
 * runs it, first in, first out.
 */
#include "support/FakeHost.h"

#include <gtest/gtest.h>

#include "engine/Nesting.h"

void FakeHost::Pause(int ms) {
  EXPECT_GE(ms, 0);
  timeline_.Add("pause " + std::to_string(ms));
}

void FakeHost::Yield() {
  timeline_.Add("yield");
  if (OnYield) OnYield();
}

void FakeHost::Post(std::function<void()> work) {
  timeline_.Add("post");
  posted_.push_back(std::move(work));
}

bool FakeHost::PlayWave(const std::string& path) {
  // Paths under the sound folder are recorded without that prefix, by file name alone.
  const bool inDir = path.compare(0, soundDir_.size(), soundDir_) == 0;
  timeline_.Add("sound " + (inDir ? path.substr(soundDir_.size()) : path));
  return true;
}

void FakeHost::Beep() { timeline_.Add("beep"); }

void FakeHost::EndProgram() {
  ended_ = true;
  timeline_.Add("end");
}

int FakeHost::RunPosted(int maxItems) {
  EXPECT_EQ(NestingDepth, 0) << "posted work must run after every operation has returned";
  int ran = 0;
  // Work posted by running work joins the back of the queue and runs in the same call, up to
  // maxItems items in all.
  while (!posted_.empty() && ran < maxItems) {
    auto work = std::move(posted_.front());
    posted_.pop_front();
    work();
    ++ran;
  }
  return ran;
}
