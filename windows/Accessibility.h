// What assistive technology (a screen reader, through Qt's accessibility layer: AT-SPI on Linux) is
// told about the windows: a name and a description for each control, live regions whose changes
// are read out as they happen, messages a screen reader speaks unprompted, fields read with their
// labels and values, and pictures that can be pressed like the mouse clicks them.
//
// What Orca (the screen reader of Linux desktops) speaks decides the means. It speaks a change of
// name, description or text only of the control with the focus, and Qt hands it a changed name
// or description in a form it cannot speak at all; it drops text put into a control without the
// focus. What it does speak unprompted is a notification that is shown, and inside a status bar it
// speaks only the notification's words: Say uses that, one new object for each message, so that
// every message keeps its own words however late the reader asks for them.
#pragma once

#include <QAccessible>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QWidget;

namespace Accessibility {

// Gives a control its name and, where it helps, a description.
void Describe(QWidget* w, const QString& name, const QString& description = {});
// A new name, or a new description, for a control whose name tells what it shows (a die, a row of
// the score pad); nothing happens when it is the same. A pressable picture's new name (a die's) is
// told to assistive technology only while the picture has the focus: it is read when reached.
void Rename(QWidget* w, const QString& name);
void Redescribe(QWidget* w, const QString& description);

// Whether a screen reader speaks a live region's changes unprompted (Say), or only lets the player
// read the region's text.
enum class Speech { Read, Spoken };

// A live region: a control whose text changes while the player watches (the status line, the
// turn's points, the current player). Assistive technology sees it in this role, its text readable
// as text, and hears every change that Announce makes; a Spoken region's changes are also said.
void MakeLive(QWidget* w, QAccessible::Role role, Speech speech = Speech::Read);

// Sets a live region's text and tells assistive technology. The region's name is that text,
// unless the region was given a name of its own (Describe), which it keeps: the text is then its
// description (the roll tray is "Roll tray", its text what the last roll gave). A text that is
// what it was is told again only when asked: a message set twice shows no change.
void Announce(QWidget* w, const QString& text, bool evenIfUnchanged = false);
// While held, live regions change their text without telling assistive technology; the end of
// the hold tells each region that changed once, of its text then. Orca queues every event it is
// told of, and past 50 queued it drops the messages of Say: a computer turn played at once
// changes the regions dozens of times.
void HoldChanges(bool hold);

// Says a message: a screen reader speaks it unprompted, whichever control has the focus, after what
// it is saying, in the order of the calls (Orca queues them; a key the player presses silences
// them). Nothing is shown. `w` is any widget of the window the message belongs to. An empty text
// says nothing. The last kMessagesKept messages of a window stay for a reader that asks late (one
// kept waiting while the program was busy).
void Say(QWidget* w, const QString& text);
constexpr int kMessagesKept = 64;

// The text a live region last announced.
QString LiveText(const QWidget* w);

// Also hands every change this file tells assistive technology to a listener of the program's
// own (a test): Qt passes changes on only while assistive technology listens, which it cannot do
// on the offscreen platform. Null for none.
using Listener = void (*)(QAccessibleEvent* event);
void SetListener(Listener listener);

// A picture the player clicks (a die, a link): assistive technology sees it in this role with a
// press action, which clicks it as the left mouse button does.
void MakePressable(QWidget* w, QAccessible::Role role);

// Fields read with their label and their value.
//
// A label read with its field: the field is read by the label's words and the label is said to
// label it (Orca: "Dice colour: combo box"). The label's mnemonic, if any, moves to the field.
void Label(QLabel* label, QWidget* field);
// A drop-down list read with its value when it gets the focus (Orca: "Dice colour: combo box.",
// "Blue."), and whose new value is said when the player changes it with the focus on it ("Red.").
// Qt alone gives Orca neither.
void MakeReadable(QComboBox* box);
// A text field read with its whole value (Orca: "Name of player 1: text.", "Player1 selected."):
// Qt alone reports its text attributes so that Orca leaves out the last character ("Player").
void MakeReadable(QLineEdit* field);

// A page of rich text (the help) read as a document: line by line as a caret moves over it (the
// arrow keys move the caret, which this turns on, undrawn), all of it by the screen reader's
// say-all, and each picture by its alt words ("three fives"; pictures side by side with commas
// between), where Qt gives an object character Orca cannot read. The page's links are reached with
// Tab.
void MakeDocument(QTextEdit* page);

}  // namespace Accessibility
