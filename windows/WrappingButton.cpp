#include "windows/WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

// Draws the button's frame with the caption cleared, then draws the trimmed caption itself,
// word-wrapped and centred in the style's contents rectangle, in the disabled colours when the
// button is disabled.
void WrappingButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  p.drawControl(QStyle::CE_PushButton, option);
  const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  p.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text().trimmed(),
                 QPalette::ButtonText);
}
