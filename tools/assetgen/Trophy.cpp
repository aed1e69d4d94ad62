// The winner's trophy and the program's icon, drawn with QPainter.
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

#include "Generators.h"

namespace AssetGen {
namespace {

const QColor kNavy(0, 0, 128);

// Polished silver across [x0, x1]: bright bands where the room's light is reflected.
QLinearGradient Silver(double x0, double x1) {
  QLinearGradient g(x0, 0, x1, 0);
  g.setColorAt(0.00, QColor(84, 88, 104));
  g.setColorAt(0.14, QColor(188, 192, 206));
  g.setColorAt(0.28, QColor(252, 252, 255));
  g.setColorAt(0.42, QColor(176, 180, 194));
  g.setColorAt(0.66, QColor(118, 122, 138));
  g.setColorAt(0.84, QColor(214, 218, 230));
  g.setColorAt(1.00, QColor(92, 96, 112));
  return g;
}

bool SavePng(const QImage& img, const QString& path) {
  if (!img.save(path, "PNG")) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

void DrawCup(QPainter& p) {
  const double mid = 141.5;
  // Handles first, so the bowl covers where they join it.
  for (int side : {-1, 1}) {
    QPainterPath h;
    h.moveTo(mid + side * 68, 50);
    h.cubicTo(mid + side * 128, 40, mid + side * 126, 120, mid + side * 48, 150);
    p.setBrush(Qt::NoBrush);
    p.setPen(
        QPen(QBrush(Silver(mid + side * 128, mid + side * 40)), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(h);
    p.setPen(QPen(QColor(255, 255, 255, 150), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(h.translated(side * -1.5, -2));
  }
  // The bowl.
  QPainterPath bowl;
  bowl.moveTo(mid - 76, 30);
  bowl.cubicTo(mid - 78, 120, mid - 40, 170, mid - 12, 182);
  bowl.lineTo(mid + 12, 182);
  bowl.cubicTo(mid + 40, 170, mid + 78, 120, mid + 76, 30);
  bowl.closeSubpath();
  p.setPen(QPen(QColor(60, 64, 80), 1));
  p.setBrush(Silver(mid - 78, mid + 78));
  p.drawPath(bowl);
  // A soft shadow under the lip and a glint on the bowl.
  QLinearGradient lip(0, 30, 0, 60);
  lip.setColorAt(0, QColor(40, 40, 60, 120));
  lip.setColorAt(1, QColor(40, 40, 60, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(lip);
  p.drawPath(bowl);
  p.setBrush(QColor(255, 255, 255, 90));
  p.drawEllipse(QRectF(mid - 52, 62, 10, 60));
  // The rim, seen from a little above: the inside of the cup is in shadow.
  p.setPen(QPen(QBrush(Silver(mid - 78, mid + 78)), 4));
  QLinearGradient inside(0, 22, 0, 40);
  inside.setColorAt(0, QColor(50, 52, 66));
  inside.setColorAt(1, QColor(140, 144, 160));
  p.setBrush(inside);
  p.drawEllipse(QRectF(mid - 76, 21, 152, 18));

  // Stem with a knop, then the foot.
  p.setPen(QPen(QColor(60, 64, 80), 1));
  p.setBrush(Silver(mid - 10, mid + 10));
  p.drawRect(QRectF(mid - 9, 180, 18, 50));
  p.setBrush(Silver(mid - 22, mid + 22));
  p.drawEllipse(QRectF(mid - 22, 196, 44, 16));
  QPainterPath foot;
  foot.moveTo(mid - 14, 228);
  foot.cubicTo(mid - 20, 244, mid - 50, 250, mid - 58, 256);
  foot.lineTo(mid + 58, 256);
  foot.cubicTo(mid + 50, 250, mid + 20, 244, mid + 14, 228);
  foot.closeSubpath();
  p.setBrush(Silver(mid - 58, mid + 58));
  p.drawPath(foot);
  p.drawRoundedRect(QRectF(mid - 62, 254, 124, 8), 3, 3);
}

void DrawBase(QPainter& p) {
  // A square plinth of dark polished wood: its top seen a little from above, then its front.
  QPolygonF top;
  top << QPointF(64, 262) << QPointF(219, 262) << QPointF(230, 274) << QPointF(53, 274);
  QLinearGradient topShade(0, 262, 0, 274);
  topShade.setColorAt(0, QColor(120, 80, 52));
  topShade.setColorAt(1, QColor(82, 52, 34));
  p.setPen(QPen(QColor(30, 18, 12), 1));
  p.setBrush(topShade);
  p.drawPolygon(top);
  QLinearGradient front(53, 0, 230, 0);
  front.setColorAt(0, QColor(52, 32, 22));
  front.setColorAt(0.3, QColor(96, 62, 40));
  front.setColorAt(0.55, QColor(74, 46, 30));
  front.setColorAt(1, QColor(40, 24, 16));
  p.setBrush(front);
  p.drawRect(QRectF(53, 274, 177, 114));
  p.setPen(QPen(QColor(150, 104, 70), 1));
  p.drawLine(QPointF(54, 275), QPointF(229, 275));

  // The plaque, light grey brushed metal held by four screws.
  const QRectF plaque(75, 307, 138, 59);
  QLinearGradient metal(0, plaque.top(), 0, plaque.bottom());
  metal.setColorAt(0, QColor(226, 226, 230));
  metal.setColorAt(0.5, QColor(204, 204, 210));
  metal.setColorAt(1, QColor(184, 184, 192));
  p.setPen(QPen(QColor(110, 110, 120), 1));
  p.setBrush(metal);
  p.drawRoundedRect(plaque.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  p.setPen(QPen(QColor(245, 245, 250), 1));
  p.drawLine(QPointF(77, 308.5), QPointF(211, 308.5));
  for (double sx : {plaque.left() + 6, plaque.right() - 6})
    for (double sy : {plaque.top() + 6, plaque.bottom() - 6}) {
      QRadialGradient head(QPointF(sx - 1, sy - 1), 4);
      head.setColorAt(0, QColor(250, 250, 250));
      head.setColorAt(1, QColor(120, 120, 130));
      p.setPen(QPen(QColor(80, 80, 90), 0.8));
      p.setBrush(head);
      p.drawEllipse(QPointF(sx, sy), 3.2, 3.2);
      p.setPen(QPen(QColor(70, 70, 80), 1));
      p.drawLine(QPointF(sx - 2, sy + 1.2), QPointF(sx + 2, sy - 1.2));
    }
}

// A blue die showing five, for the window and the desktop.
QImage DrawIcon(int n) {
  QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(n / 64.0, n / 64.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(10, 24, 80));
  p.drawRoundedRect(QRectF(3, 5, 58, 58), 12, 12);  // the shaded side below
  QRadialGradient light(QPointF(20, 16), 60);
  light.setColorAt(0, QColor(110, 150, 255));
  light.setColorAt(0.5, QColor(40, 84, 214));
  light.setColorAt(1, QColor(20, 50, 160));
  p.setPen(QPen(QColor(8, 20, 70), n >= 32 ? 1.5 : 2.5));
  p.setBrush(light);
  p.drawRoundedRect(QRectF(3, 2, 58, 56), 12, 12);
  p.setPen(Qt::NoPen);
  for (QPointF c :
       {QPointF(17, 16), QPointF(47, 16), QPointF(32, 30), QPointF(17, 44), QPointF(47, 44)}) {
    p.setBrush(QColor(12, 30, 100));
    p.drawEllipse(c - QPointF(0.8, 0.8), 6.6, 6.6);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 6, 6);
  }
  p.end();
  return img;
}

}  // namespace

bool WriteTrophy(const QString& dir) {
  QDir().mkpath(dir + "/images");
  QImage img(283, 393, QImage::Format_RGB32);
  img.fill(kNavy);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // A soft glow behind the cup that fades to the window's navy well inside the edges.
  QRadialGradient glow(QPointF(141.5, 130), 125);
  glow.setColorAt(0, QColor(40, 40, 170));
  glow.setColorAt(1, kNavy);
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(141.5, 130), 125, 125);
  DrawBase(p);
  DrawCup(p);
  p.end();
  return SavePng(img, dir + "/images/trophy.png");
}

bool WriteIcons(const QString& dir) {
  QDir().mkpath(dir + "/icons");
  bool ok = true;
  for (int n : {16, 24, 32, 48, 64, 128, 256})
    ok &= SavePng(DrawIcon(n), QString("%1/icons/farkle-%2.png").arg(dir).arg(n));
  return ok;
}

}  // namespace AssetGen
