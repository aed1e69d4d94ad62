// The arithmetic of the results: shares with their confidence intervals.
#pragma once

// A share in [0, 1] and its interval.
struct Share {
  double share = 0;
  double low = 0;
  double high = 0;
};

// z of the two-sided 95% interval of the normal distribution.
constexpr double kZ95 = 1.959963984540054;

// The Wilson score interval of wins out of games: unlike the normal approximation it stays inside
// [0, 1] and keeps its coverage near 0 and 1. No games give a share of 0 in [0, 1].
Share WilsonShare(long long wins, long long games, double z = kZ95);
