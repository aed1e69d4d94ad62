// Window layouts are drawn in twips, 15 to a logical pixel.
#pragma once

#include <QRect>
#include <QWidget>

namespace Twips {

constexpr int kPerPixel = 15;
// What the title bar and the fixed border add to the client height of a dialog or the score pad:
// their layouts give outer heights.
constexpr int kFrameHeight = 405;

// Rounded to the nearest pixel, halves away from zero, alike for distances up and down.
inline int ToPixels(int twips) {
  return twips >= 0 ? (twips * 2 + kPerPixel) / (2 * kPerPixel)
                    : -((-twips * 2 + kPerPixel) / (2 * kPerPixel));
}
inline int FromPixels(int pixels) { return pixels * kPerPixel; }
inline QRect Rect(int left, int top, int width, int height) {
  return QRect(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}
inline void Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Rect(left, top, width, height));
}

}  // namespace Twips
