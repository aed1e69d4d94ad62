#include "windows/Accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace Accessibility {

namespace {

// Kept on the widget itself, so that its accessible interface can be made at any time.
const char* const kLiveRole = "farkleLiveRole";
const char* const kLiveText = "farkleLiveText";
const char* const kPressRole = "farklePressRole";

Listener listener = nullptr;

void Heard(QAccessibleEvent* event) {
  if (listener) listener(event);
}

// Tells assistive technology (and the listener) of a change.
void Tell(QAccessibleEvent* event) {
  Heard(event);
  QAccessible::updateAccessibility(event);
}

QAccessible::Role RoleOf(const QWidget* w, const char* property) {
  return static_cast<QAccessible::Role>(w->property(property).toInt());
}

// The interfaces of this file, so that one made before the widget was marked is recognised.
class OwnInterface {
 public:
  virtual ~OwnInterface() = default;
};

class LiveRegion : public QAccessibleWidget, public QAccessibleTextInterface, public OwnInterface {
 public:
  explicit LiveRegion(QWidget* w) : QAccessibleWidget(w, RoleOf(w, kLiveRole)) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Text();
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty() &&
        !widget()->accessibleName().isEmpty())
      return Text();
    return QAccessibleWidget::text(t);
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // The text, read only: no caret and no selection.
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override {
    return Text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return int(Text().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

 private:
  QString Text() const { return LiveText(widget()); }
};

class Pressable : public QAccessibleWidget, public OwnInterface {
 public:
  explicit Pressable(QWidget* w) : QAccessibleWidget(w, RoleOf(w, kPressRole)) {}

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled()) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& action) override {
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    // A click as the mouse makes it, in the middle of the picture.
    QWidget* w = widget();
    const QPointF centre = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  if (!w) return nullptr;
  if (w->property(kLiveRole).isValid()) return new LiveRegion(w);
  if (w->property(kPressRole).isValid()) return new Pressable(w);
  return nullptr;
}

// Qt keeps one interface per widget once asked for it, and may have been asked while the widget
// was being built (whenever assistive technology listens): such an interface is replaced.
void UseOwnInterface(QWidget* w) {
  static const bool installed = (QAccessible::installFactory(Factory), true);
  (void)installed;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
  if (iface && !dynamic_cast<OwnInterface*>(iface))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

}  // namespace

void Describe(QWidget* w, const QString& name, const QString& description) {
  w->setAccessibleName(name);
  w->setAccessibleDescription(description);
}

// Qt tells assistive technology of a new name or description itself.
void Rename(QWidget* w, const QString& name) {
  if (w->accessibleName() == name) return;
  w->setAccessibleName(name);
  QAccessibleEvent changed(w, QAccessible::NameChanged);
  Heard(&changed);
}

void Redescribe(QWidget* w, const QString& description) {
  if (w->accessibleDescription() == description) return;
  w->setAccessibleDescription(description);
  QAccessibleEvent changed(w, QAccessible::DescriptionChanged);
  Heard(&changed);
}

void SetListener(Listener l) { listener = l; }

void MakeLive(QWidget* w, QAccessible::Role role) {
  w->setProperty(kLiveRole, int(role));
  UseOwnInterface(w);
}

void Announce(QWidget* w, const QString& text, bool evenIfUnchanged) {
  const QString before = LiveText(w);
  if (text == before && !evenIfUnchanged) return;
  w->setProperty(kLiveText, text);
  // The name or the description carries the text: a listener that caches it reads it afresh.
  QAccessibleEvent changed(w, w->accessibleName().isEmpty() ? QAccessible::NameChanged
                                                            : QAccessible::DescriptionChanged);
  Tell(&changed);
  QAccessibleTextUpdateEvent update(w, 0, before, text);
  Tell(&update);
}

QString LiveText(const QWidget* w) { return w->property(kLiveText).toString(); }

void MakePressable(QWidget* w, QAccessible::Role role) {
  w->setProperty(kPressRole, int(role));
  UseOwnInterface(w);
}

}  // namespace Accessibility
