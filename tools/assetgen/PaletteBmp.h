// Palette bitmaps (4 or 8 bits a pixel), which Qt reads but does not write.
#pragma once

#include <QImage>
#include <QString>
#include <QVector>

namespace AssetGen {

// Writes `image` as an uncompressed bitmap of `bits` (4 or 8) bits a pixel with `palette`
// (at most 2^bits colours; the table is padded to 2^bits entries). Each pixel takes the
// nearest palette colour.
bool WritePaletteBmp(const QString& path, const QImage& image, const QVector<QRgb>& palette,
                     int bits);

}  // namespace AssetGen
