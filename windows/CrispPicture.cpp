/*
 * Paints a label's picture. At a fractional density, a picture that must keep its layout size is
 * drawn smoothed to its logical size, and otherwise it is drawn crisply through Bitmaps.
 */
#include "windows/CrispPicture.h"

#include <QPainter>

#include "windows/Bitmaps.h"

void CrispPicture::paintEvent(QPaintEvent*) {
  const QPixmap picture = pixmap();
  if (picture.isNull()) return;
  QPainter p(this);
  const qreal ratio = devicePixelRatioF();
  if (keepsLayoutSize_ && ratio != Bitmaps::WholeFactor(ratio)) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize()), picture);
    return;
  }
  Bitmaps::DrawCrisp(p, picture, ratio);
}
