/*
 * Fills the generator's four state words from one 64-bit seed, using four successive SplitMix64
 * outputs.
 */
#include "engine/Random.h"

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
}  // namespace

void RandomSource::Seed(std::uint64_t seed) {
  for (auto& s : s_) s = SplitMix(seed);
}
