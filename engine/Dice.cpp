#include <algorithm>
#include <utility>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Rules.h"
#include "engine/Seams.h"

namespace {

// The two ways to the numbers: straight from the host's own generator, inlined, or through the
// host's Random() (a test's scripted numbers). Both give the die generators the same numbers.
struct FromGenerator {
  RandomSource& generator;
  double operator()() { return generator.NextDouble(); }
};
struct FromHost {
  Host& host;
  double operator()() { return host.Random(); }
};

// Int(r * sides) + 1, kept within 1..sides whatever number the host hands back.
inline int FaceOf(double r, int sides) {
  return std::clamp(static_cast<int>(r * sides) + 1, 1, sides);
}

// The game's own generators: a table of the faces shuffled 60 times over, its first entry kept;
// and the last of 750 draws.
template <class Numbers>
int ShuffledFace(Numbers next) {
  int t[7] = {0, 1, 2, 3, 4, 5, 6};
  for (int round = 0; round < 60; ++round) {
    for (int i = 1; i <= 5; ++i) std::swap(t[i], t[FaceOf(next(), 6)]);
  }
  return t[1];
}

template <class Numbers>
int LastOf750(Numbers next, int sides) {
  int v = 1;
  for (int pass = 0; pass < 75; ++pass) {
    for (int k = 0; k < 10; ++k) v = FaceOf(next(), sides);
  }
  return v;
}

template <class Numbers>
int OneDraw(Numbers next, int sides) {
  return FaceOf(next(), sides);
}

}  // namespace

int GetDie2() {
  Host& host = TheHost();
  const DiceDraws dice = host.Dice();
  if (dice.generator) {
    const FromGenerator next{*dice.generator};
    return dice.oncePerFace ? OneDraw(next, 6) : ShuffledFace(next);
  }
  const FromHost next{host};
  return dice.oncePerFace ? OneDraw(next, 6) : ShuffledFace(next);
}

int RandomDie(int sides) {
  sides = std::max(sides, 1);
  Host& host = TheHost();
  const DiceDraws dice = host.Dice();
  if (dice.generator) {
    const FromGenerator next{*dice.generator};
    return dice.oncePerFace ? OneDraw(next, sides) : LastOf750(next, sides);
  }
  const FromHost next{host};
  return dice.oncePerFace ? OneDraw(next, sides) : LastOf750(next, sides);
}

void Bubble(int sortHowMany) {
  auto& value = GameState.DieValue;
  int last = std::min(sortHowMany, kDice) - 1;
  bool swapped = true;
  while (swapped && last > 0) {
    swapped = false;
    for (int j = 0; j < last; ++j) {
      if (value[j] > value[j + 1]) {
        std::swap(value[j], value[j + 1]);
        swapped = true;
      }
    }
    --last;
  }
}
