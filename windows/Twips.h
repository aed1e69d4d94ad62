// Window layouts are drawn in twips, 15 to a logical pixel; colours and fonts of the windows.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>

namespace Twips {

constexpr int kPerPixel = 15;

inline int ToPixels(int twips) { return (twips * 2 + kPerPixel) / (2 * kPerPixel); }
inline int FromPixels(int pixels) { return pixels * kPerPixel; }
inline QRect Rect(int left, int top, int width, int height) {
  return QRect(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}
inline void Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Rect(left, top, width, height));
}

}  // namespace Twips

namespace Look {

inline const QColor kDarkGreen{0, 128, 0};
inline const QColor kBrightGreen{0, 255, 0};
inline const QColor kNavy{0, 0, 128};
inline const QColor kRed{255, 0, 0};
inline const QColor kPaleYellow{255, 255, 128};

// The two faces the windows are designed in; the program maps them to metric-compatible fonts.
inline const char* const kSansFace = "MS Sans Serif";
inline const char* const kComicFace = "Comic Sans MS";

QFont Sans(qreal points, bool bold = true);
QFont Comic(qreal points, bool bold = false);

// Registers the substitutes of the two design faces; called once before any window is built.
void InstallFontSubstitutions();

}  // namespace Look
