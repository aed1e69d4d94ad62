// A push button whose caption wraps onto a second line when it is too wide for one, as the
// classic buttons of the dialogs' layouts do.
#pragma once

#include <QPushButton>

class WrappingButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent*) override;
};
