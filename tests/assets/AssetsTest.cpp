// Every embedded asset, opened by its resource address, against the format it promises.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QtEndian>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "assets/Catalogue.h"

namespace Assets {
// Printers in the Assets namespace are found by argument-dependent lookup, so GoogleTest shows a
// failing parameter by its file name or bitmap id rather than as raw bytes.
void PrintTo(const EmbeddedFile& f, std::ostream* os) { *os << f.fileName; }
void PrintTo(const Bitmap& b, std::ostream* os) { *os << "bitmap " << b.id; }
}  // namespace Assets

namespace {

// An address that cannot be opened gives an empty array, so callers read "empty" as "not
// embedded". An embedded file of zero bytes would look the same.
QByteArray ReadResource(const QString& address) {
  QFile f(address);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// These read little-endian integers at a byte offset with no bounds check, so each caller first
// makes sure at + 2 or at + 4 bytes exist.
quint16 U16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 U32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// The chunks of a RIFF wave file that matter here.
struct Wave {
  bool ok = false;
  int format = 0, channels = 0, rate = 0, byteRate = 0, blockAlign = 0, bits = 0;
  QByteArray data;
};

// The header must say RIFF and WAVE, and its size field must equal the file length minus 8; for
// example, a 44-byte file declares 36. Any failure returns w with ok still false.
Wave ParseWave(const QByteArray& b) {
  Wave w;
  if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE" ||
      U32(b, 4) != quint32(b.size() - 8))
    return w;
  bool haveFormat = false, haveData = false;
  // The loop runs only while a whole 8-byte chunk header remains. Trailing bytes shorter than that
  // are ignored.
  for (int at = 12; at + 8 <= b.size();) {
    const QByteArray id = b.mid(at, 4);
    // Sizes above INT_MAX turn negative in the cast and are rejected on the next line, as is any
    // chunk that runs past the end of the file.
    const int size = int(U32(b, at + 4));
    if (size < 0 || at + 8 + size > b.size()) return w;
    // A fmt chunk needs at least 16 bytes for the six fields read here. A later fmt or data chunk
    // overwrites an earlier one.
    if (id == "fmt " && size >= 16) {
      w.format = U16(b, at + 8);
      w.channels = U16(b, at + 10);
      w.rate = int(U32(b, at + 12));
      w.byteRate = int(U32(b, at + 16));
      w.blockAlign = U16(b, at + 20);
      w.bits = U16(b, at + 22);
      haveFormat = true;
    } else if (id == "data") {
      w.data = b.mid(at + 8, size);
      haveData = true;
    }
    // Odd-sized chunks carry a pad byte. A 5-byte chunk advances at by 8 + 5 + 1 = 14.
    at += 8 + size + (size % 2);
  }
  // Only a file with both a usable fmt chunk and a data chunk counts as parsed.
  w.ok = haveFormat && haveData;
  return w;
}

// Sample i as a fraction of full scale, -1..1.
double Sample(const Wave& w, int i) {
  // 8-bit samples are unsigned, with 128 as silence: 0 maps to -1.0 and 255 to about 0.992.
  // Otherwise i indexes signed 16-bit values from the start of data, where -32768 maps to exactly
  // -1.0.
  if (w.bits == 8) return (quint8(w.data[i]) - 128) / 128.0;
  return qint16(U16(w.data, 2 * i)) / 32768.0;
}

// GoogleTest parameter names may hold only letters, digits and underscores. Any other character
// becomes '_', so "bust.wav" becomes "bust_wav".
std::string Name(const char* s) {
  std::string n;
  for (const char* p = s; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
}

class EmbeddedFileTest : public testing::TestWithParam<Assets::EmbeddedFile> {};

TEST_P(EmbeddedFileTest, MatchesItsDeclaredFormat) {
  const Assets::EmbeddedFile& f = GetParam();
  const QString address = QString(":/CUSTOM/%1").arg(f.id);
  const QByteArray bytes = ReadResource(address);
  ASSERT_FALSE(bytes.isEmpty()) << address.toStdString() << " is not embedded";

  // Jpeg is the only kind decoded as a picture. Every other kind falls through to the wave checks
  // below.
  if (f.kind == Assets::Kind::Jpeg) {
    ASSERT_TRUE(bytes.startsWith("\xFF\xD8\xFF"));
    const QImage img = QImage::fromData(bytes, "JPG");
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(f.width, f.height));
    return;
  }

  const Wave w = ParseWave(bytes);
  ASSERT_TRUE(w.ok) << f.fileName << " is not a well-formed wave file";
  EXPECT_EQ(w.format, 1) << "PCM";
  EXPECT_EQ(w.channels, f.channels);
  EXPECT_EQ(w.rate, f.rate);
  EXPECT_EQ(w.bits, f.bits);
  // The expected block size comes from the catalogue row. For example, mono 16-bit gives 2, and at
  // 22050 Hz the byte rate is 22050 * 2 = 44100.
  EXPECT_EQ(w.blockAlign, f.channels * f.bits / 8);
  EXPECT_EQ(w.byteRate, f.rate * w.blockAlign);
  // This guards the modulo and division below against a zero block size from the header.
  ASSERT_GT(w.blockAlign, 0);
  ASSERT_EQ(w.data.size() % w.blockAlign, 0);
  const int samples = w.data.size() / w.blockAlign;
  // samples counts frames, and the catalogue's SampleCount(rate, durationMs) must agree exactly.
  EXPECT_EQ(samples, Assets::SampleCount(f.rate, f.durationMs));

  // Audible, never clipped, and starting and ending at rest (no click).
  double peak = 0;
  // The loop makes one pass over every frame to find the loudest absolute value, checked against
  // 0.25 and 0.99 of full scale.
  for (int i = 0; i < samples; ++i) peak = std::max(peak, std::abs(Sample(w, i)));
  EXPECT_GT(peak, 0.25);
  EXPECT_LT(peak, 0.99);
  EXPECT_LT(std::abs(Sample(w, 0)), 0.01);
  EXPECT_LT(std::abs(Sample(w, samples - 1)), 0.01);
}

// Each catalogue file becomes its own test, named from its file name.
INSTANTIATE_TEST_SUITE_P(Catalogue, EmbeddedFileTest, testing::ValuesIn(Assets::kFiles),
                         [](const auto& info) { return Name(info.param.fileName); });

struct BitmapCase {
  Assets::Bitmap bitmap;
  std::string name;
};
void PrintTo(const BitmapCase& c, std::ostream* os) { *os << c.name; }

// Each die set contributes six faces, with ids base+1 to base+6, its own size and kDieBits depth.
// The divider, marker and about-die bitmaps are added after them.
std::vector<BitmapCase> AllBitmaps() {
  std::vector<BitmapCase> all;
  for (const Assets::DieSet& set : Assets::kDieSets)
    for (int v = 1; v <= 6; ++v)
      all.push_back({{set.base + v, set.width, set.height, Assets::kDieBits},
                     Name(set.name) + "_" + std::to_string(v)});
  all.push_back({Assets::kDivider, "divider"});
  all.push_back({Assets::kMarker, "marker"});
  all.push_back({Assets::kAboutDie, "about_die"});
  return all;
}

class BitmapTest : public testing::TestWithParam<BitmapCase> {};

// The offsets follow the standard BMP layout: a 14-byte file header and a 40-byte info header, 54
// bytes together. Width is at 18, height at 22, bit depth at 28, compression at 30 and colours
// used at 46.
TEST_P(BitmapTest, IsAPaletteBitmapOfItsSize) {
  const Assets::Bitmap& b = GetParam().bitmap;
  const QByteArray bytes = ReadResource(QString(":/BITMAP/%1").arg(b.id));
  ASSERT_GE(bytes.size(), 54) << "bitmap " << b.id << " is not embedded";
  ASSERT_TRUE(bytes.startsWith("BM"));
  EXPECT_EQ(int(U32(bytes, 18)), b.width);
  EXPECT_EQ(int(U32(bytes, 22)), b.height);
  EXPECT_EQ(int(U16(bytes, 28)), b.bits);
  EXPECT_EQ(U32(bytes, 30), 0u) << "uncompressed";
  const int colours = int(U32(bytes, 46));
  // A colour count of 0 means the full palette for the bit depth, so it always passes.
  EXPECT_TRUE(colours == 0 || colours <= (1 << b.bits));

  const QImage img = QImage::fromData(bytes, "BMP");
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.size(), QSize(b.width, b.height));
  EXPECT_LE(img.colorCount(), 1 << b.bits);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BitmapTest, testing::ValuesIn(AllBitmaps()),
                         [](const auto& info) { return info.param.name; });

// Converting to RGB32 gives pixel and raw-byte comparisons one layout whatever the stored format.
QImage Load(const QString& address) {
  return QImage(address).convertToFormat(QImage::Format_RGB32);
}

// The build embeds what the catalogue names, each from the committed file the catalogue says.
QByteArray ReadSource(const std::string& relative) {
  // FARKLE_ASSETS_DIR is joined with a slash and read through QFile, so a missing source file
  // yields empty.
  return ReadResource(QString(FARKLE_ASSETS_DIR "/") + QString::fromStdString(relative));
}

// The comparison is byte for byte, between each resource and the source file named by SourceOf or
// the bitmap's file field.
TEST(CatalogueTest, EachEmbeddedFileIsTheCommittedFileItsRowNames) {
  for (const Assets::EmbeddedFile& f : Assets::kFiles) {
    const QByteArray source = ReadSource(Assets::SourceOf(f));
    ASSERT_FALSE(source.isEmpty()) << Assets::SourceOf(f);
    EXPECT_EQ(ReadResource(QString(":/CUSTOM/%1").arg(f.id)), source) << f.fileName;
  }
  for (const Assets::DieSet& set : Assets::kDieSets) {
    for (int v = 1; v <= 6; ++v) {
      const QByteArray source = ReadSource(Assets::SourceOf(set, v));
      ASSERT_FALSE(source.isEmpty()) << Assets::SourceOf(set, v);
      EXPECT_EQ(ReadResource(QString(":/BITMAP/%1").arg(set.base + v)), source)
          << Assets::SourceOf(set, v);
    }
  }
  for (const Assets::Bitmap& b : {Assets::kDivider, Assets::kMarker, Assets::kAboutDie}) {
    const QByteArray source = ReadSource(b.file);
    ASSERT_FALSE(source.isEmpty()) << b.file;
    EXPECT_EQ(ReadResource(QString(":/BITMAP/%1").arg(b.id)), source) << b.file;
  }
}

// Each folder listing is turned into ids with toInt, so a name that is not a number counts as 0.
// The fixed totals of 14 files and 51 bitmaps pin down the catalogue's size.
TEST(CatalogueTest, NothingIsEmbeddedThatTheCatalogueDoesNotName) {
  std::set<int> files, bitmaps;
  for (const Assets::EmbeddedFile& f : Assets::kFiles) files.insert(f.id);
  for (int id = Assets::kFirstFace; id <= Assets::kLastFace; ++id) bitmaps.insert(id);
  for (const Assets::Bitmap& b : {Assets::kDivider, Assets::kMarker, Assets::kAboutDie})
    bitmaps.insert(b.id);
  const auto ids = [](const char* folder) {
    std::set<int> found;
    for (const QString& name : QDir(folder).entryList()) found.insert(name.toInt());
    return found;
  };
  EXPECT_EQ(ids(":/CUSTOM"), files);
  EXPECT_EQ(ids(":/BITMAP"), bitmaps);
  EXPECT_EQ(files.size(), 14u);
  EXPECT_EQ(bitmaps.size(), 51u);
}

// A false second from insert marks a file already claimed by another sound. The loop over kFiles
// then requires every Wave file to be claimed once and no picture at all.
TEST(CatalogueTest, EachSoundIsAWaveOfItsOwnAndEveryWaveIsASound) {
  const Sound sounds[] = {Sound::OneDieRolls, Sound::DiceRoll,        Sound::SetAside,
                          Sound::Banked,      Sound::PassAfterFarkle, Sound::Farkle,
                          Sound::Undo,        Sound::GameOver,        Sound::GoneOut};
  std::set<int> files;
  for (Sound sound : sounds) {
    const Assets::EmbeddedFile& file = Assets::FileOf(sound);
    EXPECT_EQ(file.kind, Assets::Kind::Wave) << file.fileName;
    EXPECT_TRUE(files.insert(file.id).second) << file.fileName << " is two sounds";
  }
  for (const Assets::EmbeddedFile& f : Assets::kFiles)
    EXPECT_EQ(files.count(f.id), f.kind == Assets::Kind::Wave ? 1u : 0u) << f.fileName;
  EXPECT_STREQ(Assets::FileOf(Sound::Farkle).fileName, "bust.wav");
}

TEST(CatalogueTest, EveryBuiltInSceneIsAPictureFileOfTheCatalogue) {
  for (const Assets::Scene& scene : Assets::kScenes) {
    const Assets::EmbeddedFile& file = Assets::FileWithId(scene.fileId);
    EXPECT_EQ(file.id, scene.fileId) << scene.title;
    EXPECT_EQ(file.kind, Assets::Kind::Jpeg) << scene.title;
  }
  EXPECT_STREQ(Assets::kScenes[Assets::kDefaultScene].title, "Water");
}

TEST(BitmapAssetsTest, TheMarkerIsBrightGreenThroughout) {
  const QImage marker = Load(QString(":/BITMAP/%1").arg(Assets::kMarker.id));
  ASSERT_FALSE(marker.isNull());
  for (int y = 0; y < marker.height(); ++y)
    for (int x = 0; x < marker.width(); ++x)
      EXPECT_EQ(marker.pixel(x, y), qRgb(0, 255, 0)) << x << "," << y;
}

TEST(BitmapAssetsTest, EverySetShowsSixDifferentFaces) {
  for (const Assets::DieSet& set : Assets::kDieSets) {
    // Faces are compared as raw RGB32 bytes, so two identical faces collapse into one set entry
    // and the count drops below 6.
    std::set<QByteArray> faces;
    for (int v = 1; v <= 6; ++v) {
      const QImage face = Load(QString(":/BITMAP/%1").arg(set.base + v));
      faces.insert(
          QByteArray(reinterpret_cast<const char*>(face.constBits()), int(face.sizeInBytes())));
    }
    EXPECT_EQ(faces.size(), 6u) << set.name;
  }
}

// The four corners must be exactly navy. Each plaque point needs lightness above 160 and
// saturation below 40, on Qt's 0 to 255 scales.
TEST(PictureAssetsTest, TheTrophyStandsOnNavyWithALightPlaque) {
  const QImage trophy = Load(":/images/trophy.png");
  ASSERT_EQ(trophy.size(), QSize(283, 393));
  // The window around it is navy, so its edges must be too.
  for (QPoint p : {QPoint(0, 0), QPoint(282, 0), QPoint(0, 392), QPoint(282, 392)})
    EXPECT_EQ(trophy.pixel(p), qRgb(0, 0, 128));
  // The winner's name is written on the plaque: light grey where the labels stand.
  for (QPoint p : {QPoint(144, 325), QPoint(144, 345), QPoint(100, 336), QPoint(190, 336)}) {
    const QColor c = trophy.pixelColor(p);
    EXPECT_GT(c.lightness(), 160) << p.x() << "," << p.y();
    EXPECT_LT(c.hslSaturation(), 40) << p.x() << "," << p.y();
  }
}

TEST(PictureAssetsTest, TheIconComesInEverySize) {
  for (int n : {16, 24, 32, 48, 64, 128, 256}) {
    const QImage icon(QString(":/icons/farkle-%1.png").arg(n));
    EXPECT_EQ(icon.size(), QSize(n, n)) << n;
    EXPECT_TRUE(icon.hasAlphaChannel()) << n;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The application object is created before InitGoogleTest and lives for the whole run, so every
  // test loads images and resources with it present.
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
