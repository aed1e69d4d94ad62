// Whether each fixed text of a window fits its control in the font actually used: the fit test
// at each screen scale and the languages test over each translation share it.
#pragma once

#include <QString>
#include <QWidget>

// Why the text does not fit the control ("" when it fits).
QString Overflows(QWidget* w, const QString& text);

// Every control, or only those shown (a window whose pages are laid out as they come up).
void ExpectAllFit(QWidget* top, bool shownOnly = false);
