// The sound module: the game's sounds played through Qt's sound effects. It is a library of its
// own, loaded by the program at its first sound (see QtSoundOutput), because the audio system and
// the many libraries behind it would otherwise be loaded, relocated and kept in memory at every
// start, before the table shows.
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QStringList>
#include <QUrl>

#include "platform/SoundModule.h"
#include "platform/SoundPlayer.h"

namespace {

// One QSoundEffect per file. A sound played while its file is still loading starts once loaded.
class EffectsOutput final : public SoundOutput {
 public:
  void Load(const QString& path) override {
    if (!paths_.contains(path)) paths_ << path;
    if (prepared_) Prepare();
  }

  void Prepare() override {
    if (!QCoreApplication::instance()) return;
    prepared_ = true;
    for (const QString& path : paths_) {
      if (byPath_.value(path)) continue;
      // Owned by the application, so the effects go before the audio system does.
      auto* effect = new QSoundEffect(QCoreApplication::instance());
      effect->setSource(QUrl::fromLocalFile(path));
      byPath_.insert(path, effect);
    }
  }

  void Play(const QString& path) override {
    Load(path);
    Prepare();
    if (QSoundEffect* effect = byPath_.value(path)) effect->play();
  }

 private:
  QStringList paths_;
  QHash<QString, QPointer<QSoundEffect>> byPath_;
  bool prepared_ = false;
};

}  // namespace

extern "C" Q_DECL_EXPORT SoundOutput* TarnwickFarkleSoundOutput() { return new EffectsOutput; }
