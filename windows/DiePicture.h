// A picture box that shows one bitmap unscaled at its top-left corner, or nothing.
#pragma once

#include <QPixmap>
#include <QWidget>

class DiePicture : public QWidget {
  Q_OBJECT
 public:
  explicit DiePicture(int index, QWidget* parent = nullptr);

  int Index() const { return index_; }
  // Shows bitmap id (0 = nothing); on the screen by the next pause or yield.
  void SetBitmap(int id);
  int Bitmap() const { return bitmap_; }
  // The face this picture shows, 0 for none; kept even where the colour set has no bitmap.
  void SetFace(int face, int bitmapId);
  int Face() const { return face_; }
  void SetBackColor(const QColor& color);
  QColor BackColor() const { return back_; }
  // The hint's mark: a frame of its own around a die the hint would set aside.
  void SetHinted(bool hinted);
  bool Hinted() const { return hinted_; }

 signals:
  // A click of the left button, or Space or Enter while the picture has the keyboard focus.
  void Clicked(int index);
  // An arrow key (Qt::Key_Left, _Right, _Up, _Down) pressed while the picture has the focus.
  void Arrow(int index, int key);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int index_;
  int bitmap_ = 0;
  int face_ = 0;
  QColor back_;
  QPixmap pixmap_;
  bool hinted_ = false;
};
