// A label that shows its pixmap at its top-left corner, enlarged by whole factors only
// (Bitmaps::Crisp), so that a bitmap stays sharp on a screen of any scale: the scoring markers, the
// tray divider, the trophy.
#pragma once

#include <QLabel>

class CrispPicture : public QLabel {
  Q_OBJECT
 public:
  explicit CrispPicture(QWidget* parent = nullptr) : QLabel(parent) {}

  // A picture that other controls stand on (the trophy, whose plaque carries the winner's name)
  // keeps its logical size on a screen of a fractional scale, drawn smoothly there; drawn at the
  // whole factor below the scale it would shrink away from them.
  void SetKeepsLayoutSize(bool keeps) { keepsLayoutSize_ = keeps; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool keepsLayoutSize_ = false;
};
