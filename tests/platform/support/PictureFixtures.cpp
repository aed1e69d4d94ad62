/*
 * Makes test pictures in memory. Plain and noisy images are encoded through Qt's image writers,
 * and the resulting PNG and JPEG bytes are patched so their headers claim another size, or so a
 * progressive JPEG repeats one of its scans. The helpers in the unnamed namespace walk the raw
 * bytes: Crc32 re-signs a patched PNG chunk, and ScanEnds finds where each JPEG scan stops.
 */
#include "PictureFixtures.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QtEndian>
#include <vector>

namespace {

quint32 Crc32(const QByteArray& bytes) {
  // Bitwise form of the reflected CRC-32 that PNG chunks carry: 0u - (crc & 1) is all ones only
  // when the low bit is set, so the polynomial is XORed in only then.
  quint32 crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= quint8(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

quint8 At(const QByteArray& bytes, int i) { return quint8(bytes[i]); }

// Where each pass of a JPEG (its tables and its coded data) ends, in order.
std::vector<int> ScanEnds(const QByteArray& jpeg) {
  std::vector<int> ends;
  // Starts past the two-byte start-of-image marker; each segment is FF, a marker byte, then a
  // big-endian length that counts itself but not the marker.
  int at = 2;
  while (at + 4 <= jpeg.size() && At(jpeg, at) == 0xFF) {
    const quint8 marker = At(jpeg, at + 1);
    // End-of-image: no more segments.
    if (marker == 0xD9) break;
    // Skips the whole segment, e.g. a length of 67 moves at forward by 69.
    at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    // Only a start-of-scan segment is followed by entropy-coded data, and its end is what gets
    // recorded.
    if (marker != 0xDA) continue;
    // Coded data runs to the next marker that is neither a stuffed 0xFF nor a restart.
    while (at + 1 < jpeg.size() && !(At(jpeg, at) == 0xFF && At(jpeg, at + 1) != 0 &&
                                     (At(jpeg, at + 1) < 0xD0 || At(jpeg, at + 1) > 0xD7)))
      ++at;
    // at now points at the FF of the marker after the scan, which is also where the next segment
    // begins.
    ends.push_back(at);
  }
  return ends;
}

}  // namespace

QImage Filled(int width, int height, const QColor& color) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

QImage Speckled(int side) {
  QImage image(side, side, QImage::Format_RGB32);
  // A fixed seed gives the same noise every run; each pixel takes the next value of a linear
  // congruential sequence, so neighbouring pixels differ and compress poorly.
  quint32 seed = 12345;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) image.setPixel(x, y, seed = seed * 1664525u + 1013904223u);
  return image;
}

QByteArray Encode(const QImage& image, const char* format, bool progressive) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setProgressiveScanWrite(progressive);
  writer.write(image);
  return bytes;
}

QByteArray OnePixelGif() {
  static const char gif[] =
      "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01"
      "\x00\x00\x02\x02"
      "D\x01\x00;";
  // sizeof counts the array's closing NUL, which is not part of the file.
  return QByteArray(gif, sizeof gif - 1);
}

QByteArray PngClaiming(int width, int height) {
  // A real 2x2 PNG is encoded first, so every chunk but IHDR stays valid.
  QByteArray png = Encode(Filled(2, 2, Qt::red), "png");
  // indexOf finds the chunk type; width and height follow it at +4 and +8, and the chunk's CRC
  // sits after its 13 data bytes, at +17.
  const int ihdr = png.indexOf("IHDR");
  qToBigEndian<quint32>(quint32(width), png.data() + ihdr + 4);
  qToBigEndian<quint32>(quint32(height), png.data() + ihdr + 8);
  // The CRC covers the type and the 13 data bytes, so it is recomputed after the sizes change to
  // keep the chunk consistent.
  qToBigEndian<quint32>(Crc32(png.mid(ihdr, 4 + 13)), png.data() + ihdr + 17);
  return png;
}

QByteArray JpegClaiming(int width, int height) {
  QByteArray jpeg = Encode(Filled(16, 16, Qt::blue), "jpeg");
  // Walks segments from just after start-of-image to the first baseline, extended or progressive
  // start-of-frame; in that segment height is at +5 and width at +7.
  for (int at = 2; at + 9 < jpeg.size();) {
    const quint8 marker = At(jpeg, at + 1);
    if (marker >= 0xC0 && marker <= 0xC2) {
      qToBigEndian<quint16>(quint16(height), jpeg.data() + at + 5);
      qToBigEndian<quint16>(quint16(width), jpeg.data() + at + 7);
      break;
    }
    at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
  }
  return jpeg;
}

QByteArray JpegWithExtraPasses(int side, int extra) {
  QImage grey(side, side, QImage::Format_Grayscale8);
  grey.fill(128);
  const QByteArray jpeg = Encode(grey, "jpeg", /*progressive=*/true);
  const std::vector<int> ends = ScanEnds(jpeg);
  // With fewer than three scan ends there is nothing to repeat from, and an empty array comes
  // back.
  if (ends.size() < 3) return {};
  // The pass runs from the end of the first scan to the end of the second, so it holds the second
  // scan with any tables that precede it.
  const QByteArray pass = jpeg.mid(ends[0], ends[1] - ends[0]);
  // The repeats go after the last scan and before a fresh end-of-image marker; extra=100 adds 100
  // scans over the whole picture.
  return jpeg.left(ends.back()) + pass.repeated(extra) + QByteArray("\xFF\xD9", 2);
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
