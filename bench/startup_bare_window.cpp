// The yardstick for bench/startup.sh: an empty Qt Widgets window of the table's title and size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral(" Tarnwick Farkle"));
  window.setFixedSize(257, 316);  // 3855 x 4740 twips
  window.show();
  return app.exec();
}
