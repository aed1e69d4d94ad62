// Where the dialogs and the score pad stand relative to the table. Every distance is measured
// between outer frames (title bar and borders included), as the window layouts measure them.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

class QWidget;

namespace Placement {

// The window's outer frame on the screen, in pixels.
QRect OuterFrame(const QWidget* window);

// Moves a top-level window so that its outer frame's top-left corner lands on the point.
void MoveOuterTo(QWidget* window, const QPoint& outerTopLeft);

// Puts the window's top edge offsetTwips below the table's top edge (negative: above); its left
// edge stays where it is.
void TopFromTable(QWidget* window, const QWidget* table, int offsetTwips);

// As TopFromTable, and centred horizontally over the table:
// left = table left - (window width - table width) / 2.
void CentreOverTable(QWidget* window, const QWidget* table, int offsetTwips);

// Where a window of outer size `wanted` stands on the screen clear of the outer frames `clear`
// (the table and the score pad), `gap` apart from them: left of them all, else right of them,
// below or above, beside them each time; where no side has room for the whole window, on the side
// with the most room, made smaller down to `smallest`; where no side has room even for that, on
// the left of the screen over them. Always on the screen.
QRect ClearOf(const QRect& screen, const QVector<QRect>& clear, QSize wanted, QSize smallest,
              int gap);

// Places the window (and sizes it, where it must be smaller) clear of the other windows that are
// shown, on the screen of the first of them. `smallestClient` is its smallest client size.
void PlaceClearOf(QWidget* window, const QVector<const QWidget*>& clear, QSize smallestClient);

}  // namespace Placement
