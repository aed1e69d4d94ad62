/*
 * Loads the embedded bitmaps by id and keeps each one, picks a die face's id with a fallback set,
 * and builds the program icon. Crisp enlarges a pixmap by a whole factor only, so every source
 * pixel stays square. DrawCrisp places that pixmap on a whole device pixel.
 */
#include "windows/Bitmaps.h"

#include <QHash>
#include <QPainter>
#include <QString>
#include <QtMath>
#include <cmath>

#include "assets/Catalogue.h"

namespace Bitmaps {

QPixmap Load(int id) {
  static QHash<int, QPixmap> cache;
  auto it = cache.find(id);
  // A missing id is cached too, as its null pixmap, so it is not looked up again.
  if (it == cache.end()) it = cache.insert(id, QPixmap(QStringLiteral(":/BITMAP/%1").arg(id)));
  return *it;
}

int DieFace(int base, int face) {
  const long id = long(base) + face;
  return id >= Assets::kFirstFace && id <= Assets::kLastFace
             ? int(id)
             : Assets::kDieSets[Assets::kFactoryDieSet].base + face;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64})
    icon.addFile(QStringLiteral(":/icons/farkle-%1.png").arg(size), QSize(size, size));
  return icon;
}

int WholeFactor(qreal devicePixelRatio) {
  // A ratio such as 1.9999999 from arithmetic on 2 still counts as 2.
  return qMax(1, int(std::floor(devicePixelRatio + 1e-6)));
}

QPixmap Crisp(const QPixmap& pixmap, qreal devicePixelRatio) {
  if (pixmap.isNull()) return pixmap;
  const int factor = WholeFactor(devicePixelRatio);
  QPixmap big = factor == 1 ? pixmap
                            : pixmap.scaled(pixmap.size() * factor, Qt::IgnoreAspectRatio,
                                            Qt::FastTransformation);
  big.setDevicePixelRatio(qMax<qreal>(1, devicePixelRatio));
  return big;
}

void DrawCrisp(QPainter& painter, const QPixmap& pixmap, qreal devicePixelRatio) {
  if (pixmap.isNull()) return;
  const qreal ratio = qMax<qreal>(1, devicePixelRatio);
  const QPointF device = painter.deviceTransform().map(QPointF(0, 0));
  // The 1e-6 keeps 3.0000001 at 3. At ratio 1.5, a device x of 10.5 becomes 11, so the shift is
  // 0.5/1.5 = 1/3 logical pixel.
  const QPointF whole(std::ceil(device.x() - 1e-6), std::ceil(device.y() - 1e-6));
  painter.drawPixmap((whole - device) / ratio, Crisp(pixmap, ratio));
}

}  // namespace Bitmaps
