// The control map of the end-to-end tests: where each named control of the program's windows
// stands in its window's client area, in logical pixels, read from the windows themselves as the
// program builds them (on the offscreen platform). A test finds a control by its window's class
// and its objectName, never by a place copied from the layout, and adds the window's place on the
// screen. Printed as JSON:
//
//   {"frmMain": {"client": [w, h], "controls": {"cmdRoll": [x, y, w, h], ...}}, ...}
#include <QApplication>
#include <QPushButton>
#include <QTextStream>
#include <memory>
#include <vector>

#include "windows/Look.h"
#include "windows/frmAbout.h"
#include "windows/frmCongrats.h"
#include "windows/frmMain.h"
#include "windows/frmNewGame.h"
#include "windows/frmOptions.h"
#include "windows/frmScenery.h"
#include "windows/frmScorePad.h"

namespace {

QString Rect(const QRect& r) {
  return QStringLiteral("[%1, %2, %3, %4]").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window's entry: its client size and every named control of its own but Qt's (the dialogs
// are the table's children, yet windows of their own).
QString Entry(QWidget* window) {
  QStringList controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || w->window() != window) continue;
    const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
    controls << QStringLiteral("\"%1\": %2").arg(name, Rect(place));
  }
  return QStringLiteral("\"%1\": {\"client\": [%2, %3], \"controls\": {%4}}")
      .arg(QLatin1String(window->metaObject()->className()))
      .arg(window->width())
      .arg(window->height())
      .arg(controls.join(QStringLiteral(", ")));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Look::InstallFontSubstitutions();

  // The table lays out its menu bar and client area when shown; the other windows place their
  // controls as they are made, and are not shown (which would run their activation).
  auto table = std::make_unique<frmMain>();
  table->show();
  auto* winner = new frmCongrats(table.get());
  const std::vector<QWidget*> dialogs = {new frmNewGame(table.get()),  new frmOptions(table.get()),
                                         new frmScenery(table.get()),  new frmAbout(table.get()),
                                         new frmScorePad(table.get()), winner};
  QApplication::processEvents();

  QStringList windows{Entry(table.get())};
  for (QWidget* dialog : dialogs) windows << Entry(dialog);
  QTextStream(stdout) << "{" << windows.join(QStringLiteral(",\n")) << "}\n";
  for (QWidget* dialog : dialogs) delete dialog;
  return 0;
}
