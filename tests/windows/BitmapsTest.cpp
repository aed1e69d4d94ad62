// The dice on high-density screens: enlarged by a whole-number factor, pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "windows/Bitmaps.h"

namespace {

TEST(BitmapsTest, CrispEnlargesByTheLargestWholeFactorNotAboveTheScalePixelForPixel) {
  QImage image(3, 2, QImage::Format_RGB32);
  const QRgb colours[] = {qRgb(255, 0, 0),     qRgb(0, 0, 255), qRgb(0, 128, 0),
                          qRgb(255, 255, 255), qRgb(0, 0, 0),   qRgb(255, 255, 128)};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) image.setPixel(x, y, colours[y * 3 + x]);
  }
  const QPixmap pixmap = QPixmap::fromImage(image);

  struct Case {
    qreal ratio;
    int factor;
  };
  const Case cases[] = {{0.0, 1}, {1.0, 1},  {1.25, 1}, {1.5, 1},       {1.99, 1},
                        {2.0, 2}, {2.75, 2}, {3.0, 3},  {1.9999999, 2}, {4.0, 4}};
  for (const Case& c : cases) {
    const QPixmap crisp = Bitmaps::Crisp(pixmap, c.ratio);
    ASSERT_EQ(crisp.size(), pixmap.size() * c.factor) << c.ratio;
    // Marked with the screen's own density, so that each pixel covers whole device pixels.
    EXPECT_EQ(crisp.devicePixelRatio(), qMax(1.0, c.ratio)) << c.ratio;
    EXPECT_EQ(Bitmaps::WholeFactor(c.ratio), c.factor) << c.ratio;
    // Converting to the source's format lets pixel values be compared directly.
    const QImage big = crisp.toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y) {
      for (int x = 0; x < big.width(); ++x) {
        // Integer division maps each enlarged pixel back to its source: at factor 2, columns 0-1
        // and 2-3 come from source columns 0 and 1.
        ASSERT_EQ(big.pixel(x, y), image.pixel(x / c.factor, y / c.factor))
            << "ratio " << c.ratio << " at " << x << "," << y;
      }
    }
  }
}

TEST(BitmapsTest, CrispLeavesANullPixmapNull) {
  // A null pixmap stays null at ratio 2 rather than becoming an enlarged empty picture.
  EXPECT_TRUE(Bitmaps::Crisp(QPixmap(), 2).isNull());
}

}  // namespace
