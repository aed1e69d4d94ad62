// A sound player for tests: a recording output and a clock the test moves by hand. Installed
// as the program's player for its lifetime.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/SoundPlayer.h"

class RecordingSoundOutput final : public SoundOutput {
 public:
  explicit RecordingSoundOutput(QStringList* loaded, QStringList* played)
      : loaded_(loaded), played_(played) {}
  void Load(const QString& path) override { loaded_->append(path); }
  void Play(const QString& path) override { played_->append(path); }

 private:
  QStringList* loaded_;
  QStringList* played_;
};

class FakeSound {
 public:
  FakeSound();
  ~FakeSound();
  FakeSound(const FakeSound&) = delete;
  FakeSound& operator=(const FakeSound&) = delete;

  void Advance(std::int64_t ms) { nowMs += ms; }

  std::int64_t nowMs = 1000;
  QStringList loaded;  // every file loaded, in order
  QStringList played;  // every sound started, in order
  SoundPlayer player;
};
