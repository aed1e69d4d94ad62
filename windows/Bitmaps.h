// The embedded bitmaps, by id, and crisp drawing of them on high-density screens.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace Bitmaps {

// The bitmap resource with this id; a null pixmap when there is none.
QPixmap Load(int id);

// The bitmap id of a die face (1..6) of the set whose base is given: base + face when that is one
// of the 48 die faces (101..148), otherwise the face of the Blue set, so that a colour that names
// no set still shows the roll (rather than nothing, or the divider or marker as a die).
int DieFace(int base, int face);

// The program's icon in the sizes window systems draw in title bars and task switchers (16 to
// 64 pixels); each size is read only when it is first drawn.
QIcon ProgramIcon();

// The pixmap enlarged by the whole-number factor nearest the screen's density, pixel for pixel,
// so that it stays sharp where a smooth scale would blur it.
QPixmap Crisp(const QPixmap& pixmap, qreal devicePixelRatio);

}  // namespace Bitmaps
