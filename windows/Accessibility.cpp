#include "windows/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QWidget>

namespace Accessibility {

namespace {

// Kept on the widget itself, so that its accessible interface can be made at any time.
const char* const kLiveRole = "farkleLiveRole";
const char* const kLiveText = "farkleLiveText";
const char* const kLiveSpoken = "farkleLiveSpoken";
const char* const kOwnName = "farkleOwnName";  // a live region named by Describe, not by its text
const char* const kHeldSince = "farkleHeldSince";  // a held region's text when the hold began
const char* const kPressRole = "farklePressRole";
const char* const kPictureName = "farklePictureName";  // a pressable picture's name of Rename
const char* const kMessage = "farkleMessage";          // a message of Say: its words
const char* const kMessages = "farkleMessages";  // the status bar that holds a window's messages
const char* const kReadable = "farkleReadable";  // a combo box or line edit of MakeReadable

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
    const bool ownName = widget()->property(kOwnName).toBool();
    if (t == QAccessible::Name && !ownName) return Text();
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty() && ownName)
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
  // One run of no attributes over the whole text: a run that ended where it began would make
  // Orca leave out the last character.
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  QString Text() const { return LiveText(widget()); }
};

// A message of Say: a notification whose name is its words. Orca speaks a notification when it is
// shown, and inside a status bar without the word "notification".
class Message : public QAccessibleWidget, public OwnInterface {
 public:
  explicit Message(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return widget()->property(kMessage).toString();
    return QAccessibleWidget::text(t);
  }
};

// A drop-down list whose value is its text, which Orca reads where Qt offers it no other way (Qt
// 6.4 gives a combo box neither a text nor a selection to read its value from).
class ReadableComboBox : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public OwnInterface {
 public:
  explicit ReadableComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {
    addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
  }
  QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Box()->currentText();
    return QAccessibleWidget::text(t);
  }
  // The list that drops down is a window of its own, and no child here.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QStringList actionNames() const override {
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction())
      Box()->showPopup();
    else
      QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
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
    return Box()->currentText().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return int(Box()->currentText().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }
};

// A line edit read as Qt reads it, but for its text attributes: one run over the whole text.
class ReadableLineEdit : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface,
                         public OwnInterface {
 public:
  explicit ReadableLineEdit(QLineEdit* field)
      : QAccessibleWidget(field, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
  }
  QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (Field()->isReadOnly())
      s.readOnly = true;
    else
      s.editable = true;
    s.selectableText = true;
    if (Field()->echoMode() != QLineEdit::Normal) s.passwordEdit = true;
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Field()->displayText();
    return QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value && !Field()->isReadOnly())
      Field()->setText(text);
    else
      QAccessibleWidget::setText(t, text);
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Field()->hasSelectedText()) return;
    *startOffset = Field()->selectionStart();
    *endOffset = *startOffset + Field()->selectionLength();
  }
  int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) Field()->deselect();
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) Field()->setSelection(startOffset, endOffset - startOffset);
  }
  int cursorPosition() const override { return Field()->cursorPosition(); }
  void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
  QString text(int startOffset, int endOffset) const override {
    const QString shown = Field()->displayText();
    if (startOffset < 0 || endOffset > shown.size() || startOffset > endOffset) return {};
    return shown.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return int(Field()->displayText().size()); }
  // Where a character stands, measured along the shown text from where the field draws it.
  QRect characterRect(int offset) const override {
    const QString shown = Field()->displayText();
    if (offset < 0 || offset >= shown.size()) return {};
    const QFontMetrics metrics(Field()->font());
    const QRect inside = Field()->contentsRect().marginsRemoved(Field()->textMargins());
    const int left = inside.left() + 2 + metrics.horizontalAdvance(shown.left(offset));
    const QRect local(left, inside.top(), metrics.horizontalAdvance(shown.at(offset)),
                      inside.height());
    return QRect(Field()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
  }
  void scrollToSubstring(int startIndex, int) override { Field()->setCursorPosition(startIndex); }
  // One run of no attributes over the whole text (Qt reports runs that end where they begin, and
  // Orca then leaves out the last character).
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

  void deleteText(int startOffset, int endOffset) override {
    replaceText(startOffset, endOffset, QString());
  }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    if (Field()->isReadOnly()) return;
    QString now = Field()->text();
    if (startOffset < 0 || endOffset > now.size() || startOffset > endOffset) return;
    Field()->setText(now.replace(startOffset, endOffset - startOffset, text));
  }
};

class Pressable : public QAccessibleWidget, public OwnInterface {
 public:
  explicit Pressable(QWidget* w) : QAccessibleWidget(w, RoleOf(w, kPressRole)) {}

  QString text(QAccessible::Text t) const override {
    const QVariant renamed = widget()->property(kPictureName);
    if (t == QAccessible::Name && renamed.isValid()) return renamed.toString();
    return QAccessibleWidget::text(t);
  }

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

// A rich text page as a read-only document whose text has each picture's alt words in place of its
// object character. Offsets of that text are mapped to the document's positions and back.
class Document : public QAccessibleWidget, public QAccessibleTextInterface, public OwnInterface {
 public:
  explicit Document(QTextEdit* page) : QAccessibleWidget(page, QAccessible::Document) {}
  QTextEdit* Page() const { return static_cast<QTextEdit*>(widget()); }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
  }
  // The scroll bars and the viewport are no part of what is read.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
  QString text(int startOffset, int endOffset) const override {
    const Mapped m = Map();
    if (startOffset < 0 || endOffset > m.text.size() || startOffset > endOffset) return {};
    return m.text.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return int(Map().text.size()); }
  int cursorPosition() const override { return Map().ToText(Page()->textCursor().position()); }
  void setCursorPosition(int position) override { setSelection(0, position, position); }
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = Page()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection()) return;
    const Mapped m = Map();
    *startOffset = m.ToText(cursor.selectionStart());
    *endOffset = m.ToText(cursor.selectionEnd());
  }
  int selectionCount() const override { return Page()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int) override {
    QTextCursor cursor = Page()->textCursor();
    cursor.clearSelection();
    Page()->setTextCursor(cursor);
  }
  void setSelection(int, int startOffset, int endOffset) override {
    const Mapped m = Map();
    QTextCursor cursor = Page()->textCursor();
    cursor.setPosition(m.ToDocument(startOffset));
    cursor.setPosition(m.ToDocument(endOffset), QTextCursor::KeepAnchor);
    Page()->setTextCursor(cursor);
  }
  // A line is a line as the page is laid out, not a paragraph.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                       int* endOffset) const override {
    if (type != QAccessible::LineBoundary)
      return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
    const Mapped m = Map();
    const int position = m.ToDocument(qBound(0, offset, int(m.text.size())));
    const QTextBlock block = Page()->document()->findBlock(position);
    *startOffset = *endOffset = offset;
    if (!block.isValid()) return {};
    int start = block.position(), end = block.position() + block.length();
    if (const QTextLayout* layout = block.layout(); layout && layout->lineCount() > 0) {
      const QTextLine line = layout->lineForTextPosition(position - block.position());
      if (line.isValid()) {
        start = block.position() + line.textStart();
        if (line.lineNumber() + 1 < layout->lineCount()) end = start + line.textLength();
      }
    }
    *startOffset = m.ToText(start);
    *endOffset = m.ToText(end);
    return m.text.mid(*startOffset, *endOffset - *startOffset);
  }
  QRect characterRect(int offset) const override {
    QTextCursor cursor(Page()->document());
    cursor.setPosition(Map().ToDocument(offset));
    const QRect at = Page()->cursorRect(cursor);
    cursor.movePosition(QTextCursor::NextCharacter);
    const QRect next = Page()->cursorRect(cursor);
    const int width = next.top() == at.top() ? qMax(1, next.left() - at.left()) : 1;
    return QRect(Page()->viewport()->mapToGlobal(at.topLeft()), QSize(width, at.height()));
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = Page()->viewport()->mapFromGlobal(point);
    return Map().ToText(Page()->cursorForPosition(local).position());
  }
  void scrollToSubstring(int startIndex, int) override {
    setCursorPosition(startIndex);
    Page()->ensureCursorVisible();
  }
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  // The text as read, and for each position of the document where it stands in that text.
  struct Mapped {
    QString text;
    std::vector<int> at;  // document position -> offset in text; one past the end included
    int ToText(int position) const {
      return at[std::size_t(qBound(0, position, int(at.size()) - 1))];
    }
    int ToDocument(int offset) const {
      for (std::size_t p = 0; p < at.size(); ++p)
        if (at[p] >= offset) return int(p);
      return int(at.size()) - 1;
    }
  };

  Mapped Map() const {
    const QTextDocument* doc = Page()->document();
    Mapped m;
    m.at.assign(std::size_t(doc->characterCount()) + 1, -1);
    bool afterPicture = false;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QString chars = fragment.text();
        const QTextCharFormat format = fragment.charFormat();
        for (qsizetype i = 0; i < chars.size(); ++i) {
          m.at[std::size_t(fragment.position() + i)] = int(m.text.size());
          if (chars[i] != QChar::ObjectReplacementCharacter || !format.isImageFormat()) {
            m.text += chars[i];
            afterPicture = false;
            continue;
          }
          const QString words = format.stringProperty(QTextFormat::ImageAltText);
          if (words.isEmpty()) continue;
          if (afterPicture) m.text += QStringLiteral(", ");
          m.text += words;
          afterPicture = true;
        }
      }
      const int separator = block.position() + block.length() - 1;
      m.at[std::size_t(separator)] = int(m.text.size());
      if (block.next().isValid()) m.text += QLatin1Char('\n');
      afterPicture = false;
    }
    // Positions no block holds (where a table begins or ends) stand where the next text does.
    int next = int(m.text.size());
    for (auto it = m.at.rbegin(); it != m.at.rend(); ++it) {
      if (*it < 0)
        *it = next;
      else
        next = *it;
    }
    return m;
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  if (!w) return nullptr;
  if (w->property(kLiveRole).isValid()) return new LiveRegion(w);
  if (w->property(kPressRole).isValid()) return new Pressable(w);
  if (w->property(kMessage).isValid()) return new Message(w);
  if (w->property(kMessages).isValid()) return new QAccessibleWidget(w, QAccessible::StatusBar);
  if (w->property(kReadable).isValid()) {
    if (auto* page = qobject_cast<QTextEdit*>(w)) return new Document(page);
    if (auto* box = qobject_cast<QComboBox*>(w)) return new ReadableComboBox(box);
    if (auto* field = qobject_cast<QLineEdit*>(w)) return new ReadableLineEdit(field);
  }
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
  w->setProperty(kPictureName, QVariant());
  w->setProperty(kOwnName, !name.isEmpty());
  w->setAccessibleName(name);
  w->setAccessibleDescription(description);
}

// Qt tells assistive technology of a new name or description itself.
void Rename(QWidget* w, const QString& name) {
  if (w->property(kPressRole).isValid()) {
    // A die is renamed at every frame of a roll. Orca reads a picture's name when it reaches it
    // and never speaks a change of it, but queues every change it is told of, and past 50 queued
    // events it drops the messages of Say: the change is told only of the picture with the focus.
    const QVariant before = w->property(kPictureName);
    if ((before.isValid() ? before.toString() : w->accessibleName()) == name) return;
    w->setProperty(kPictureName, name);
    if (!w->hasFocus()) return;
    QAccessibleEvent changed(w, QAccessible::NameChanged);
    Tell(&changed);
    return;
  }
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

namespace {
bool holding = false;
std::vector<QPointer<QWidget>>& HeldRegions() {
  static std::vector<QPointer<QWidget>> regions;
  return regions;
}

// Tells of a region's text changed from before.
void TellChange(QWidget* w, const QString& before, const QString& text) {
  // The name or the description carries the text: a listener that caches it reads it afresh.
  QAccessibleEvent changed(w, w->property(kOwnName).toBool() ? QAccessible::DescriptionChanged
                                                             : QAccessible::NameChanged);
  Tell(&changed);
  QAccessibleTextUpdateEvent update(w, 0, before, text);
  Tell(&update);
}
}  // namespace

void MakeLive(QWidget* w, QAccessible::Role role, Speech speech) {
  w->setProperty(kLiveRole, int(role));
  w->setProperty(kLiveSpoken, speech == Speech::Spoken);
  // A name of any words keeps a label from telling of each new text itself (Qt tells a label's
  // text change only while it has no name), before the region tells of it, or of a step of an
  // animation it does not tell at all. The region's own interface reads the name from the text.
  if (w->accessibleName().isEmpty()) w->setAccessibleName(QStringLiteral("live"));
  UseOwnInterface(w);
}

void Announce(QWidget* w, const QString& text, bool evenIfUnchanged) {
  const QString before = LiveText(w);
  if (text == before && !evenIfUnchanged) return;
  w->setProperty(kLiveText, text);
  if (holding) {
    if (!w->property(kHeldSince).isValid()) {
      w->setProperty(kHeldSince, before);
      HeldRegions().emplace_back(w);
    }
  } else {
    TellChange(w, before, text);
  }
  if (w->property(kLiveSpoken).toBool()) Say(w, text);
}

void HoldChanges(bool hold) {
  if (hold == holding) return;
  holding = hold;
  if (hold) return;
  for (const QPointer<QWidget>& w : std::exchange(HeldRegions(), {})) {
    if (!w) continue;
    const QString before = w->property(kHeldSince).toString();
    w->setProperty(kHeldSince, QVariant());
    if (before != LiveText(w)) TellChange(w, before, LiveText(w));
  }
}

void Say(QWidget* w, const QString& text) {
  // Without a listener there is nobody to tell, and nothing to keep.
  if (text.isEmpty() || (!QAccessible::isActive() && !listener)) return;
  QWidget* window = w->window();
  auto* bar = window->findChild<QWidget*>(QLatin1String(kMessages), Qt::FindDirectChildrenOnly);
  if (!bar) {
    // Never shown: a screen reader hears of each message by the event, not by the screen.
    bar = new QWidget(window);
    bar->setObjectName(QLatin1String(kMessages));
    bar->setProperty(kMessages, true);
    bar->hide();
    UseOwnInterface(bar);
  }
  auto* message = new QWidget(bar);
  message->setProperty(kMessage, text);
  message->hide();
  QAccessibleEvent shown(message, QAccessible::ObjectShow);
  Tell(&shown);
  const QObjectList held = bar->children();
  for (qsizetype i = 0; i + kMessagesKept < held.size(); ++i) delete held[i];
}

QString LiveText(const QWidget* w) { return w->property(kLiveText).toString(); }

void MakePressable(QWidget* w, QAccessible::Role role) {
  w->setProperty(kPressRole, int(role));
  UseOwnInterface(w);
}

void Label(QLabel* label, QWidget* field) { label->setBuddy(field); }

// Marks a combo box while it handles a key of its own (an arrow key on the closed list, between
// the key's press and its release), so that only a value changed by such a key is said: a value
// picked from the open list is read by the screen reader as the list closes. Watches the box and
// its list's window, whose showing ends the mark (the key that opened it is released there).
class KeyWatch : public QObject {
 public:
  explicit KeyWatch(QComboBox* box) : QObject(box), box_(box) {
    box->installEventFilter(this);
    box->view()->window()->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == box_ && event->type() == QEvent::KeyPress)
      keyed_ = true;
    else if (event->type() == QEvent::KeyRelease || event->type() == QEvent::Show)
      keyed_ = false;
    return false;
  }
  bool Keyed() const { return keyed_; }

 private:
  QObject* box_;
  bool keyed_ = false;
};

void MakeReadable(QComboBox* box) {
  box->setProperty(kReadable, true);
  UseOwnInterface(box);
  auto* watch = new KeyWatch(box);
  QObject::connect(box, &QComboBox::currentIndexChanged, box, [box, watch] {
    if (box->hasFocus() && watch->Keyed()) Say(box, box->currentText());
  });
}

void MakeReadable(QLineEdit* field) {
  field->setProperty(kReadable, true);
  UseOwnInterface(field);
}

void MakeDocument(QTextEdit* page) {
  page->setTextInteractionFlags(page->textInteractionFlags() | Qt::TextSelectableByKeyboard);
  page->setCursorWidth(0);  // the caret moves unseen: the page looks as it did
  page->setProperty(kReadable, true);
  UseOwnInterface(page);
}

}  // namespace Accessibility
