/*
 * Computes a share of wins and its Wilson score interval, with both bounds clamped to [0, 1].
 */
#include "tools/farkle-sim/Stats.h"

#include <algorithm>
#include <cmath>

Share WilsonShare(long long wins, long long games, double z) {
  // Zero or negative games would divide by zero, so they give share 0 spanning all of [0, 1].
  if (games <= 0) return {0, 0, 1};
  const double n = static_cast<double>(games);
  const double p = static_cast<double>(wins) / n;
  const double z2 = z * z;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}
