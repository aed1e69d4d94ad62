/*
 * Plays sounds one at a time. SoundPlayer reads each file once through ReadRegularFile, measures
 * it with WaveLengthMs and passes its path to a SoundOutput. It then treats the output as busy for
 * that length on its own clock. QtSoundOutput keeps the paths it is given and loads the sound
 * module only at its first Prepare or Play, then hands the kept paths to the module's output.
 * TheSoundPlayer returns the installed player, or else one built at first use with a monotonic
 * clock.
 */
#include "platform/SoundPlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibrary>

#include "platform/DataFolder.h"
#include "platform/Desktop.h"
#include "platform/SafeFiles.h"
#include "platform/SoundModule.h"

namespace {

constexpr std::int64_t kMaxSoundBytes = 64 * 1024 * 1024;

std::uint32_t Le32(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24);
}
std::uint16_t Le16(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

}  // namespace

// Walks the chunks from byte 12 on. byteRate comes from a PCM "fmt " chunk, which must come before
// "data". Example: 88200 data bytes at byteRate 44100 give (88200*1000+44099)/44100 = 2000 ms.
std::int64_t WaveLengthMs(const QByteArray& bytes) {
  const char* d = bytes.constData();
  const qsizetype size = bytes.size();
  if (size < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE") return -1;
  std::uint32_t byteRate = 0;
  qsizetype at = 12;
  while (at + 8 <= size) {
    const QByteArray id = bytes.mid(at, 4);
    const std::uint32_t length = Le32(d + at + 4);
    const qsizetype body = at + 8;
    if (id == "fmt " && length >= 16 && body + 16 <= size) {
      if (Le16(d + body) != 1) return -1;  // PCM only
      byteRate = Le32(d + body + 8);
    } else if (id == "data") {
      if (byteRate == 0) return -1;
      // A header that claims more than the file holds plays what is there.
      const std::uint64_t data = std::min<std::uint64_t>(length, std::uint64_t(size - body));
      return static_cast<std::int64_t>((data * 1000 + byteRate - 1) / byteRate);
    }
    // Chunk bodies are padded to an even length, so an odd length skips one more byte.
    at = body + length + (length & 1);
  }
  return -1;
}

SoundPlayer::SoundPlayer(std::unique_ptr<SoundOutput> output, Clock clock)
    : output_(std::move(output)), clock_(std::move(clock)) {}

void SoundPlayer::Load(const QStringList& paths) {
  for (const QString& path : paths) LoadOne(path);
}

bool SoundPlayer::LoadOne(const QString& path) {
  // A path already measured is neither read again nor loaded into the output again.
  if (lengths_.contains(path)) return true;
  // Only a regular file, opened without waiting: a pipe planted under a sound's name is refused.
  const FileRead file = ReadRegularFile(path, kMaxSoundBytes);
  if (file.state != FileState::Regular) return false;
  const std::int64_t length = WaveLengthMs(file.bytes);
  if (length < 0) return false;
  lengths_.insert(path, length);
  output_->Load(path);
  return true;
}

bool SoundPlayer::Play(const QString& path) {
  const std::int64_t now = clock_();
  // Until the first sound has played, the busy check is skipped whatever the clock reads.
  if (anyPlayed_ && now < busyUntil_) return false;
  // Checked at every play: a sound file deleted while the program runs is silent from then on.
  if (!QFileInfo(path).isFile() || !LoadOne(path)) return false;
  anyPlayed_ = true;
  // The output counts as busy from now for the sound's WAV length. A dropped request leaves this
  // window as it was.
  busyUntil_ = now + lengths_.value(path);
  output_->Play(path);
  return true;
}

QStringList SoundModuleCandidates(const QString& exeDir) {
  return BesideOrInstalled(exeDir, QStringLiteral(FARKLE_SOUND_MODULE_FROM_BIN),
                           QStringLiteral(FARKLE_SOUND_MODULE_FILE));
}

SoundOutputMaker LoadSoundModule(const QStringList& candidates, QString* error) {
  QStringList problems;
  for (const QString& path : candidates) {
    // Candidates that are no file add no problem, so the message lists the paths only when none of
    // them existed.
    if (!QFileInfo(path).isFile()) continue;
    QLibrary library(path);  // never unloaded: the outputs it made live until the program ends
    if (auto maker = reinterpret_cast<SoundOutputMaker>(library.resolve(kSoundModuleEntry)))
      return maker;
    problems << library.errorString();
  }
  if (error)
    *error =
        problems.isEmpty()
            ? QStringLiteral("no sound module at %1").arg(candidates.join(QStringLiteral(" or ")))
            : problems.join(QStringLiteral("; "));
  return nullptr;
}

QtSoundOutput::QtSoundOutput() = default;
QtSoundOutput::~QtSoundOutput() = default;

SoundOutput* QtSoundOutput::Module() {
  // Only one attempt is made, and only once an application object exists. A call before that
  // returns nullptr without using up the attempt.
  if (tried_ || !QCoreApplication::instance()) return module_.get();
  tried_ = true;
  QString error;
  if (const SoundOutputMaker make =
          LoadSoundModule(SoundModuleCandidates(ExecutableDirectory()), &error)) {
    module_.reset(make());
    // Paths loaded before the module existed are passed on, so its output knows every sound.
    for (const QString& path : paths_) module_->Load(path);
  } else {
    qWarning("Tarnwick Farkle plays no sounds: %s", qUtf8Printable(error));
  }
  return module_.get();
}

void QtSoundOutput::Load(const QString& path) {
  if (paths_.contains(path)) return;
  paths_ << path;
  if (module_) module_->Load(path);
}

void QtSoundOutput::Prepare() {
  if (SoundOutput* output = Module()) output->Prepare();
}

void QtSoundOutput::Play(const QString& path) {
  Load(path);
  if (SoundOutput* output = Module()) output->Play(path);
}

namespace {

std::int64_t MonotonicMs() {
  static QElapsedTimer timer;
  // The timer starts at the first call, so times count from then.
  if (!timer.isValid()) timer.start();
  return timer.elapsed();
}

SoundPlayer* installed = nullptr;

}  // namespace

SoundPlayer& TheSoundPlayer() {
  if (installed) return *installed;
  static SoundPlayer own(std::make_unique<QtSoundOutput>(), MonotonicMs);
  return own;
}

void SetSoundPlayer(SoundPlayer* player) { installed = player; }
