/*
 * Writes an image as a 4- or 8-bit palette bitmap: WritePaletteBmp builds the headers, a colour
 * table of 2^bits entries and the pixel rows in one byte array, maps each pixel through Nearest,
 * then hands the bytes to WriteBytes.
 */
#include "PaletteBmp.h"

#include <QFile>
#include <QtEndian>
#include <cstdio>

#include "FileBytes.h"

namespace AssetGen {
namespace {

// Ties keep the earlier palette index, because only a strictly smaller distance replaces the best.
int Nearest(QRgb c, const QVector<QRgb>& palette) {
  int best = 0;
  long bestDist = -1;
  for (int i = 0; i < palette.size(); ++i) {
    const long dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]),
               db = qBlue(c) - qBlue(palette[i]);
    // Weighted toward green, where the eye sees the most difference.
    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (bestDist < 0 || d < bestDist) {
      best = i;
      bestDist = d;
    }
  }
  return best;
}

}  // namespace

bool WritePaletteBmp(const QString& path, const QImage& image, const QVector<QRgb>& palette,
                     int bits) {
  const int colours = 1 << bits;
  if ((bits != 4 && bits != 8) || palette.isEmpty() || palette.size() > colours) return false;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const int w = rgb.width(), h = rgb.height();
  // Each row is padded to a multiple of 4 bytes; for example, w = 5 at 4 bits gives (20 + 31) / 32
  // * 4 = 4 bytes.
  const int stride = ((w * bits + 31) / 32) * 4;
  // The 14-byte file header, the 40-byte info header, then 4 bytes per table entry; at 8 bits that
  // is 1078.
  const quint32 offset = 14 + 40 + 4 * colours;
  const quint32 size = offset + stride * h;

  QByteArray b;
  b.append("BM", 2);
  Put32(b, size);
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, 40);
  Put32(b, w);
  Put32(b, h);  // positive: rows run bottom-up
  Put16(b, 1);
  Put16(b, bits);
  Put32(b, 0);  // no compression
  Put32(b, stride * h);
  Put32(b, 2835);  // 72 dpi
  Put32(b, 2835);
  Put32(b, colours);
  Put32(b, 0);
  for (int i = 0; i < colours; ++i) {
    const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
    b.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(0));
  }
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(stride, '\0');
    for (int x = 0; x < w; ++x) {
      const int index = Nearest(rgb.pixel(x, y), palette);
      if (bits == 8) {
        row[x] = char(index);
      } else {
        // At 4 bits, even x fills the high nibble; the zeroed row lets OR set each nibble once.
        row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
      }
    }
    b.append(row);
  }

  return WriteBytes(path, b);
}

}  // namespace AssetGen
