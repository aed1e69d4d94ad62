/*
 * Measures whether a control's text fits the control's current size in the control's own font, and
 * walks a window's children to check each one. Overflows estimates a needed width and height by
 * control kind (label, group box, wrapping button, other button) and returns a message with the
 * text, both sizes and the resolved font family. ExpectAllFit collects the text of each label,
 * button or group box and records a failed expectation for each nonempty message.
 */
#include "Fit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include "windows/WrappingButton.h"

QString Overflows(QWidget* w, const QString& text) {
  // Empty text always fits, so controls without a caption return "" at once.
  if (text.isEmpty()) return {};
  const QFontMetrics fm(w->font());
  int needed = 0;
  int height = fm.height();
  if (auto* label = qobject_cast<QLabel*>(w)) {
    // A label with a buddy shows its mnemonic's letter underlined, without the "&".
    QString shown = text;
    // Removes each "&" not followed by another, so "&Name" measures as "Name" and "&&" leaves one
    // "&".
    if (label->buddy()) shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    if (label->wordWrap()) {
      needed = 0;
      // A word-wrapping label is judged by height alone: needed width stays 0.
      height = label->heightForWidth(label->width());
    } else {
      needed = fm.horizontalAdvance(shown);
    }
  } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
    // A group box title gets two average character widths of margin; height 0 means only width can
    // fail.
    needed = fm.horizontalAdvance(text) + 2 * fm.averageCharWidth();
    height = 0;
    (void)box;
  } else if (qobject_cast<WrappingButton*>(w)) {
    const int side = fm.averageCharWidth();
    // The 10000 height leaves room for every wrapped line, so the bounding height is the text's
    // true height.
    const QRect wrapped = fm.boundingRect(QRect(0, 0, w->width() - 2 * side, 10000),
                                          Qt::TextWordWrap, text.trimmed());
    needed = wrapped.width() + 2 * side;
    height = wrapped.height();
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    needed = button->sizeHint().width();
    if (qobject_cast<QPushButton*>(w))
      needed = fm.horizontalAdvance(text) + 2 * fm.averageCharWidth();
    // Check boxes and radio buttons are measured against their size hint less 4.
    height = qobject_cast<QPushButton*>(w) ? fm.height() : button->sizeHint().height() - 4;
  }
  if (needed > w->width() || height > w->height())
    return QStringLiteral("\"%1\" needs %2x%3 in %4x%5 (%6)")
        .arg(text)
        .arg(needed)
        .arg(height)
        .arg(w->width())
        .arg(w->height())
        .arg(QFontInfo(w->font()).family());
  return {};
}

void ExpectAllFit(QWidget* top, bool shownOnly) {
  for (QWidget* w : top->findChildren<QWidget*>()) {
    if (shownOnly && !w->isVisible()) continue;
    QString text;
    if (auto* l = qobject_cast<QLabel*>(w))
      text = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
      text = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w))
      text = g->title();
    const QString problem = Overflows(w, text);
    EXPECT_TRUE(problem.isEmpty())
        << top->metaObject()->className() << ": " << problem.toStdString();
  }
}
