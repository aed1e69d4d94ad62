// The one-sound-at-a-time rule, on a clock the test moves by hand.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

#include "FakeSound.h"
#include "Hostile.h"
#include "platform/SoundModule.h"
#include "platform/SoundPlayer.h"

namespace {

// A PCM wave of the given format holding `samples` samples.
QByteArray Wave(int rate, int bits, int channels, int samples, bool extraChunk = false) {
  // Writes least significant byte first, as RIFF wants: 0x12345678 becomes 78 56 34 12.
  auto le32 = [](QByteArray& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xff));
  };
  auto le16 = [](QByteArray& b, std::uint16_t v) {
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
  };
  // Bytes per sample frame: 16-bit stereo gives 2 * 16 / 8 = 4.
  const int block = channels * bits / 8;
  // 0x80 is the silent midpoint of unsigned 8-bit PCM.
  const QByteArray data(samples * block, char(0x80));
  QByteArray fmt;
  // Format tag 1 is plain PCM. The fmt chunk built here is 16 bytes long.
  le16(fmt, 1);
  le16(fmt, std::uint16_t(channels));
  le32(fmt, std::uint32_t(rate));
  // Byte rate: 8000 Hz with 4-byte frames gives 32000.
  le32(fmt, std::uint32_t(rate * block));
  le16(fmt, std::uint16_t(block));
  le16(fmt, std::uint16_t(bits));
  QByteArray body = "WAVE";
  body += "fmt ";
  le32(body, std::uint32_t(fmt.size()));
  body += fmt;
  if (extraChunk) {
    body += "LIST";
    le32(body, 3);
    // The chunk says 3 bytes but 4 follow, because RIFF pads odd chunks to an even length. A
    // reader must skip 4 bytes to find "data".
    body += QByteArray("abc") + '\0';  // odd length, padded
  }
  body += "data";
  le32(body, std::uint32_t(data.size()));
  body += data;
  QByteArray file = "RIFF";
  // The RIFF size counts everything after this field, starting at "WAVE".
  le32(file, std::uint32_t(body.size()));
  return file + body;
}

TEST(WaveLengthTest, IsReadFromTheHeader) {
  struct Row {
    const char* what;
    QByteArray bytes;
    std::int64_t ms;
  };
  // The length is rounded up. 11201 / 22050 is 507.98 ms, giving 508, and 1709 / 11025 is 155.01
  // ms, giving 156.
  const Row rows[] = {
      {"8-bit 22050 Hz, 508 ms", Wave(22050, 8, 1, 11201), 508},
      {"8-bit 11025 Hz, 1709 samples: 155.01 ms", Wave(11025, 8, 1, 1709), 156},
      {"16-bit 22050 Hz, 248 ms", Wave(22050, 16, 1, 5468), 248},
      {"stereo 16-bit", Wave(8000, 16, 2, 4000), 500},
      {"a chunk before the data", Wave(11025, 8, 1, 11025, true), 1000},
      {"no RIFF", QByteArray("JUNKJUNKJUNKJUNK"), -1},
      {"empty", QByteArray(), -1},
      {"no data chunk", Wave(11025, 8, 1, 100).left(36), -1},
  };
  for (const Row& r : rows) EXPECT_EQ(WaveLengthMs(r.bytes), r.ms) << r.what;
}

class SoundPlayerTest : public ::testing::Test {
 protected:
  // At 1000 Hz 8-bit mono, one sample lasts 1 ms, so `ms` samples make a sound exactly `ms` long.
  QString Make(const char* name, int ms) {
    const QString path = dir_.path() + "/" + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Wave(1000, 8, 1, ms));
    return path;
  }
  QTemporaryDir dir_;
  FakeSound sound_;
};

TEST_F(SoundPlayerTest, DropsARequestWhileASoundPlaysAndPlaysOnceItsLengthHasPassed) {
  const QString bust = Make("bust.wav", 537);
  const QString pass = Make("passem2.wav", 563);
  sound_.player.Load({bust, pass});

  // Each row: move the clock by `advance` ms, then ask for `path`; `played` whether it started.
  struct Step {
    int advance;
    QString path;
    bool played;
  };
  // bust.wav lasts 537 ms. At 536 ms it still blocks even itself, and at 537 ms pass may start.
  // 563 ms later pass has ended and bust plays again.
  const Step steps[] = {
      {0, bust, true},     // nothing playing
      {0, pass, false},    // at once: dropped, not queued
      {536, pass, false},  // 1 ms before bust.wav ends
      {0, bust, false},    // the same sound is not restarted either
      {1, pass, true},     // bust.wav has ended
      {563, bust, true},
  };
  for (const Step& s : steps) {
    sound_.Advance(s.advance);
    EXPECT_EQ(sound_.player.Play(s.path), s.played) << "at " << sound_.nowMs;
  }
  EXPECT_EQ(sound_.played, (QStringList{bust, pass, bust}));
  // Playing a loaded sound never loads it again.
  EXPECT_EQ(sound_.loaded, (QStringList{bust, pass}));  // loaded once, never again
}

TEST_F(SoundPlayerTest, AMissingFileIsSilentAndDoesNotHoldTheNextSound) {
  const QString present = Make("moveit.wav", 155);
  // A failed play starts no blocking interval, so the next sound plays at the same moment.
  EXPECT_FALSE(sound_.player.Play(dir_.path() + "/gameover.wav"));
  EXPECT_TRUE(sound_.player.Play(present));
  EXPECT_EQ(sound_.played, QStringList{present});
}

TEST_F(SoundPlayerTest, ASoundDeletedWhileRunningIsSilent) {
  const QString over = Make("gameover.wav", 479);
  sound_.player.Load({over});
  // The sound was loaded while the file existed, yet `Play` finds it gone and plays nothing.
  QFile::remove(over);
  EXPECT_FALSE(sound_.player.Play(over));
  EXPECT_TRUE(sound_.played.isEmpty());
}

TEST_F(SoundPlayerTest, AFileThatIsNoWaveIsSilent) {
  const QString path = dir_.path() + "/undo.wav";
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a wave at all");
  f.close();
  EXPECT_FALSE(sound_.player.Play(path));
  EXPECT_TRUE(sound_.played.isEmpty());
}

TEST_F(SoundPlayerTest, APipeUnderASoundsNameIsSilentAndNeverWaitedOn) {
  const QString pipe = dir_.path() + "/passem1.wav";
  ASSERT_TRUE(MakeFifo(pipe));
  // `ExitCodeWithin` gives the work 10 to finish, and -1 stands for a hang.
  const int code = ExitCodeWithin(10, [&] {
    sound_.player.Load({pipe});
    // The result is 1 if the sound played, otherwise ten times the number of loads and plays, so
    // only 0 means the pipe was neither loaded nor played.
    return sound_.player.Play(pipe) ? 1 : int(sound_.loaded.size() + sound_.played.size()) * 10;
  });
  EXPECT_EQ(code, 0) << "-1: it hung; 1: played; 10 and more: loaded or played";
}

TEST_F(SoundPlayerTest, ASoundNotLoadedAtStartIsLoadedWhenFirstPlayed) {
  const QString roll = Make("11d.wav", 508);
  EXPECT_TRUE(sound_.player.Play(roll));
  sound_.Advance(508);
  EXPECT_TRUE(sound_.player.Play(roll));
  EXPECT_EQ(sound_.loaded, QStringList{roll});
  EXPECT_EQ(sound_.played, (QStringList{roll, roll}));
}

TEST_F(SoundPlayerTest, TheProgramsPlayerIsTheInstalledOne) {
  EXPECT_EQ(&TheSoundPlayer(), &sound_.player);
}

TEST(SoundModuleTest, IsLookedForBesideTheProgramThenWhereAnInstallPutsIt) {
  // There are two candidates: the module beside the given program directory first, then the
  // installed path.
  const QStringList candidates = SoundModuleCandidates(QStringLiteral(FARKLE_TEST_BINDIR));
  ASSERT_EQ(candidates.size(), 2);
  EXPECT_EQ(candidates[0], QStringLiteral(FARKLE_TEST_BINDIR "/") +
                               QFileInfo(QStringLiteral(FARKLE_TEST_SOUND_MODULE)).fileName());
  EXPECT_EQ(candidates[1], QStringLiteral(FARKLE_TEST_INSTALLED_MODULE));
}

TEST(SoundModuleTest, TheFirstCandidateThatIsAModuleGivesTheOutputAndOtherwiseWhyNot) {
  int argc = 1;
  char name[] = "platform_sound_player_test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const QString missing = dir.path() + "/missing.so";
  const QString notALibrary = dir.path() + "/text.so";
  QFile text(notALibrary);
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a library\n");
  text.close();

  QString error;
  // The first two candidates fail, one missing and one not a library, so the maker comes from the
  // third.
  const SoundOutputMaker make =
      LoadSoundModule({missing, notALibrary, QStringLiteral(FARKLE_TEST_SOUND_MODULE)}, &error);
  ASSERT_NE(make, nullptr) << error.toStdString();
  std::unique_ptr<SoundOutput> output(make());
  ASSERT_NE(output, nullptr);
  // The module's playing itself is left to the end-to-end suite: Qt's sample cache loads on a
  // thread of its own that may outlive a test's application and leave a report of leaks.
  output.reset();

  // When every candidate fails, no maker is returned and `error` names the candidate that failed.
  EXPECT_EQ(LoadSoundModule({missing}, &error), nullptr);
  EXPECT_TRUE(error.contains(missing)) << error.toStdString();
  EXPECT_EQ(LoadSoundModule({missing, notALibrary}, &error), nullptr);
  // With the non-library in the list, `error` mentions text.so.
  EXPECT_TRUE(error.contains(QStringLiteral("text.so"))) << error.toStdString();
}

}  // namespace
