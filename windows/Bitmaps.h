// The embedded bitmaps, by id, and crisp drawing of them on high-density screens.
#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

namespace Bitmaps {

// The bitmap resource with this id; a null pixmap when there is none.
QPixmap Load(int id);

// The bitmap id of a die face (1..6) of the set whose base is given: base + face when that is one
// of the die faces of the catalogue, otherwise the face of the factory set (Blue), so that a colour
// that names no set still shows the roll (rather than nothing, or the divider or marker as a die).
int DieFace(int base, int face);

// The program's icon in the sizes window systems draw in title bars and task switchers (16 to
// 64 pixels); each size is read only when it is first drawn.
QIcon ProgramIcon();

// The whole factor a bitmap is enlarged by on a screen of this density (device pixels to a
// logical pixel): the largest not above it, at least 1. A bitmap enlarged by a fraction would
// show some of its pixels wider than others, or blurred.
int WholeFactor(qreal devicePixelRatio);

// The pixmap enlarged by WholeFactor, pixel for pixel, and marked with the screen's density: drawn
// at a point, each of its pixels covers exactly factor x factor device pixels. On a screen of 1.5
// it is drawn at its own size in device pixels, smaller than its logical size.
QPixmap Crisp(const QPixmap& pixmap, qreal devicePixelRatio);

// Draws a bitmap crisply at the top-left corner of what the painter paints, moved onto the first
// whole device pixel there (a logical pixel may start in the middle of one).
void DrawCrisp(QPainter& painter, const QPixmap& pixmap, qreal devicePixelRatio);

}  // namespace Bitmaps
