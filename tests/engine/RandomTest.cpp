// The random source's numbers for fixed seeds (xoshiro256** seeded through SplitMix64), so that
// a changed constant of the generator cannot pass unnoticed: farkle-sim's results and every
// replayed game depend on them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Random.h"

namespace {

TEST(RandomTest, EachSeedGivesItsOwnFixedNumbers) {
  struct Golden {
    std::uint64_t seed;
    std::vector<std::uint64_t> first;
  };
  const Golden golden[] = {
      {0, {0x99ec5f36cb75f2b4, 0xbf6e1f784956452a, 0x1a5f849d4933e6e0, 0x6aa594f1262d2d2c}},
      {1, {0xb3f2af6d0fc710c5, 0x853b559647364cea, 0x92f89756082a4514, 0x642e1c7bc266a3a7}},
      {20260101, {0x57e28e0407eb6ade, 0xae12aadc7d2056a3, 0x007b518906d1df4f, 0x98342917c27b3aeb}},
  };
  for (const Golden& g : golden) {
    RandomSource source(g.seed);
    for (std::uint64_t expected : g.first) EXPECT_EQ(source.Next(), expected) << "seed " << g.seed;
  }
}

TEST(RandomTest, NumbersInTheUnitIntervalComeFromTheTop53Bits) {
  RandomSource source(1);
  EXPECT_EQ(source.NextDouble(), 0.70292183315885048);
  EXPECT_EQ(source.NextDouble(), 0.52043661993885693);
  EXPECT_EQ(source.NextDouble(), 0.5741057000197225);
}

TEST(RandomTest, SeedingAgainRestartsTheSequence) {
  RandomSource source(7);
  const std::uint64_t first = source.Next();
  source.Next();
  source.Seed(7);
  EXPECT_EQ(source.Next(), first);
}

}  // namespace
