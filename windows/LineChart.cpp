/*
 * A line-chart widget: each series' points are joined by a line in its own colour and dash
 * pattern, with a marker of its own shape on each point, over value and place scales, with an
 * optional level line, a legend that flows in rows below, and a cursor on one place along the
 * bottom. Layout computes a Frame (the plot rectangle, scale ranges and steps, legend boxes) from
 * the widget's size, font and data on each paint and mouse move, so the setters only store and
 * repaint. Scales and axes are painted unsmoothed on whole device pixels, then series and legend
 * smoothed. Mouse and keys move the cursor through MoveCursor, which emits CursorMoved.
 */
#include "windows/LineChart.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <climits>
#include <cmath>

#include "computer/TurnAdvice.h"

namespace {

// Eight colours apart for every kind of colour sight (Okabe and Ito), dark enough on white.
const QColor kColors[] = {{0, 114, 178}, {213, 94, 0},   {0, 158, 115}, {204, 121, 167},
                          {230, 159, 0}, {86, 180, 233}, {0, 0, 0},     {140, 86, 75}};
// Colours, markers and dashes all repeat every kStyles series: series 8 looks like series 0.
constexpr int kStyles = 8;

enum class Marker { Circle, Square, TriangleUp, Diamond, TriangleDown, Pentagon, Hexagon, Star };

// Dash patterns in units of the line's width; empty: solid.
const QVector<qreal> kDashes[kStyles] = {
    {}, {5, 2}, {1, 2}, {6, 2, 1, 2}, {3, 3}, {6, 2, 1, 2, 1, 2}, {8, 3}, {2, 1}};

// Places along the bottom, not pixels.
constexpr int kCursorSteps = 5;  // Page Up and Page Down move this far

Marker MarkerOf(int series) { return static_cast<Marker>(series % kStyles); }

// A regular polygon of n corners around c, the first one straight up (or down).
QPolygonF Polygon(QPointF c, qreal r, int n, qreal turn = 0) {
  QPolygonF p;
  for (int i = 0; i < n; ++i) {
    // −π/2 is straight up because screen y grows downward; a turn of π makes a triangle point
    // down.
    const qreal a = -M_PI / 2 + turn + 2 * M_PI * i / n;
    p << c + QPointF(r * std::cos(a), r * std::sin(a));
  }
  return p;
}

void DrawMarker(QPainter& p, Marker marker, QPointF c, qreal r) {
  switch (marker) {
    case Marker::Circle:
      p.drawEllipse(c, r, r);
      break;
    case Marker::Square:
      p.drawRect(QRectF(c.x() - r * 0.85, c.y() - r * 0.85, r * 1.7, r * 1.7));
      break;
    case Marker::TriangleUp:
      p.drawPolygon(Polygon(c, r * 1.2, 3));
      break;
    case Marker::Diamond:
      p.drawPolygon(Polygon(c, r * 1.2, 4));
      break;
    case Marker::TriangleDown:
      p.drawPolygon(Polygon(c, r * 1.2, 3, M_PI));
      break;
    case Marker::Pentagon:
      p.drawPolygon(Polygon(c, r * 1.1, 5));
      break;
    case Marker::Hexagon:
      p.drawPolygon(Polygon(c, r * 1.1, 6));
      break;
    case Marker::Star: {
      QPolygonF star;
      // Ten corners, 36° apart, alternating between an outer 1.35 r and an inner 0.6 r.
      for (int i = 0; i < 10; ++i) {
        const qreal a = -M_PI / 2 + M_PI * i / 5;
        const qreal radius = i % 2 ? r * 0.6 : r * 1.35;
        star << c + QPointF(radius * std::cos(a), radius * std::sin(a));
      }
      p.drawPolygon(star);
      break;
    }
  }
}

// The series' pen and brush: its colour, its dash pattern; a hollow marker is white inside.
QPen LinePen(int series, qreal width) {
  QPen pen(LineChart::SeriesColor(series), width);
  const QVector<qreal>& dashes = kDashes[series % kStyles];
  if (!dashes.isEmpty()) pen.setDashPattern(dashes);
  // Flat caps keep dashes at their pattern lengths, and round joins smooth the corners between
  // points.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// A "nice" step for about `wanted` steps over the range: 1, 2 or 5 times a power of ten.
double NiceStep(double range, int wanted) {
  // Example: range 1350, wanted 5: rough 270, power 100; 100 and 200 fall short, 500 is the step.
  // A range of 0 or less gives 1.
  if (range <= 0) return 1;
  const double rough = range / wanted;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    if (m * power >= rough) return m * power;
  }
  return 10 * power;
}

// Lines along the axes fall on whole device pixels: a band of `deviceWidth` device pixels around
// the given place, in the painter's own pixels. The painter may begin part-way into a device pixel.
QRectF HorizontalBand(const QPainter& p, qreal x0, qreal x1, qreal y, int deviceWidth) {
  // Mapped to device pixels, rounded there, then mapped back. Example: ratio 1.5, y 10.2 gives
  // device 15.3; a width of 1 gives top round(14.8) = 15, a band of 15..16 device pixels,
  // 10.0..10.667 in the painter's pixels.
  const QTransform& t = p.deviceTransform();
  const QTransform back = t.inverted();
  const QPointF a = t.map(QPointF(x0, y));
  const QPointF b = t.map(QPointF(x1, y));
  const qreal top = std::round(a.y() - deviceWidth / 2.0);
  const QPointF from = back.map(QPointF(std::round(a.x()), top));
  const QPointF to = back.map(QPointF(std::round(b.x()), top + deviceWidth));
  return QRectF(from, to);
}

// The same rounding as HorizontalBand, across instead of along.
QRectF VerticalBand(const QPainter& p, qreal x, qreal y0, qreal y1, int deviceWidth) {
  const QTransform& t = p.deviceTransform();
  const QTransform back = t.inverted();
  const QPointF a = t.map(QPointF(x, y0));
  const QPointF b = t.map(QPointF(x, y1));
  const qreal left = std::round(a.x() - deviceWidth / 2.0);
  const QPointF from = back.map(QPointF(left, std::round(a.y())));
  const QPointF to = back.map(QPointF(left + deviceWidth, std::round(b.y())));
  return QRectF(from, to);
}

// The default value text: rounded to the nearest whole number, written through WithThousands.
QString Plain(double value) { return QString::fromStdString(WithThousands(std::llround(value))); }

}  // namespace

// One layout of the chart for its current size, font and data, computed afresh each time it is
// needed.
struct LineChart::Frame {
  QRectF plot;
  double yLow = 0, yHigh = 1, yStep = 1;
  int xLow = 0, xHigh = 1, xStep = 1;
  QVector<QRectF> legend;  // one box a series, then the hollow marker, then the level
  qreal marker = 4;
  qreal lineWidth = 2;

  // Where a place along the bottom and a value up the side lie, in the widget's pixels.
  qreal XAt(double x) const {
    // ScaleValues keeps xHigh at least xLow + 1, so this never divides by zero.
    return plot.left() + (x - xLow) / double(xHigh - xLow) * plot.width();
  }
  // ScaleValues makes yLow ≤ lowest value < highest ≤ yHigh, so the divisor is above zero.
  qreal YAt(double y) const { return plot.bottom() - (y - yLow) / (yHigh - yLow) * plot.height(); }
};

namespace {

// The legend's boxes in rows from `left`, a row ending before `right` unless one entry alone is
// wider; the first row's top at 0.
struct LegendRows {
  QVector<QRectF> boxes;
  int rows = 0;
};

// Each entry takes the 30-pixel sample, 6 pixels, its words, and 14 after. Example: 300 pixels of
// room and three entries 120 wide: two share the first row, the third starts the second.
LegendRows FlowLegend(const QStringList& entries, const QFontMetricsF& fm, qreal left,
                      qreal right) {
  const qreal line = fm.height();
  const qreal sample = 30;  // the line and marker before each entry's words
  qreal x = left, rowTop = 0;
  LegendRows legend;
  legend.rows = entries.isEmpty() ? 0 : 1;
  for (const QString& entry : entries) {
    const qreal w = sample + 6 + fm.horizontalAdvance(entry) + 14;
    // The x > left test keeps an entry wider than the whole row on a row of its own rather than
    // making an empty row.
    if (x + w > right && x > left) {
      x = left;
      rowTop += line + 4;
      ++legend.rows;
    }
    legend.boxes << QRectF(x, rowTop, w, line);
    x += w;
  }
  return legend;
}

}  // namespace

LineChart::LineChart(QWidget* parent) : QWidget(parent), valueText_(Plain) {
  // Strong focus lets both Tab and a click bring the arrow keys here; mouse tracking moves the
  // cursor while no button is pressed.
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  // Opaque because paintEvent fills the whole rectangle with the Base colour before anything else.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QColor LineChart::SeriesColor(int series) { return kColors[series % kStyles]; }
QColor LineChart::AxisColor() { return QColor(64, 64, 64); }
QColor LineChart::GridColor() { return QColor(224, 224, 224); }
QColor LineChart::LevelColor() { return QColor(192, 0, 0); }
// Whole device pixels, at least one: ratio 1.5 gives 1, 2 gives 2. LevelWidth doubles this and
// takes at least 2: ratio 1.5 gives 3.
int LineChart::AxisWidth(qreal ratio) { return std::max(1, int(std::floor(ratio))); }
int LineChart::LevelWidth(qreal ratio) { return std::max(2, int(std::floor(2 * ratio))); }

// The compact size is smaller in both directions; SetCompact calls updateGeometry so the layout
// asks again.
QSize LineChart::sizeHint() const { return compact_ ? QSize(360, 160) : QSize(460, 340); }
QSize LineChart::minimumSizeHint() const { return compact_ ? QSize(200, 110) : QSize(240, 200); }

void LineChart::SetSeries(QVector<ChartSeries> series) {
  series_ = std::move(series);
  // A cursor left outside the new data's range is dropped.
  if (cursor_ && (Empty() || *cursor_ < FirstX() || *cursor_ > LastX())) cursor_.reset();
  update();
}

void LineChart::SetLevel(std::optional<double> y, const QString& label) {
  level_ = y;
  levelLabel_ = label;
  update();
}

void LineChart::SetAxes(const QString& xTitle, const QString& yTitle) {
  xTitle_ = xTitle;
  yTitle_ = yTitle;
  update();
}

void LineChart::SetValueText(std::function<QString(double)> text) {
  valueText_ = std::move(text);
  update();
}

// A given lowest fixes the bottom of the scale instead of the lowest point.
void LineChart::SetLowest(std::optional<double> lowest) {
  lowest_ = lowest;
  update();
}

void LineChart::SetHighest(std::optional<double> highest) {
  highest_ = highest;
  update();
}

void LineChart::SetHollowMeaning(const QString& words) {
  hollowMeaning_ = words;
  update();
}

void LineChart::SetReadout(std::function<QString(int)> readout) { readout_ = std::move(readout); }

void LineChart::SetCompact(bool compact) {
  compact_ = compact;
  updateGeometry();
  update();
}

// Clamped into the data's range like a move, but it emits no CursorMoved.
void LineChart::SetCursor(std::optional<int> x) {
  if (x && !Empty()) x = std::clamp(*x, FirstX(), LastX());
  if (Empty()) x.reset();
  cursor_ = x;
  update();
}

QString LineChart::Readout() const {
  if (!cursor_ || !readout_) return {};
  return readout_(*cursor_);
}

bool LineChart::Empty() const {
  for (const ChartSeries& s : series_) {
    if (!s.points.isEmpty()) return false;
  }
  return true;
}

// Takes each series' first point as its lowest place and its last as its highest, so points are
// expected in rising x.
int LineChart::FirstX() const {
  int x = INT_MAX;
  for (const ChartSeries& s : series_) {
    if (!s.points.isEmpty()) x = std::min(x, s.points.front().x);
  }
  return x == INT_MAX ? 0 : x;
}

int LineChart::LastX() const {
  int x = INT_MIN;
  for (const ChartSeries& s : series_) {
    if (!s.points.isEmpty()) x = std::max(x, s.points.back().x);
  }
  return x == INT_MIN ? 0 : x;
}

// The order matters: ScaleValues sets the steps that ValueLabelsWidth needs to measure the labels
// that set the left margin.
LineChart::Frame LineChart::Layout() const {
  Frame f;
  const QFontMetricsF fm(font());
  f.marker = compact_ ? 3 : 4.5;
  f.lineWidth = compact_ ? 1.5 : 2;
  ScaleValues(f);

  const qreal line = fm.height();
  // The widest value label, 8 pixels, and a line's height for the rotated axis title when there is
  // one.
  const qreal left = ValueLabelsWidth(f, fm) + 8 + (yTitle_.isEmpty() ? 0 : line + 4);
  const qreal top = line / 2 + 4;
  const qreal right = 16;
  // One line for the place numbers and a second for the axis title when there is one.
  qreal bottom = line * (xTitle_.isEmpty() ? 1 : 2) + 10;

  // The legend below the axis title, in rows as wide as the chart.
  LegendRows legend = FlowLegend(LegendEntries(), fm, left, width() - right);
  const qreal legendHeight = legend.rows ? legend.rows * (line + 4) + 4 : 0;
  bottom += legendHeight;
  // At least 10 by 10, so a tiny widget still gives a plot of non-zero width for the mappings.
  f.plot = QRectF(left, top, std::max<qreal>(10, width() - left - right),
                  std::max<qreal>(10, height() - top - bottom));
  // The boxes were flowed from a top of 0; here they move to the foot of the widget.
  const qreal legendTop = height() - legendHeight + 2;
  for (QRectF& b : legend.boxes) b.translate(0, legendTop);
  f.legend = legend.boxes;

  const int xs = std::max(1, f.xHigh - f.xLow);
  // Each place label is given the width of the highest number plus 16. Example: a 400-pixel plot,
  // places 1 to 20: "20" about 14 pixels, wanted 13, capped at 10, range 19 gives a step of 2.
  const double perLabel = fm.horizontalAdvance(QString::number(f.xHigh)) + 16;
  const int wanted = std::max(1, int(f.plot.width() / perLabel));
  f.xStep = std::max(1, int(NiceStep(xs, std::min(wanted, 10))));
  return f;
}

void LineChart::ScaleValues(Frame& f) const {
  // The values up the side, from 0 (or the lowest asked for) to a nice number above them all.
  double low = lowest_.value_or(0), high = low;
  for (const ChartSeries& s : series_) {
    for (const ChartPoint& p : s.points) {
      high = std::max(high, p.y);
      if (!lowest_) low = std::min(low, p.y);
    }
  }
  // The level line and the highest asked for are always kept inside the scale.
  if (level_) high = std::max(high, *level_);
  if (highest_) high = std::max(high, *highest_);
  // With no points and no level, the range is 0 to 1 rather than empty.
  if (high <= low) high = low + 1;
  // The values charted are whole numbers: a step below one would write one number twice.
  f.yStep = std::max(1.0, NiceStep(high - low, compact_ ? 3 : 5));
  f.yLow = std::floor(low / f.yStep) * f.yStep;
  f.yHigh = std::ceil(high / f.yStep) * f.yStep;
  f.xLow = Empty() ? 0 : FirstX();
  f.xHigh = std::max(f.xLow + 1, Empty() ? 1 : LastX());
}

QVector<double> LineChart::ValueMarks(const Frame& f) {
  QVector<double> marks;
  // The half-step slack keeps yHigh itself despite rounding in the repeated additions: 0, 500,
  // 1000, 1500.
  for (double v = f.yLow; v <= f.yHigh + f.yStep / 2; v += f.yStep) marks << v;
  return marks;
}

qreal LineChart::ValueLabelsWidth(const Frame& f, const QFontMetricsF& fm) const {
  qreal labels = 0;
  for (double v : ValueMarks(f)) labels = std::max(labels, fm.horizontalAdvance(valueText_(v)));
  return labels;
}

// The labels up the side exactly as the current layout writes them.
QStringList LineChart::ValueLabels() const {
  QStringList labels;
  for (double v : ValueMarks(Layout())) labels << valueText_(v);
  return labels;
}

QStringList LineChart::LegendEntries() const {
  QStringList entries;
  // A compact chart of one series has no legend at all, not even the hollow marker or level.
  if (compact_ && series_.size() <= 1) return entries;
  // The order here (series, then hollow meaning, then level) is the order PaintLegend reads the
  // boxes in.
  for (const ChartSeries& s : series_) entries << s.name;
  if (!hollowMeaning_.isEmpty()) entries << hollowMeaning_;
  if (level_ && !levelLabel_.isEmpty()) entries << levelLabel_;
  return entries;
}

QRectF LineChart::PlotArea() const { return Layout().plot; }

double LineChart::YAt(double value) const { return Layout().YAt(value); }

void LineChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Required by WA_OpaquePaintEvent: every pixel is painted.
  p.fillRect(rect(), palette().color(QPalette::Base));
  const Frame f = Layout();

  // Grid, values and places, then the axes: whole device pixels, no smoothing.
  p.setRenderHint(QPainter::Antialiasing, false);
  PaintScales(p, f);
  PaintAxesAndLevel(p, f);
  // The cursor: a line at its place, under the points.
  if (cursor_ && !Empty()) {
    // The cursor band is drawn before the series so points lie on top of it.
    p.fillRect(VerticalBand(p, f.XAt(*cursor_), f.plot.top(), f.plot.bottom(),
                            AxisWidth(devicePixelRatioF())),
               palette().color(QPalette::Highlight));
  }
  p.setRenderHint(QPainter::Antialiasing, true);
  PaintSeries(p, f);
  PaintLegend(p, f);
  // What the cursor shows, in a box beside it while the mouse points there (the page says it
  // below the chart as well).
  const QString readout = Readout();
  // The box appears only while the mouse is over the chart; a cursor moved by key clears hovered_.
  if (hovered_ && cursor_ && !readout.isEmpty() && !compact_) PaintReadoutBox(p, f, readout);
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
  }
}

void LineChart::PaintScales(QPainter& p, const Frame& f) const {
  const QFontMetricsF fm(font());
  p.setPen(palette().color(QPalette::Text));
  for (double v : ValueMarks(f)) {
    const qreal y = f.YAt(v);
    // No grid line at the bottom value, where the axis lies.
    if (v > f.yLow)
      p.fillRect(
          HorizontalBand(p, f.plot.left(), f.plot.right(), y, AxisWidth(devicePixelRatioF())),
          GridColor());
    const QString label = valueText_(v);
    // Right-aligned against the plot, 6 pixels to its left.
    p.drawText(QRectF(0, y - fm.height() / 2, f.plot.left() - 6, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, label);
  }
  // From xLow by xStep; the last label can fall short of xHigh when the step does not divide the
  // range.
  for (int x = f.xLow; x <= f.xHigh; x += f.xStep) {
    const QString label = QString::number(x);
    const qreal at = f.XAt(x);
    p.drawText(QRectF(at - 40, f.plot.bottom() + 4, 80, fm.height()),
               Qt::AlignHCenter | Qt::AlignTop, label);
  }
  if (!xTitle_.isEmpty())
    p.drawText(
        QRectF(f.plot.left(), f.plot.bottom() + 4 + fm.height(), f.plot.width(), fm.height()),
        Qt::AlignHCenter | Qt::AlignTop, xTitle_);
  if (!yTitle_.isEmpty()) {
    p.save();
    // The title is turned a quarter to read upward, centred in the left margin beside the plot.
    p.translate(fm.height() / 2 + 2, f.plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-f.plot.height() / 2, -fm.height() / 2, f.plot.height(), fm.height()),
               Qt::AlignCenter, yTitle_);
    p.restore();
  }
}

void LineChart::PaintAxesAndLevel(QPainter& p, const Frame& f) const {
  const qreal ratio = devicePixelRatioF();
  p.fillRect(HorizontalBand(p, f.plot.left(), f.plot.right(), f.plot.bottom(), AxisWidth(ratio)),
             AxisColor());
  p.fillRect(VerticalBand(p, f.plot.left(), f.plot.top(), f.plot.bottom(), AxisWidth(ratio)),
             AxisColor());
  if (!level_) return;
  const QFontMetricsF fm(font());
  const qreal y = f.YAt(*level_);
  // The level line is twice the axes' width.
  p.fillRect(HorizontalBand(p, f.plot.left(), f.plot.right(), y, LevelWidth(ratio)), LevelColor());
  if (!levelLabel_.isEmpty()) {
    p.setPen(LevelColor());
    // The level's words sit just above its line at the plot's right.
    p.drawText(QRectF(f.plot.left() + 4, y - fm.height() - 2, f.plot.width() - 8, fm.height()),
               Qt::AlignRight | Qt::AlignBottom, levelLabel_);
  }
}

void LineChart::PaintSeries(QPainter& p, const Frame& f) const {
  // Lines, then markers over them.
  p.save();
  // Clipped to the plot plus a marker's radius, so markers on the plot's edges are drawn whole.
  p.setClipRect(f.plot.adjusted(-f.marker - 2, -f.marker - 2, f.marker + 2, f.marker + 2));
  for (int s = 0; s < series_.size(); ++s) {
    QPolygonF line;
    for (const ChartPoint& point : series_[s].points)
      line << QPointF(f.XAt(point.x), f.YAt(point.y));
    p.setPen(LinePen(s, f.lineWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
  }
  for (int s = 0; s < series_.size(); ++s) {
    const QColor color = SeriesColor(s);
    for (const ChartPoint& point : series_[s].points) {
      // The points at the cursor's place are drawn half as large again.
      const bool onCursor = cursor_ && *cursor_ == point.x;
      // A hollow point: white inside with a 2-pixel ring in the series' colour.
      p.setPen(QPen(color, point.hollow ? 2 : 1));
      p.setBrush(point.hollow ? QBrush(Qt::white) : QBrush(color));
      DrawMarker(p, MarkerOf(s), QPointF(f.XAt(point.x), f.YAt(point.y)),
                 onCursor ? f.marker * 1.5 : f.marker);
    }
  }
  p.restore();
}

void LineChart::PaintLegend(QPainter& p, const Frame& f) const {
  // Each series' line and marker, then the hollow marker and the level.
  const QColor text = palette().color(QPalette::Text);
  // An index below the series count is a series, the one after it the hollow marker when there is
  // one, any other the level.
  for (int i = 0; i < f.legend.size(); ++i) {
    const QRectF box = f.legend[i];
    // The middle of the 30-pixel sample before the words.
    const QPointF mid(box.left() + 15, box.center().y());
    QString words;
    if (i < series_.size()) {
      p.setPen(LinePen(i, f.lineWidth));
      p.drawLine(QPointF(box.left(), mid.y()), QPointF(box.left() + 30, mid.y()));
      p.setPen(QPen(SeriesColor(i), 1));
      p.setBrush(SeriesColor(i));
      DrawMarker(p, MarkerOf(i), mid, f.marker);
      words = series_[i].name;
    } else if (i == series_.size() && !hollowMeaning_.isEmpty()) {
      p.setPen(QPen(text, 2));
      p.setBrush(Qt::white);
      DrawMarker(p, Marker::Circle, mid, f.marker);
      words = hollowMeaning_;
    } else {
      p.fillRect(
          HorizontalBand(p, box.left(), box.left() + 30, mid.y(), LevelWidth(devicePixelRatioF())),
          LevelColor());
      words = levelLabel_;
    }
    p.setPen(text);
    p.drawText(QRectF(box.left() + 36, box.top(), box.width() - 36, box.height()),
               Qt::AlignLeft | Qt::AlignVCenter, words);
  }
}

void LineChart::PaintReadoutBox(QPainter& p, const Frame& f, const QString& readout) const {
  const QFontMetricsF fm(font());
  // "Round 3: Ann 1,350; Bo 900" as "Round 3", "Ann 1,350", "Bo 900".
  QStringList lines = readout.split(QStringLiteral("; "));
  const int colon = lines.front().indexOf(QStringLiteral(": "));
  if (colon > 0) {
    lines.insert(1, lines.front().mid(colon + 2));
    lines.front().truncate(colon);
  }
  qreal w = 0;
  for (const QString& l : lines) w = std::max(w, fm.horizontalAdvance(l));
  const QSizeF size(w + 12, lines.size() * fm.height() + 8);
  const qreal x = f.XAt(*cursor_);
  QRectF box(QPointF(x + 10, f.plot.top() + 4), size);
  // Placed 10 pixels right of the cursor; if that overflows the plot, it moves to the left of the
  // cursor, but never past the plot's left edge.
  if (box.right() > f.plot.right()) box.moveRight(x - 10);
  box.moveLeft(std::max(box.left(), f.plot.left() + 2));
  // Unsmoothed, so the box's frame lies on whole pixels.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(AxisColor());
  p.setBrush(QColor(255, 255, 240));
  p.drawRect(box);
  p.setPen(QColor(0, 0, 0));
  for (int i = 0; i < lines.size(); ++i)
    p.drawText(QRectF(box.left() + 6, box.top() + 4 + i * fm.height(), w, fm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
}

void LineChart::MoveCursor(int x, bool byKey) {
  if (Empty()) return;
  x = std::clamp(x, FirstX(), LastX());
  // A mouse move to the same place does nothing, while a key always emits, even when clamped to
  // where it was (Right at the last place), so a listener hears it again.
  if (cursor_ == x && !byKey) return;
  cursor_ = x;
  update();
  emit CursorMoved(x);
}

void LineChart::mouseMoveEvent(QMouseEvent* event) {
  const Frame f = Layout();
  // Accepts 8 pixels either side of the plot, so the first and last places can be reached at its
  // edges.
  if (Empty() || !f.plot.adjusted(-8, 0, 8, 0).contains(event->position())) return;
  // The inverse of XAt, rounded to the nearest place. Example: plot left 50, width 400, places 1
  // to 21, mouse at 250: 1 + 200/400 × 20 = 11.
  const double x =
      f.xLow + (event->position().x() - f.plot.left()) / f.plot.width() * double(f.xHigh - f.xLow);
  hovered_ = true;
  MoveCursor(int(std::lround(x)), false);
  // Repaints even when the cursor stayed, since hovered_ may just have turned on.
  update();
}

void LineChart::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  hovered_ = false;
  update();
}

void LineChart::mousePressEvent(QMouseEvent* event) {
  // Focus first, so arrow keys work after a click, then the press acts as a move to that place.
  setFocus(Qt::MouseFocusReason);
  mouseMoveEvent(event);
}

void LineChart::keyPressEvent(QKeyEvent* event) {
  // With no data, keys go to QWidget and on to the parent.
  if (Empty()) return QWidget::keyPressEvent(event);
  hovered_ = false;
  // With no cursor, Right goes to the first place and Left to the last; Page Down from FirstX − 1
  // lands on FirstX + 4.
  const int at = cursor_.value_or(FirstX() - 1);
  switch (event->key()) {
    case Qt::Key_Right:
      return MoveCursor(cursor_ ? at + 1 : FirstX(), true);
    case Qt::Key_Left:
      return MoveCursor(cursor_ ? at - 1 : LastX(), true);
    case Qt::Key_PageDown:
      return MoveCursor(at + kCursorSteps, true);
    case Qt::Key_PageUp:
      return MoveCursor(at - kCursorSteps, true);
    case Qt::Key_Home:
      return MoveCursor(FirstX(), true);
    case Qt::Key_End:
      return MoveCursor(LastX(), true);
    default:
      QWidget::keyPressEvent(event);
  }
}

void LineChart::focusInEvent(QFocusEvent* event) {
  // Repainted to draw or remove the focus frame.
  QWidget::focusInEvent(event);
  update();
}

void LineChart::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void LineChart::resizeEvent(QResizeEvent* event) {
  // The layout depends on the size, so the whole chart is repainted.
  QWidget::resizeEvent(event);
  update();
}
