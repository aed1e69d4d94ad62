#include "windows/GrowToFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>

#include "windows/WrappingButton.h"

namespace {

// QT_LOGGING_RULES="farkle.grow.debug=true" lists each control a translation widened.
Q_LOGGING_CATEGORY(lcGrow, "farkle.grow", QtWarningMsg)

// The width the control's text needs in its font; 0 for a control that wraps or has no text.
int NeededWidth(QWidget* w) {
  const QFontMetrics fm(w->font());
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText)
      return 0;
    QString shown = label->text();
    if (label->buddy()) shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return fm.horizontalAdvance(shown);
  }
  if (auto* box = qobject_cast<QGroupBox*>(w)) {
    return box->title().isEmpty() ? 0
                                  : fm.horizontalAdvance(box->title()) + 2 * fm.averageCharWidth();
  }
  if (qobject_cast<WrappingButton*>(w)) {
    // Its longest word on a line of its own.
    const int side = fm.averageCharWidth();
    const QString text = static_cast<QAbstractButton*>(w)->text().trimmed();
    const QRect wrapped = fm.boundingRect(QRect(0, 0, std::max(1, w->width() - 2 * side), 10000),
                                          Qt::TextWordWrap, text);
    return text.isEmpty() ? 0 : wrapped.width() + 2 * side;
  }
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    return button->text().isEmpty()
               ? 0
               : fm.horizontalAdvance(button->text()) + 2 * fm.averageCharWidth();
  }
  if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
    return static_cast<QAbstractButton*>(w)->text().isEmpty() ? 0 : w->sizeHint().width();
  }
  return 0;
}

}  // namespace

void GrowToFit(QWidget* top) {
  // Frames first, so that what they hold may use the room they gained.
  QList<QWidget*> controls = top->findChildren<QWidget*>();
  std::stable_partition(controls.begin(), controls.end(),
                        [](QWidget* w) { return qobject_cast<QGroupBox*>(w) != nullptr; });
  for (QWidget* w : controls) {
    w->ensurePolished();  // in the font the style gives it
    const int needed = NeededWidth(w);
    if (!w->parentWidget()) continue;
    // A control a layout places asks for the width; the layout gives it.
    if (w->parentWidget()->layout()) {
      if (needed > 0) w->setMinimumWidth(needed);
      continue;
    }
    if (needed <= w->width()) continue;
    const int room = w->parentWidget()->width();
    const int width = std::min(needed, room);
    qCDebug(lcGrow) << top->metaObject()->className() << w->objectName()
                    << w->metaObject()->className() << "from" << w->width() << "to" << width << "of"
                    << needed;
    const int left = std::clamp(w->x(), 0, room - width);
    w->setGeometry(left, w->y(), width, w->height());
  }
}
