// The game's sound player: one sound at a time. A request while a sound plays is dropped (never
// queued, and never cutting the sound that plays); a missing file or no audio device is silent.
//
// The player cannot ask the audio output whether a sound still plays (without a device Qt
// reports "playing" forever, and playing a playing effect restarts it), so a sound counts as
// playing from its start for its length as its WAV header gives it, on the player's clock.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

// Where the sounds go: loads a file once, and plays a loaded file.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual void Load(const QString& path) = 0;
  virtual void Play(const QString& path) = 0;
  // Readies the sounds loaded so far for playing, ahead of the first one.
  virtual void Prepare() {}
};

// The play length in milliseconds of a PCM WAV file (rounded up), or -1 when the bytes are no
// WAV file the player understands.
std::int64_t WaveLengthMs(const QByteArray& bytes);

class SoundPlayer {
 public:
  using Clock = std::function<std::int64_t()>;  // milliseconds, never going back

  SoundPlayer(std::unique_ptr<SoundOutput> output, Clock clock);

  // Loads the sounds once (at start-up); a file that is missing or no WAV file is skipped.
  void Load(const QStringList& paths);
  // Starts the sound and returns at once; false when it was dropped or cannot be played.
  // A file not loaded before is loaded now. The file must still exist when it is played.
  bool Play(const QString& path);
  // Readies the audio output ahead of the first sound; it is readied by the first sound anyway.
  void Prepare() { output_->Prepare(); }

 private:
  bool LoadOne(const QString& path);

  std::unique_ptr<SoundOutput> output_;
  Clock clock_;
  QHash<QString, std::int64_t> lengths_;
  std::int64_t busyUntil_ = 0;
  bool anyPlayed_ = false;
};

// The program's output: the sound module (SoundModule.h), loaded when the output is first
// prepared or a sound first played. The audio system costs memory and start-up time, so nothing
// of it is loaded before then. Without the module, or without an audio device, all is silent.
class QtSoundOutput final : public SoundOutput {
 public:
  QtSoundOutput();
  ~QtSoundOutput() override;
  void Load(const QString& path) override;
  void Play(const QString& path) override;
  void Prepare() override;

 private:
  SoundOutput* Module();  // the module's output, loaded at the first call; nullptr without one

  QStringList paths_;
  std::unique_ptr<SoundOutput> module_;
  bool tried_ = false;
};

// The program's player (Qt output, monotonic clock) unless a test installed another.
SoundPlayer& TheSoundPlayer();
// Installs a player; nullptr puts the program's own back.
void SetSoundPlayer(SoundPlayer* player);
