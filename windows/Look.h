// The look of the windows: their colours and the two faces they are designed in.
#pragma once

#include <QColor>
#include <QFont>

#include "assets/Catalogue.h"

namespace Look {

inline const QColor kDarkGreen{0, 128, 0};
inline const QColor kNavy{0, 0, 128};
inline const QColor kRed{255, 0, 0};
inline const QColor kPaleYellow{255, 255, 128};

// A colour of the asset catalogue.
inline QColor Color(const Assets::Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// The two faces the windows are designed in; the program maps them to metric-compatible fonts.
inline const char* const kSansFace = "MS Sans Serif";
inline const char* const kComicFace = "Comic Sans MS";

QFont Sans(qreal points, bool bold = true);
QFont Comic(qreal points, bool bold = false);

// Registers the substitutes of the two design faces; called once before any window is built.
void InstallFontSubstitutions();

}  // namespace Look
