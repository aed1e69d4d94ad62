#include "windows/Placement.h"

#include <QWidget>

#include "windows/Twips.h"

namespace Placement {

QRect OuterFrame(const QWidget* window) { return window->frameGeometry(); }

void MoveOuterTo(QWidget* window, const QPoint& outerTopLeft) {
  // A top-level window's position is that of its frame.
  window->move(outerTopLeft);
}

void TopFromTable(QWidget* window, const QWidget* table, int offsetTwips) {
  const QRect t = OuterFrame(table);
  MoveOuterTo(window, QPoint(OuterFrame(window).left(), t.top() + Twips::ToPixels(offsetTwips)));
}

void CentreOverTable(QWidget* window, const QWidget* table, int offsetTwips) {
  const QRect t = OuterFrame(table);
  const QRect w = OuterFrame(window);
  MoveOuterTo(window, QPoint(t.left() - (w.width() - t.width()) / 2,
                             t.top() + Twips::ToPixels(offsetTwips)));
}

}  // namespace Placement
