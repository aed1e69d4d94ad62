// The die generators' two ways to their numbers, and the simulator's one draw per face: drawing
// from the host's generator directly gives the very faces that drawing through Random() gives;
// one draw per face is as uniform and as independent as the game's own generators.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "engine/Random.h"
#include "engine/Rules.h"
#include "engine/Seams.h"

namespace {

// A host that draws from its own generator, lends it to the die generators or not, and counts
// the numbers asked of Random().
class GeneratorHost final : public Host {
 public:
  GeneratorHost(std::uint64_t seed, bool lend, bool oncePerFace)
      : random_(seed), lend_(lend), oncePerFace_(oncePerFace) {}
  void Pause(int) override {}
  void Yield() override {}
  void Post(std::function<void()>) override {}
  double Random() override {
    ++draws;
    return random_.NextDouble();
  }
  DiceDraws Dice() override { return {lend_ ? &random_ : nullptr, oncePerFace_}; }
  bool PlayWave(const std::string&) override { return false; }
  void Beep() override {}
  void EndProgram() override {}
  long draws = 0;

 private:
  RandomSource random_;
  bool lend_, oncePerFace_;
};

// Faces from one of the generators, with the host bound for the while.
std::vector<int> Faces(GeneratorHost& host, int count, const std::function<int()>& die) {
  BindHost(&host);
  std::vector<int> faces;
  for (int i = 0; i < count; ++i) faces.push_back(die());
  BindHost(nullptr);
  return faces;
}

const std::function<int()> kGetDie2 = [] { return GetDie2(); };
const std::function<int()> kRandomDie = [] { return RandomDie(6); };

TEST(DiceDrawsTest, TheHostsGeneratorDrawnDirectlyGivesTheSameFacesAsThroughRandom) {
  for (const auto& die : {kGetDie2, kRandomDie}) {
    GeneratorHost through(2024, false, false), direct(2024, true, false);
    const std::vector<int> a = Faces(through, 400, die);
    const std::vector<int> b = Faces(direct, 400, die);
    EXPECT_EQ(a, b);
    EXPECT_EQ(direct.draws, 0) << "nothing went through Random()";
    // and the generators still drew their mandated numbers: the next numbers agree
    EXPECT_EQ(through.Random(), direct.Random());
  }
  GeneratorHost through(7, false, false);
  Faces(through, 10, kGetDie2);
  Faces(through, 10, kRandomDie);
  EXPECT_EQ(through.draws, 10 * 300 + 10 * 750 + 0);
}

TEST(DiceDrawsTest, OneDrawPerFaceDrawsOnceWhicheverWayItDraws) {
  GeneratorHost host(3, false, true);
  Faces(host, 50, kGetDie2);
  Faces(host, 50, kRandomDie);
  EXPECT_EQ(host.draws, 100);
}

// Pearson's chi-square of the counts against equal expectations.
double ChiSquare(const std::vector<long>& counts) {
  long total = 0;
  for (long c : counts) total += c;
  const double expected = double(total) / counts.size();
  double x2 = 0;
  for (long c : counts) x2 += (c - expected) * (c - expected) / expected;
  return x2;
}

TEST(DiceDrawsTest, EveryWayToAFaceIsUniformAndIndependentByChiSquare) {
  // The 0.1% points of the chi-square distribution: 5 degrees of freedom for the six faces,
  // 35 for the 36 pairs of one face and the next. The seeds are fixed, so the test is too.
  constexpr double kFaces001 = 20.515, kPairs001 = 66.619;
  constexpr int kCount = 18000;
  struct Way {
    const char* name;
    bool oncePerFace;
    const std::function<int()>& die;
  };
  const Way ways[] = {{"GetDie2", false, kGetDie2},
                      {"RandomDie", false, kRandomDie},
                      {"GetDie2, one draw per face", true, kGetDie2},
                      {"RandomDie, one draw per face", true, kRandomDie}};
  for (const Way& way : ways) {
    GeneratorHost host(99, true, way.oncePerFace);
    const std::vector<int> faces = Faces(host, kCount, way.die);
    std::vector<long> single(6), pairs(36);
    for (int i = 0; i < kCount; ++i) {
      ASSERT_GE(faces[i], 1);
      ASSERT_LE(faces[i], 6);
      ++single[faces[i] - 1];
      if (i % 2 == 1) ++pairs[(faces[i - 1] - 1) * 6 + faces[i] - 1];
    }
    EXPECT_LT(ChiSquare(single), kFaces001) << way.name;
    EXPECT_LT(ChiSquare(pairs), kPairs001) << way.name;
  }
  // The statistic does catch a loaded die: one face in twenty moved from a 6 to a 1.
  std::vector<long> loaded = {3300, 3000, 3000, 3000, 3000, 2700};
  EXPECT_GT(ChiSquare(loaded), kFaces001);
}

}  // namespace
