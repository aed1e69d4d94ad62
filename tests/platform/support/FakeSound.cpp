/*
 * Builds a player over a recording output and the hand-moved clock, and installs it while it
 * lives.
 */
#include "FakeSound.h"

FakeSound::FakeSound()
    : player(std::make_unique<RecordingSoundOutput>(&loaded, &played), [this] { return nowMs; }) {
  SetSoundPlayer(&player);
}

FakeSound::~FakeSound() { SetSoundPlayer(nullptr); }
