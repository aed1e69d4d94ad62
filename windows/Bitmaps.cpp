#include "windows/Bitmaps.h"

#include <QHash>
#include <QString>
#include <QtMath>

namespace Bitmaps {

QPixmap Load(int id) {
  static QHash<int, QPixmap> cache;
  auto it = cache.find(id);
  if (it == cache.end()) it = cache.insert(id, QPixmap(QStringLiteral(":/BITMAP/%1").arg(id)));
  return *it;
}

int DieFace(int base, int face) {
  constexpr int kFirstDie = 101, kLastDie = 148, kBlueBase = 100;
  const long id = long(base) + face;
  return id >= kFirstDie && id <= kLastDie ? int(id) : kBlueBase + face;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64})
    icon.addFile(QStringLiteral(":/icons/farkle-%1.png").arg(size), QSize(size, size));
  return icon;
}

QPixmap Crisp(const QPixmap& pixmap, qreal devicePixelRatio) {
  const int factor = qMax(1, qRound(devicePixelRatio));
  if (pixmap.isNull() || factor == 1) return pixmap;
  QPixmap big =
      pixmap.scaled(pixmap.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  big.setDevicePixelRatio(factor);
  return big;
}

}  // namespace Bitmaps
