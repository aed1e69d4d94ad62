// Where the dialogs and the score pad stand relative to the table. Every distance is measured
// between outer frames (title bar and borders included), as the window layouts measure them.
#pragma once

#include <QPoint>
#include <QRect>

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

}  // namespace Placement
