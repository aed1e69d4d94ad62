// The tray divider and the scoring marker.
#include <QDir>

#include "Generators.h"
#include "PaletteBmp.h"
#include "assets/Catalogue.h"

namespace AssetGen {

bool WriteBitmaps(const QString& dir) {
  QDir().mkpath(dir + "/bitmaps");

  // A bevelled light grey bar: lit on its left, shaded on its right, darker toward its ends.
  const QVector<QRgb> columns = {qRgb(120, 120, 124), qRgb(236, 236, 240), qRgb(184, 184, 190),
                                 qRgb(80, 80, 86)};
  const Assets::Bitmap d = Assets::kDivider;
  QImage divider(d.width, d.height, QImage::Format_RGB32);
  QVector<QRgb> palette;
  for (int y = 0; y < d.height; ++y) {
    const int edge = qMin(y, d.height - 1 - y);
    const double dim = edge >= 3 ? 1.0 : 0.7 + 0.1 * edge;
    for (int x = 0; x < d.width; ++x) {
      const QRgb c = columns[x];
      const QRgb shaded = qRgb(int(qRed(c) * dim), int(qGreen(c) * dim), int(qBlue(c) * dim));
      if (!palette.contains(shaded)) palette << shaded;
      divider.setPixel(x, y, shaded);
    }
  }
  bool ok = WritePaletteBmp(dir + "/" + d.file, divider, palette, d.bits);

  const Assets::Bitmap m = Assets::kMarker;
  QImage marker(m.width, m.height, QImage::Format_RGB32);
  marker.fill(qRgb(0, 255, 0));
  ok &= WritePaletteBmp(dir + "/" + m.file, marker, {qRgb(0, 255, 0)}, m.bits);
  return ok;
}

}  // namespace AssetGen
