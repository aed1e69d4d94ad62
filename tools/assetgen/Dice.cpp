// The die faces: eight colour sets of six faces, drawn smooth at eight times the size, boxed
// down to 29 x 31 and then matched to a 16-colour palette made for each set.
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "Generators.h"
#include "PaletteBmp.h"
#include "assets/Catalogue.h"

namespace AssetGen {
namespace {

constexpr int kScale = 8;

struct Look {
  QColor body, pip, outline;
  QColor tray;   // the tray the die stands on, seen in its rounded corners
  bool glowing;  // the Digi dice: flat black with lit pips
};

// The sets drawn with pips, in the catalogue's order (the last set, Digi-2, shows digits).
struct Paint {
  QColor body, pip, outline;
  bool glowing;
};
const Paint kPaints[] = {
    {QColor(28, 72, 204), Qt::white, QColor(8, 20, 70), false},              // Blue
    {QColor(208, 24, 24), Qt::white, QColor(70, 6, 6), false},               // Red
    {QColor(124, 40, 170), Qt::white, QColor(40, 10, 60), false},            // Purple
    {QColor(176, 176, 180), QColor(10, 10, 10), QColor(60, 60, 64), false},  // Gray
    {QColor(34, 34, 38), Qt::white, QColor(0, 0, 0), false},                 // Black
    {QColor(22, 146, 58), Qt::white, QColor(4, 50, 18), false},              // Green
    {QColor(0, 0, 0), QColor(0, 255, 0), QColor(0, 150, 0), true},           // Digi-1
};
constexpr int kPipSets = sizeof(kPaints) / sizeof(kPaints[0]);
static_assert(kPipSets + 1 == Assets::kDieSetCount, "one paint for every set with pips");

// The look of a set with pips, on its tray colour.
Look LookOf(int set) {
  const Paint& paint = kPaints[set];
  const Assets::Rgb& tray = Assets::kDieSets[set].tray;
  return {paint.body, paint.pip, paint.outline, QColor(tray.red, tray.green, tray.blue),
          paint.glowing};
}

QString FaceFile(const QString& dir, const Assets::DieSet& set, int face) {
  return dir + "/" + QString::fromStdString(Assets::SourceOf(set, face));
}

QColor Blend(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                          a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Light to dark shades of the body: the lit top left of the face down to the shaded edge.
QColor Shade(const Look& look, int k) {
  static const double kLight[] = {0.45, 0.26, 0.12, 0.0, 0.0, 0.0, 0.0};
  static const double kDark[] = {0.0, 0.0, 0.0, 0.0, 0.18, 0.36, 0.55};
  const QColor lit = Blend(look.body, Qt::white, kLight[k]);
  return Blend(lit, Qt::black, kDark[k]);
}

QVector<QRgb> Palette(const Look& look) {
  QVector<QRgb> p;
  p << look.tray.rgb() << look.outline.rgb() << Blend(look.tray, look.outline, 0.5).rgb();
  if (look.glowing) {
    for (double t : {0.08, 0.16, 0.3, 0.45, 0.6, 0.8}) p << Blend(Qt::black, look.pip, t).rgb();
    p << look.pip.rgb() << Blend(look.pip, Qt::white, 0.5).rgb() << QColor(24, 24, 24).rgb()
      << QColor(50, 60, 50).rgb() << Blend(look.outline, Qt::black, 0.5).rgb();
  } else {
    for (int k = 0; k < 7; ++k) p << Shade(look, k).rgb();
    p << look.pip.rgb() << Blend(look.pip, Shade(look, 3), 0.35).rgb()
      << Blend(look.pip, Shade(look, 3), 0.7).rgb()
      << Blend(look.outline, Shade(look, 5), 0.5).rgb()
      << Blend(look.tray, Shade(look, 5), 0.5).rgb();
  }
  return p;
}

// Pip centres on the 26-pixel face, as a 3 x 3 grid: 0 1 2 / 3 4 5 / 6 7 8.
QVector<int> PipCells(int value) {
  switch (value) {
    case 1:
      return {4};
    case 2:
      return {2, 6};
    case 3:
      return {2, 4, 6};
    case 4:
      return {0, 2, 6, 8};
    case 5:
      return {0, 2, 4, 6, 8};
    default:
      return {0, 2, 3, 5, 6, 8};
  }
}

// Averages each kScale x kScale block into one pixel.
QImage BoxDown(const QImage& big) {
  const int w = big.width() / kScale, h = big.height() / kScale;
  QImage out(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      long r = 0, g = 0, b = 0;
      for (int j = 0; j < kScale; ++j)
        for (int i = 0; i < kScale; ++i) {
          const QRgb c = big.pixel(x * kScale + i, y * kScale + j);
          r += qRed(c), g += qGreen(c), b += qBlue(c);
        }
      const int n = kScale * kScale;
      out.setPixel(x, y, qRgb(int(r / n), int(g / n), int(b / n)));
    }
  return out;
}

QImage DrawDie(const Look& look, int value) {
  QImage big(29 * kScale, 31 * kScale, QImage::Format_RGB32);
  big.fill(look.tray);
  QPainter p(&big);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(kScale, kScale);

  // The die's body: its lower edge shows below the face as the side of a cube seen from above.
  QPainterPath body;
  body.addRoundedRect(QRectF(0.5, 0.5, 28, 30), 6, 6);
  p.setPen(QPen(look.outline, 1.0));
  p.setBrush(look.glowing ? QColor(18, 18, 18) : Shade(look, 5));
  p.drawPath(body);

  const QRectF face(1.5, 1.5, 26, 26);
  if (look.glowing) {
    p.setPen(QPen(QColor(50, 60, 50), 0.8));
    p.setBrush(Qt::black);
  } else {
    QRadialGradient light(QPointF(6, 5), 34);
    light.setColorAt(0.0, Shade(look, 1));
    light.setColorAt(0.5, Shade(look, 3));
    light.setColorAt(1.0, Shade(look, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
  }
  p.drawRoundedRect(face, 5, 5);

  for (int cell : PipCells(value)) {
    const QPointF c(7.8 + 6.7 * (cell % 3), 7.8 + 6.7 * (cell / 3));
    p.setPen(Qt::NoPen);
    if (look.glowing) {
      p.setBrush(Blend(Qt::black, look.pip, 0.3));
      p.drawEllipse(c, 3.3, 3.3);
      p.setBrush(look.pip);
      p.drawEllipse(c, 2.5, 2.5);
    } else {
      // A pip is a dimple: shaded on its upper left rim, lit on its lower right.
      p.setBrush(Shade(look, 6));
      p.drawEllipse(c - QPointF(0.5, 0.5), 3.1, 3.1);
      p.setBrush(look.pip);
      p.drawEllipse(c + QPointF(0.2, 0.2), 2.7, 2.7);
    }
  }
  p.end();
  return BoxDown(big);
}

// A seven-segment digit, lit green on black, with the unlit segments faintly visible.
QImage DrawDigit(int value) {
  static const char* kLit[] = {"bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc"};
  QImage big(25 * kScale, 25 * kScale, QImage::Format_RGB32);
  big.fill(Qt::black);
  QPainter p(&big);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(kScale, kScale);
  const double l = 7, r = 18, t = 2.5, m = 12.5, b = 22.5, th = 3.0, h = th / 2;
  auto horizontal = [&](double y) {
    QPolygonF s;
    s << QPointF(l + h, y) << QPointF(l + th, y - h) << QPointF(r - th, y - h) << QPointF(r - h, y)
      << QPointF(r - th, y + h) << QPointF(l + th, y + h);
    return s;
  };
  auto vertical = [&](double x, double y0, double y1) {
    QPolygonF s;
    s << QPointF(x, y0 + h) << QPointF(x + h, y0 + th) << QPointF(x + h, y1 - th)
      << QPointF(x, y1 - h) << QPointF(x - h, y1 - th) << QPointF(x - h, y0 + th);
    return s;
  };
  const struct {
    char name;
    QPolygonF shape;
  } segments[] = {{'a', horizontal(t)},     {'g', horizontal(m)},     {'d', horizontal(b)},
                  {'f', vertical(l, t, m)}, {'b', vertical(r, t, m)}, {'e', vertical(l, m, b)},
                  {'c', vertical(r, m, b)}};
  const QString lit = QString::fromLatin1(kLit[value - 1]);
  p.setPen(Qt::NoPen);
  for (const auto& s : segments) {
    p.setBrush(lit.contains(QLatin1Char(s.name)) ? QColor(0, 255, 0) : QColor(0, 34, 0));
    p.drawPolygon(s.shape);
  }
  p.end();
  return BoxDown(big);
}

QVector<QRgb> GreenRamp() {
  QVector<QRgb> p;
  for (int i = 0; i < 16; ++i) p << qRgb(0, i * 17, 0);
  return p;
}

}  // namespace

bool WriteDice(const QString& dir) {
  QDir().mkpath(dir + "/dice");
  QDir().mkpath(dir + "/bitmaps");
  bool ok = true;
  for (int set = 0; set < kPipSets; ++set) {
    const Look look = LookOf(set);
    for (int v = 1; v <= 6; ++v)
      ok &= WritePaletteBmp(FaceFile(dir, Assets::kDieSets[set], v), DrawDie(look, v),
                            Palette(look), Assets::kDieBits);
  }
  for (int v = 1; v <= 6; ++v)
    ok &= WritePaletteBmp(FaceFile(dir, Assets::kDieSets[kPipSets], v), DrawDigit(v), GreenRamp(),
                          Assets::kDieBits);
  // The about box shows the blue five on its own light grey ground, which its corners show.
  Look about = LookOf(0);
  about.tray = QColor(192, 192, 192);
  ok &= WritePaletteBmp(dir + "/" + Assets::kAboutDie.file, DrawDie(about, 5), Palette(about),
                        Assets::kAboutDie.bits);
  return ok;
}

}  // namespace AssetGen
