/*
 * Builds fonts in the two design faces at a given point size and weight, and registers substitute
 * faces that Qt uses where a design face is not installed.
 */
#include "windows/Look.h"

#include <QStringList>

namespace Look {

QFont Sans(qreal points, bool bold) {
  QFont f(kSansFace);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QFont Comic(qreal points, bool bold) {
  QFont f(kComicFace);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

void InstallFontSubstitutions() {
  // Qt tries these substitutes in the order listed.
  QFont::insertSubstitutions(kSansFace, {"Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"});
  QFont::insertSubstitutions(kComicFace, {"Comic Neue", "Comic Sans MS", "Liberation Sans"});
}

}  // namespace Look
