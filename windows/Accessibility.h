// What assistive technology (a screen reader, through Qt's accessibility layer: AT-SPI on Linux) is
// told about the windows: a name and a description for each control, live regions whose changes
// are read out as they happen, and pictures that can be pressed like the mouse clicks them.
#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace Accessibility {

// Gives a control its name and, where it helps, a description.
void Describe(QWidget* w, const QString& name, const QString& description = {});
// A new name, or a new description, for a control whose name tells what it shows (a die, a row of
// the score pad); nothing happens when it is the same.
void Rename(QWidget* w, const QString& name);
void Redescribe(QWidget* w, const QString& description);

// A live region: a control whose text changes while the player watches (the status line, the
// turn's points, the current player). Assistive technology sees it in this role, its text readable
// as text, and hears every change that Announce makes.
void MakeLive(QWidget* w, QAccessible::Role role);

// Sets a live region's text and tells assistive technology. The region's name is that text,
// unless the region was given a name of its own (Describe), which it keeps: the text is then its
// description (the roll tray is "Roll tray", its text what the last roll gave). A text that is
// what it was is told again only when asked: a message set twice shows no change.
void Announce(QWidget* w, const QString& text, bool evenIfUnchanged = false);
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

}  // namespace Accessibility
