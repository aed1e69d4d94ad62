#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include "engine/GameState.h"
#include "engine/Pacing.h"

namespace {
// The middle of the band of [0, 1) that Int(r * sides) + 1 maps to value.
double Middle(int value, int sides) { return (value - 0.5) / sides; }
}  // namespace

double ScriptedRandom::Next() {
  ++draws_;
  if (!queue_.empty()) {
    const double r = queue_.front();
    queue_.pop_front();
    return r;
  }
  if (fallback_) return fallback_->NextDouble();
  if (!reported_) {
    reported_ = true;
    ADD_FAILURE() << "the scripted random numbers ran out";
  }
  return 0.0;
}

void ScriptedRandom::PushGetDie2(int face) {
  // The shuffle swaps t[i] with t[m] for i = 1..5, sixty times. Draw m = face for the first swap
  // and m = i (no change) for every other, so t[1] ends as face.
  for (int round = 0; round < 60; ++round) {
    for (int i = 1; i <= 5; ++i) Push(Middle(round == 0 && i == 1 ? face : i, 6));
  }
}

void ScriptedRandom::PushRandomDie(int face, int sides) {
  for (int k = 0; k < kRandomDieDraws - 1; ++k) Push(Middle(1 + k % sides, sides));
  Push(Middle(face, sides));
}

void ScriptedRandom::PushRoll(const std::vector<int>& faces, bool animated) {
  const int d = static_cast<int>(faces.size());
  if (animated && d >= 1 && d <= 6) {
    for (int f = 0; f < Pacing::kRollFrames[d]; ++f) {
      for (int j = 0; j < d; ++j) PushGetDie2(1 + (f + j) % 6);
    }
  }
  for (int i = 0; i < d; ++i) {
    if (i % 2 == 0) {
      PushRandomDie(faces[i]);
    } else {
      PushGetDie2(faces[i]);
    }
  }
}

void ScriptedRandom::PushRoll(const std::vector<int>& faces) {
  PushRoll(faces, Pacing::AnimatesRoll(Pacing::CurrentSpeed(), CurrentIsComputer()));
}
