#include <algorithm>
#include <utility>

#include "engine/GameState.h"
#include "engine/Rules.h"
#include "engine/Seams.h"

namespace {
// Int(r * sides) + 1, kept within 1..sides whatever number the host hands back.
int Draw(int sides) {
  const int v = static_cast<int>(TheHost().Random() * sides) + 1;
  return std::clamp(v, 1, sides);
}
}  // namespace

int GetDie2() {
  int t[7] = {0, 1, 2, 3, 4, 5, 6};
  for (int round = 0; round < 60; ++round) {
    for (int i = 1; i <= 5; ++i) std::swap(t[i], t[Draw(6)]);
  }
  return t[1];
}

int RandomDie(int sides) {
  sides = std::max(sides, 1);
  int v = 1;
  for (int pass = 0; pass < 75; ++pass) {
    for (int k = 0; k < 10; ++k) v = Draw(sides);
  }
  return v;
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
