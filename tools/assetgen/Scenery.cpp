// The five backgrounds, painted pixel by pixel from gradients, fractal noise and soft light.
// The labels of the table stand on their lower half in bright green, so that half is kept
// to middle and dark tones of calm texture, never bright green.
#include <QDir>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "Generators.h"
#include "Noise.h"
#include "assets/Catalogue.h"

namespace AssetGen {
namespace {

struct Rgb {
  double r, g, b;
};
Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Rgb operator*(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }
Rgb Lerp(Rgb a, Rgb b, double t) { return a + (b + a * -1) * t; }
Rgb Screen(Rgb a, Rgb light, double k) {  // adds light without going past white
  return {a.r + (255 - a.r) * Clamp01(light.r / 255 * k),
          a.g + (255 - a.g) * Clamp01(light.g / 255 * k),
          a.b + (255 - a.b) * Clamp01(light.b / 255 * k)};
}

// Renders `paint` with 3 x 3 samples a pixel.
QImage Render(int w, int h, const std::function<Rgb(double, double)>& paint) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgb sum{0, 0, 0};
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) sum = sum + paint(x + (i + 0.5) / 3, y + (j + 0.5) / 3);
      sum = sum * (1.0 / 9);
      auto c = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
      img.setPixel(x, y, qRgb(c(sum.r), c(sum.g), c(sum.b)));
    }
  return img;
}

// Darkens toward the corners, like a lens.
double Vignette(double x, double y, int w, int h, double strength) {
  const double dx = x / w - 0.5, dy = y / h - 0.5;
  return 1 - strength * (dx * dx + dy * dy) * 2;
}

// --- A yellow flower in a shady garden ------------------------------------------------------

Rgb Flower(double x, double y, int w, int h) {
  // Blurred foliage with soft spots of light; deep in the shade toward the bottom.
  const double n = Fbm(x / 70, y / 70, 11, 4);
  Rgb c = Lerp({18, 48, 40}, {52, 78, 34}, SmoothStep(0.3, 0.75, n));
  c = Lerp(c, {16, 34, 38}, SmoothStep(0.35, 1.0, y / h) * 0.55);
  // Out-of-focus glints of sunlight between the leaves: soft round discs.
  const double cell = 34;
  const int gx = int(std::floor(x / cell)), gy = int(std::floor(y / cell));
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      const int cx = gx + i, cy = gy + j;
      if (Hash2(cx, cy, 14) > 0.45) continue;
      const double bx = (cx + Hash2(cx, cy, 15)) * cell, by = (cy + Hash2(cx, cy, 16)) * cell;
      const double radius = 6 + 10 * Hash2(cx, cy, 17);
      const double d = std::hypot(x - bx, y - by) / radius;
      const double disc = (1 - SmoothStep(0.85, 1.0, d)) * (0.7 + 0.3 * d);
      c = Screen(c, {210, 225, 160}, disc * 0.28 * (1 - SmoothStep(0.3, 0.7, by / h)));
    }

  // The stem and a leaf.
  const double cx = w * 0.5, cy = h * 0.33, R = w * 0.31;
  const double stemX = cx + 10 * std::sin((y - cy) / 90.0) + (y - cy) * 0.12;
  const double ds = std::fabs(x - stemX);
  if (y > cy && ds < 4.5) c = Lerp({40, 96, 36}, {20, 54, 22}, (x - stemX + 4.5) / 9);
  {
    const double lx = x - (stemX + 30), ly = y - (h * 0.73);
    const double a = 0.5, u = lx * std::cos(a) + ly * std::sin(a),
                 v = -lx * std::sin(a) + ly * std::cos(a);
    const double half = 40, width = 13 * std::sqrt(std::max(0.0, 1 - (u / half) * (u / half)));
    if (std::fabs(v) < width) {
      const double vein = std::exp(-std::fabs(v) / 1.2) * 0.3;
      c = Lerp({34, 82, 30}, {22, 56, 26}, Clamp01(v / width * 0.5 + 0.5)) + Rgb{30, 40, 20} * vein;
    }
  }

  // The head: two rings of petals around a brown centre, seen a little from below.
  const double px = x - cx, py = (y - cy) / 0.9;
  const double r = std::hypot(px, py) / R, theta = std::atan2(py, px);
  const double heart = 0.3;
  auto petals = [&](int count, double offset, double length, double tone) -> std::pair<bool, Rgb> {
    const double slot = (theta + M_PI) / (2 * M_PI) * count + offset;
    const double d = slot - std::floor(slot) - 0.5;  // -0.5..0.5 across a petal
    const double wobble = 0.06 * (Hash2(int(std::floor(slot)), 3, 99) - 0.5);
    const double along = (r - heart * 0.8) / (length + wobble - heart * 0.8);
    if (along < 0 || along > 1) return {false, {}};
    const double halfWidth = 0.42 * std::pow(std::sin(M_PI * std::pow(along, 0.75)), 0.8);
    if (std::fabs(d) > halfWidth) return {false, {}};
    const double edge = std::fabs(d) / halfWidth;
    const double vein = 0.1 * std::sin(d * 60) * (1 - along);
    Rgb p = Lerp({236, 150, 10}, {255, 214, 40}, SmoothStep(0, 0.5, along));
    p = Lerp(p, {255, 236, 120}, SmoothStep(0.55, 1, along) * 0.4);
    return {true, p * (tone * (1 - 0.28 * edge * edge) * (1 + vein))};
  };
  if (auto front = petals(16, 0.0, 1.0, 1.0); front.first)
    c = front.second;
  else if (auto back = petals(16, 0.5, 0.9, 0.78); back.first)
    c = back.second;
  if (r < heart) {
    const double seeds =
        0.5 + 0.5 * std::sin(r * R * 1.9 + theta * 8) * std::sin(r * R * 1.9 - theta * 13);
    Rgb d = Lerp({52, 28, 8}, {120, 70, 20}, seeds * 0.6 + 0.4 * Fbm(px / 4, py / 4, 13, 2));
    d = d * (1 - 0.45 * (1 - r / heart) * (1 - r / heart));  // a darker eye in the middle
    d = Lerp(d, {170, 110, 20}, SmoothStep(0.8, 1.0, r / heart) * 0.5);
    c = d;
  }
  // Sunlight falls from the upper left.
  c = Screen(c, {255, 240, 200}, 0.25 * std::exp(-std::hypot(x, y) / 180));
  return c * Vignette(x, y, w, h, 0.6);
}

// --- A spiral galaxy among stars ----------------------------------------------------------

struct Star {
  double x, y, size, bright;
  Rgb colour;
};

std::vector<Star> Stars(int w, int h, int count, std::uint64_t seed) {
  Rng rng(seed);
  std::vector<Star> stars;
  for (int i = 0; i < count; ++i) {
    const double b = std::pow(rng.Uniform(), 4.0);
    const double hue = rng.Uniform();
    const Rgb colour =
        hue < 0.3 ? Rgb{255, 220, 190} : (hue < 0.7 ? Rgb{255, 255, 255} : Rgb{190, 210, 255});
    stars.push_back({rng.Range(0, w), rng.Range(0, h), 0.3 + 0.9 * b, 0.15 + 0.85 * b, colour});
  }
  return stars;
}

// Stars are laid on the finished picture, each a small soft point of light.
void AddStars(QImage& img, const std::vector<Star>& stars) {
  for (const Star& s : stars)
    for (int y = int(s.y) - 3; y <= int(s.y) + 3; ++y)
      for (int x = int(s.x) - 3; x <= int(s.x) + 3; ++x) {
        if (!img.valid(x, y)) continue;
        const double d2 = (x + 0.5 - s.x) * (x + 0.5 - s.x) + (y + 0.5 - s.y) * (y + 0.5 - s.y);
        const QRgb p = img.pixel(x, y);
        const Rgb c = Screen({double(qRed(p)), double(qGreen(p)), double(qBlue(p))}, s.colour,
                             s.bright * std::exp(-d2 / (s.size * s.size)));
        img.setPixel(x, y, qRgb(int(c.r), int(c.g), int(c.b)));
      }
}

Rgb Galaxy(double x, double y, int w, int h) {
  // Deep space with faint clouds of gas.
  const double gas = Fbm(x / 90, y / 90, 21, 5);
  Rgb c = Lerp({4, 4, 14}, {34, 16, 52}, SmoothStep(0.45, 0.85, gas));
  c = Lerp(c, {12, 24, 56}, SmoothStep(0.5, 0.9, Fbm(x / 60 + 9, y / 60, 22, 4)) * 0.6);

  // The galaxy: a disc tilted away from us, turned a little.
  const double cx = w * 0.5, cy = h * 0.36, turn = -0.45;
  const double dx = x - cx, dy = y - cy;
  const double u = dx * std::cos(turn) + dy * std::sin(turn),
               v = (-dx * std::sin(turn) + dy * std::cos(turn)) / 0.42;
  const double r = std::hypot(u, v) / 175, theta = std::atan2(v, u);
  const double arms = std::pow(0.5 + 0.5 * std::cos(2 * (theta - std::log(r + 0.05) / 0.32)), 2.5);
  const double clumps = Fbm(u / 12, v / 12, 23, 4);
  const double disc = std::exp(-r / 0.32);
  const double dust =
      SmoothStep(0.55, 0.75, 0.5 + 0.5 * std::cos(2 * (theta - std::log(r + 0.05) / 0.32) + 0.9)) *
      SmoothStep(0.05, 0.2, r) * 0.7;
  const double light = disc * (0.25 + 1.1 * arms * (0.5 + clumps)) * (1 - dust * 0.8);
  c = Screen(c, {160, 180, 255}, light * 1.1);
  const double nebulae = SmoothStep(0.68, 0.8, clumps) * arms * disc * 2;
  c = Screen(c, {255, 110, 170}, nebulae * 0.5);
  const double bulge = std::exp(-std::pow(r / 0.11, 2)) + 0.35 * std::exp(-r / 0.12);
  c = Screen(c, {255, 226, 180}, bulge * 1.3);
  return c;
}

// --- The open ocean under a summer sky ----------------------------------------------------

Rgb Ocean(double x, double y, int w, int h) {
  const double horizon = h * 0.37;
  if (y < horizon) {
    const double t = y / horizon;
    Rgb c = Lerp({52, 108, 186}, {176, 206, 232}, std::pow(t, 1.6));
    const double cloud = SmoothStep(0.5, 0.78, Fbm(x / 80, y / 30 + 3, 31, 6) * (0.7 + 0.5 * t));
    c = Lerp(c,
             Lerp(Rgb{250, 250, 252}, Rgb{190, 198, 214},
                  SmoothStep(0.5, 1, Fbm(x / 20, y / 12, 32, 3))),
             cloud * 0.85);
    return c;
  }
  // Water seen in perspective: long swells and small ripples, lit by the slope that faces the sky.
  const double depth = (y - horizon) / (h - horizon);  // 0 at the horizon, 1 at the bottom
  const double dist = 1 / (depth + 0.03);
  const double u = (x - w / 2.0) / (depth + 0.03) / 90;
  auto height = [&](double v) {
    return 0.6 * std::sin(v * 2.1 + u * 0.35 + 2.5 * Fbm(u * 0.3, v * 0.3, 34, 3)) +
           Fbm(u * 1.3, v * 3.2, 33, 5);
  };
  const double v = dist * 1.2;
  const double slope = (height(v + 0.05) - height(v)) / 0.05;
  Rgb c = Lerp({70, 124, 170}, {12, 48, 92}, std::pow(depth, 0.55));
  const double calm = 1 - 0.45 * SmoothStep(0.3, 0.8, depth);
  c = c * (1 + 0.16 * std::tanh(slope * 0.5) * calm);
  c = Screen(c, {200, 220, 240}, SmoothStep(0.8, 2.2, slope) * 0.25 * calm);
  // The sun's glitter toward the horizon.
  const double glitter =
      std::exp(-std::pow((x - w * 0.62) / (18 + 60 * depth), 2)) * std::exp(-depth * 6);
  c = Screen(c, {255, 245, 220}, glitter * SmoothStep(0.5, 1.8, slope) * 1.2);
  return c * Vignette(x, y, w, h, 0.25);
}

// --- A sunset over the sea ------------------------------------------------------------------

Rgb Sunset(double x, double y, int w, int h) {
  const double horizon = h * 0.52, sunX = w * 0.56, sunY = horizon - 12, sunR = 20;
  if (y < horizon) {
    const double t = y / horizon;
    Rgb c = t < 0.5 ? Lerp({38, 30, 88}, {150, 62, 112}, t / 0.5)
                    : (t < 0.8 ? Lerp({150, 62, 112}, {240, 120, 60}, (t - 0.5) / 0.3)
                               : Lerp({240, 120, 60}, {255, 190, 100}, (t - 0.8) / 0.2));
    // Long thin clouds, dark above and lit pink and gold from below.
    const double streak = Fbm(x / 110, y / 9, 41, 5);
    const double cloud = SmoothStep(0.52, 0.7, streak) * (0.4 + 0.6 * t);
    const Rgb lit = Lerp({255, 150, 120}, {255, 200, 110}, t);
    c = Lerp(
        c,
        Lerp({70, 40, 80}, lit, SmoothStep(0.35, 1, t) * 0.8 + 0.2 * SmoothStep(0.6, 0.8, streak)),
        cloud * 0.8);
    const double d = std::hypot(x - sunX, y - sunY);
    c = Screen(c, {255, 200, 120}, 0.9 * std::exp(-d / 45));
    if (d < sunR) c = Lerp({255, 246, 214}, {255, 214, 140}, d / sunR);
    // A headland in silhouette on the left.
    const double land =
        horizon - 6 - 26 * SmoothStep(w * 0.42, 0, x) * (0.8 + 0.4 * Fbm(x / 25, 0, 42, 3));
    if (y > land) c = Lerp({36, 20, 40}, {60, 30, 50}, Fbm(x / 8, y / 8, 43, 2) * 0.6);
    return c;
  }
  // The sea: darkening toward us, with the sun's broken path on the ripples.
  const double depth = (y - horizon) / (h - horizon);
  const double z = 1 / (depth + 0.05);
  const double ripple = Fbm((x - w / 2.0) * z / 25, z * 6, 44, 4);
  Rgb c = Lerp({110, 56, 84}, {26, 16, 44}, std::pow(depth, 0.5));
  c = c * (0.85 + 0.3 * (ripple - 0.5));
  const double path = std::exp(-std::pow((x - sunX) / (14 + 40 * depth), 2));
  const double glints =
      SmoothStep(0.5, 0.68, ripple) * path * (1 - 0.85 * SmoothStep(0, 0.6, depth));
  c = Screen(c, {255, 170, 80}, glints * 0.9);
  return c * Vignette(x, y, w, h, 0.3);
}

// --- Blue water with light playing on it -------------------------------------------------

// The bright web of light under moving water: near the edges between cells of scattered points.
double Caustic(double x, double y, std::uint32_t seed) {
  double f1 = 9, f2 = 9;
  const int cx = int(std::floor(x)), cy = int(std::floor(y));
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      const double px = cx + i + Hash2(cx + i, cy + j, seed),
                   py = cy + j + Hash2(cx + i, cy + j, seed + 7);
      const double d = std::hypot(x - px, y - py);
      if (d < f1)
        f2 = f1, f1 = d;
      else if (d < f2)
        f2 = d;
    }
  return std::exp(-(f2 - f1) / 0.07);
}

Rgb Water(double x, double y, int w, int h) {
  const double t = y / h;
  const double wx = x / 34 + 0.6 * Fbm(x / 60, y / 60, 51, 3),
               wy = y / 34 + 0.6 * Fbm(x / 60 + 5, y / 60, 52, 3);
  Rgb c = Lerp({30, 118, 182}, {10, 58, 128}, t);
  c = c * (0.85 + 0.3 * Fbm(x / 50, y / 50, 53, 4));
  const double light = 0.65 * Caustic(wx, wy, 54) + 0.45 * Caustic(wx * 1.7 + 3, wy * 1.7, 55);
  const double calm = 1 - 0.5 * SmoothStep(0.35, 0.7, t);  // quieter where the labels stand
  c = Screen(c, {150, 225, 255}, light * 0.55 * calm);
  // Sunbeams slanting down through the water.
  const double beam =
      std::pow(0.5 + 0.5 * std::sin((x + y * 0.45) / 19 + 2 * Fbm(x / 40, 0, 56, 2)), 6);
  c = Screen(c, {170, 220, 255}, beam * 0.12 * (1 - t));
  return c * Vignette(x, y, w, h, 0.35);
}

bool Save(const QImage& img, const QString& path) {
  if (!img.save(path, "JPEG", 88)) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

bool WriteScenery(const QString& dir) {
  QDir().mkpath(dir + "/scenery");
  bool ok = true;
  // The painting of each built-in scene, in the catalogue's order, with the stars it has.
  const struct {
    Rgb (*paint)(double, double, int, int);
    int stars;
  } paintings[] = {{Flower, 0}, {Galaxy, 320}, {Ocean, 0}, {Sunset, 0}, {Water, 0}};
  static_assert(sizeof(paintings) / sizeof(paintings[0]) == Assets::kSceneCount);
  for (int i = 0; i < Assets::kSceneCount; ++i) {
    const Assets::EmbeddedFile& f = Assets::FileWithId(Assets::kScenes[i].fileId);
    const auto paint = paintings[i].paint;
    QImage img = Render(f.width, f.height,
                        [&](double x, double y) { return paint(x, y, f.width, f.height); });
    if (paintings[i].stars) AddStars(img, Stars(f.width, f.height, paintings[i].stars, 2002));
    ok &= Save(img, dir + "/" + QString::fromStdString(Assets::SourceOf(f)));
  }
  return ok;
}

}  // namespace AssetGen
