// A line chart drawn with QPainter: series of points over whole numbers along the bottom (rounds,
// games), each series told apart by its colour, its marker and the pattern of its line, a level
// drawn across (the goal), a legend, and a cursor at one place along the bottom that the mouse or
// the arrow keys move, with what the chart shows there in words. The axes, the grid and the level
// fall on whole device pixels at any scale, so that they stay sharp.
#pragma once

#include <QColor>
#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>
#include <optional>

struct ChartPoint {
  int x = 0;
  double y = 0;
  bool hollow = false;  // drawn as an outline: a Farkle
};

struct ChartSeries {
  QString name;
  QVector<ChartPoint> points;  // x ascending
};

class QFontMetricsF;
class QPainter;

class LineChart : public QWidget {
  Q_OBJECT
 public:
  explicit LineChart(QWidget* parent = nullptr);

  void SetSeries(QVector<ChartSeries> series);
  const QVector<ChartSeries>& Series() const { return series_; }
  // A level drawn across the chart with its label ("Goal 5,000"); nothing for none.
  void SetLevel(std::optional<double> y, const QString& label = {});
  // The titles of the two axes, how a value up the side is written, the lowest value shown (the
  // chart starts at 0 otherwise) and a value the side reaches whatever the points.
  void SetAxes(const QString& xTitle, const QString& yTitle);
  void SetValueText(std::function<QString(double)> text);
  void SetLowest(std::optional<double> lowest);
  void SetHighest(std::optional<double> highest);
  // The legend's words for a hollow marker ("Hollow marker: a Farkle"); none for no such entry.
  void SetHollowMeaning(const QString& words);
  // What the chart shows at a place along the bottom, in words: the cursor's readout.
  void SetReadout(std::function<QString(int x)> readout);
  // A small chart: no legend for a single series, smaller markers.
  void SetCompact(bool compact);

  // The cursor's place along the bottom; nothing before the mouse or a key has put it anywhere.
  std::optional<int> Cursor() const { return cursor_; }
  void SetCursor(std::optional<int> x);
  QString Readout() const;

  // The series' look: colour, marker and line pattern, all three different for eight series.
  static QColor SeriesColor(int series);
  // The rectangle the points are drawn in, in the widget's pixels.
  QRectF PlotArea() const;
  // Where a value lies up the side, in the widget's pixels.
  double YAt(double value) const;
  // The values written up the side, from the bottom.
  QStringList ValueLabels() const;
  // The colours of the axes, the grid and the level.
  static QColor AxisColor();
  static QColor GridColor();
  static QColor LevelColor();
  // Their thickness in device pixels at a scale.
  static int AxisWidth(qreal ratio);
  static int LevelWidth(qreal ratio);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The cursor moved, by the mouse or a key.
  void CursorMoved(int x);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Frame;  // where everything goes at the present size
  Frame Layout() const;
  // The range and steps of the values up the side and of the places along the bottom.
  void ScaleValues(Frame& f) const;
  // The values marked up the side, from the bottom, and the widest of them written.
  static QVector<double> ValueMarks(const Frame& f);
  qreal ValueLabelsWidth(const Frame& f, const QFontMetricsF& fm) const;
  // The legend's words: the series, the hollow marker's meaning, the level; none for a small
  // chart of one series.
  QStringList LegendEntries() const;
  // The grid with the values up the side, the places along the bottom, the axes' titles.
  void PaintScales(QPainter& p, const Frame& f) const;
  void PaintAxesAndLevel(QPainter& p, const Frame& f) const;
  void PaintSeries(QPainter& p, const Frame& f) const;
  void PaintLegend(QPainter& p, const Frame& f) const;
  // The cursor's readout in a box beside it, a line for each seat.
  void PaintReadoutBox(QPainter& p, const Frame& f, const QString& readout) const;
  void MoveCursor(int x, bool byKey);
  int FirstX() const;
  int LastX() const;
  bool Empty() const;

  QVector<ChartSeries> series_;
  std::optional<double> level_;
  QString levelLabel_;
  QString xTitle_, yTitle_;
  std::function<QString(double)> valueText_;
  std::optional<double> lowest_;
  std::optional<double> highest_;
  QString hollowMeaning_;
  std::function<QString(int)> readout_;
  bool compact_ = false;
  std::optional<int> cursor_;
  bool hovered_ = false;  // the mouse points at the plot: the readout shows beside the cursor
};
