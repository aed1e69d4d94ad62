// The bitmaps on a screen of the scale this run was started with (QT_SCALE_FACTOR, set by CTest at
// 1, 1.5, 2 and 3): dice, markers and divider drawn pixel for pixel at the largest whole factor
// not above the scale, at the top-left of their place; the trophy's plaque under the engraving.
#include <QImage>
#include <QPixmap>
#include <map>

#include "WindowTest.h"
#include "engine/Settings.h"
#include "windows/Bitmaps.h"
#include "windows/DiePicture.h"
#include "windows/LineChart.h"
#include "windows/frmAbout.h"
#include "windows/frmCongrats.h"
#include "windows/frmMain.h"
#include "windows/frmOptions.h"

namespace {

qreal AskedScale() {
  bool ok = false;
  const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok ? scale : 1.0;
}

// Where a widget's top-left corner falls on its window's picture, in device pixels: a logical
// pixel may begin inside a device pixel, and the bitmap then begins at the next whole one.
QPoint DeviceTopLeft(QWidget* w, qreal ratio) {
  const QPointF at = QPointF(w->mapTo(w->window(), QPoint(0, 0))) * ratio;
  return QPoint(int(std::ceil(at.x() - 1e-6)), int(std::ceil(at.y() - 1e-6)));
}

// "" when the shot shows the bitmap (or the part of it given in its own pixels) enlarged by
// factor, pixel for pixel, at this place.
std::string CompareAt(const QImage& shot, QPoint at, const QPixmap& bitmap, int factor,
                      QRect part = {}) {
  const QImage source = bitmap.toImage().convertToFormat(QImage::Format_RGB32);
  if (part.isNull()) part = source.rect();
  for (int y = part.top() * factor; y <= part.bottom() * factor; ++y) {
    for (int x = part.left() * factor; x <= part.right() * factor; ++x) {
      const QRgb want = source.pixel(x / factor, y / factor);
      const QRgb got = shot.pixel(at.x() + x, at.y() + y);
      if (qRed(want) != qRed(got) || qGreen(want) != qGreen(got) || qBlue(want) != qBlue(got)) {
        return "pixel " + std::to_string(x) + "," + std::to_string(y) + " of the bitmap at " +
               std::to_string(at.x()) + "," + std::to_string(at.y()) + " differs";
      }
    }
  }
  return {};
}

class CrispTest : public WindowTest {};

TEST_F(CrispTest, TheScreenHasTheScaleThisRunAskedFor) {
  EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), AskedScale());
}

TEST_F(CrispTest, DiceMarkersAndDividerArePixelForPixelAtTheWholeFactor) {
  const qreal ratio = window->devicePixelRatioF();
  const int factor = Bitmaps::WholeFactor(ratio);
  EXPECT_EQ(factor, int(ratio)) << "1.5 draws at 1, 2 at 2, 3 at 3";
  StartGame(2);
  window->AsTable().SetDie(0, 5);
  window->AsTable().SetDie(3, 2);
  window->AsTable().SetDie(10, 1);
  window->AsTable().ShowMarker(0, true);
  window->AsTable().ShowDivider(545);
  Settle();
  const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const struct {
    QWidget* widget;
    int bitmap;
  } pictures[] = {{window->Die(0), 105},
                  {window->Die(3), 102},
                  {window->Die(10), 101},
                  {window->Marker(0), 199},
                  {window->Divider(), 198}};
  for (const auto& picture : pictures) {
    EXPECT_EQ(CompareAt(shot, DeviceTopLeft(picture.widget, ratio), Bitmaps::Load(picture.bitmap),
                        factor),
              "")
        << "bitmap " << picture.bitmap << " at scale " << ratio;
  }
}

TEST_F(CrispTest, ThePreviewDiceOfTheOptionsAreCrispToo) {
  const qreal ratio = window->devicePixelRatioF();
  frmOptions options(window.get());
  options.show();
  Settle();
  const QImage shot = options.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(CompareAt(shot, DeviceTopLeft(options.PreviewDie(3), ratio), Bitmaps::Load(104),
                      Bitmaps::WholeFactor(ratio)),
            "");
}

// The about box's dice stand on its light grey, up to their rounded corners: no green of a tray
// shows in them.
TEST_F(CrispTest, TheAboutBoxsDiceHaveItsGreyInTheirCorners) {
  const qreal ratio = window->devicePixelRatioF();
  const int factor = Bitmaps::WholeFactor(ratio);
  frmAbout about(window.get());
  about.show();
  Settle();
  const QImage shot = about.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QSize size = Bitmaps::Load(200).size() * factor;
  ASSERT_EQ(size, QSize(29, 31) * factor);
  const QString grey = QColor(192, 192, 192).name();
  for (DiePicture* die : {about.LeftDie(), about.RightDie()}) {
    const QRect drawn(DeviceTopLeft(die, ratio), size);
    for (QPoint corner :
         {drawn.topLeft(), drawn.topRight(), drawn.bottomLeft(), drawn.bottomRight()}) {
      EXPECT_EQ(shot.pixelColor(corner).name(), grey)
          << "corner " << corner.x() << "," << corner.y() << " at scale " << ratio;
    }
    int green = 0;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
      for (int x = drawn.left(); x <= drawn.right(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        green += c.green() > c.red() + 40 && c.green() > c.blue() + 40;
      }
    }
    EXPECT_EQ(green, 0) << "green pixels in the die at scale " << ratio;
  }
}

TEST_F(CrispTest, TheEngravingStandsOnTheTrophysPlaqueAtEveryScale) {
  const qreal ratio = window->devicePixelRatioF();
  frmCongrats winner(window.get());
  winner.show();
  Settle();
  const QImage shot = winner.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Points of the plaque above and below the engraving, in the picture's own pixels.
  for (QPoint p : {QPoint(110, 309), QPoint(190, 309), QPoint(110, 363), QPoint(190, 363)}) {
    const QRgb c = shot.pixel(int(p.x() * ratio), int(p.y() * ratio));
    EXPECT_TRUE(qRed(c) > 150 && qAbs(qRed(c) - qBlue(c)) < 40)
        << "not the grey plaque at " << p.x() << "," << p.y() << " at scale " << ratio;
  }
  if (ratio == Bitmaps::WholeFactor(ratio)) {
    // The cup, above the plaque that the engraving covers.
    EXPECT_EQ(CompareAt(shot, QPoint(0, 0), QPixmap(QStringLiteral(":/images/trophy.png")),
                        Bitmaps::WholeFactor(ratio), QRect(0, 0, 283, 300)),
              "");
  }
}

// The chart's axes, grid and goal line, at a place that begins part-way into a device pixel: each
// is whole device pixel rows of its own colour, with nothing blended above or below it.
TEST_F(CrispTest, TheChartsAxisGridAndGoalFallOnWholeDevicePixels) {
  const qreal ratio = window->devicePixelRatioF();
  QWidget top;
  top.resize(431, 333);
  auto* chart = new LineChart(&top);
  chart->setGeometry(7, 5, 403, 301);
  // A line above the goal, clear of the rows looked at.
  chart->SetSeries({{QStringLiteral("Ann"), {{0, 5800, false}, {3, 5800, false}}}});
  chart->SetLevel(5000, QStringLiteral("Goal 5,000"));
  top.show();
  Settle();
  const QImage shot = top.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRectF plot = chart->PlotArea();
  const QPointF origin = QPointF(chart->mapTo(&top, QPoint(0, 0)));
  const int column = int((origin.x() + plot.center().x()) * ratio);
  const int from = int((origin.y() + chart->YAt(5000)) * ratio) - 6;
  const int to = int((origin.y() + plot.bottom()) * ratio) + 4;
  const QRgb base = chart->palette().color(QPalette::Base).rgb();
  const std::pair<QColor, int> lines[] = {{LineChart::LevelColor(), LineChart::LevelWidth(ratio)},
                                          {LineChart::GridColor(), LineChart::AxisWidth(ratio)},
                                          {LineChart::AxisColor(), LineChart::AxisWidth(ratio)}};
  std::map<QRgb, std::vector<int>> rows;
  for (int y = from; y <= to; ++y) {
    const QRgb c = shot.pixel(column, y) & 0xffffff;
    if (c == (base & 0xffffff)) continue;
    bool known = false;
    for (const auto& [color, width] : lines) known = known || c == (color.rgb() & 0xffffff);
    EXPECT_TRUE(known) << "a blended pixel " << std::hex << c << std::dec << " at device row " << y
                       << " at scale " << ratio;
    rows[c].push_back(y);
  }
  // The goal line, two gridlines (at 2,000 and 4,000) and the axis, each its width in rows.
  const auto rowsOf = [&](const QColor& color) { return rows[color.rgb() & 0xffffff].size(); };
  EXPECT_EQ(rowsOf(LineChart::LevelColor()), std::size_t(LineChart::LevelWidth(ratio)));
  EXPECT_EQ(rowsOf(LineChart::GridColor()), std::size_t(2 * LineChart::AxisWidth(ratio)));
  EXPECT_EQ(rowsOf(LineChart::AxisColor()), std::size_t(LineChart::AxisWidth(ratio)));
}

}  // namespace
