// A small generator of our own (xoshiro256**), so that a seed gives the same dice on every
// platform and library version.
#pragma once

#include <cstdint>

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) { Seed(seed); }
  void Seed(std::uint64_t seed);
  // Inline: the die generators draw hundreds of numbers for every face they show.
  std::uint64_t Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
  }
  // Uniform in [0, 1), 53 bits.
  double NextDouble() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

 private:
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t s_[4];
};
