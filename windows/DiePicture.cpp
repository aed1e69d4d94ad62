#include "windows/DiePicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "windows/Bitmaps.h"
#include "windows/Look.h"

DiePicture::DiePicture(int index, QWidget* parent) : QWidget(parent), index_(index) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void DiePicture::SetBitmap(int id) {
  bitmap_ = id;
  pixmap_ = id ? Bitmaps::Load(id) : QPixmap();
  // Painted with the next pause or yield, whichever comes first: a die that slides along the held
  // tray or is thrown several times between two pauses is painted once, where it comes to rest.
  update();
}

void DiePicture::SetFace(int face, int bitmapId) {
  face_ = face;
  SetBitmap(face ? bitmapId : 0);
}

void DiePicture::SetBackColor(const QColor& color) {
  back_ = color;
  update();
}

void DiePicture::SetHinted(bool hinted) {
  if (hinted_ == hinted) return;
  hinted_ = hinted;
  update();
}

void DiePicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (back_.isValid()) p.fillRect(rect(), back_);
  Bitmaps::DrawCrisp(p, pixmap_, devicePixelRatioF());
  if (hinted_) {
    // A pale yellow frame along the picture's edge, unlike the scoring markers above the tray.
    const int width = 2;
    p.setPen(QPen(Look::kPaleYellow, width));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(width / 2, width / 2, -width / 2 - 1, -width / 2 - 1));
  }
  if (hasFocus()) {
    // The keyboard's place: a dotted line under the face, in the tray's margin below it, so that
    // the face itself is drawn as ever; white on black, seen on every tray colour.
    const int y = height() - 4;
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(2, y, width() - 7, y);
    p.setPen(QPen(Qt::white, 2, Qt::DotLine));
    p.drawLine(2, y, width() - 7, y);
  }
}

void DiePicture::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!event->isAutoRepeat()) emit Clicked(index_);
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      emit Arrow(index_, event->key());
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void DiePicture::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void DiePicture::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

// A click is a press and a release of the left button over the picture.
void DiePicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit Clicked(index_);
}
