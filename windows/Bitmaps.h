// The embedded bitmaps, by id, and crisp drawing of them on high-density screens.
#pragma once

#include <QPixmap>

namespace Bitmaps {

// The bitmap resource with this id; a null pixmap when there is none.
QPixmap Load(int id);

// The pixmap enlarged by the whole-number factor nearest the screen's density, pixel for pixel,
// so that it stays sharp where a smooth scale would blur it.
QPixmap Crisp(const QPixmap& pixmap, qreal devicePixelRatio);

}  // namespace Bitmaps
