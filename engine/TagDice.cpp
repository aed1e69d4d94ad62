/*
 * Marks each die slot of GameState.DieTag with the scoring group its face belongs to, judged from
 * how many of each face were thrown; TagPoints gives one tag's points. Later passes overwrite
 * earlier ones, so a face inside a set is never tagged as a lone "1" or "5".
 */
#include <array>
#include <string>

#include "engine/GameState.h"
#include "engine/Rules.h"

void TagDice(int diceThrown) {
  auto& value = GameState.DieValue;
  auto& tag = GameState.DieTag;
  std::array<int, 7> count{};
  for (int i = 0; i < kDice; ++i) {
    // Slots start as "99" (no die) or "0" (scores nothing).
    tag[i] = value[i] == kNoDie ? "99" : "0";
    if (value[i] >= 1 && value[i] <= 6) ++count[value[i]];
  }

  const auto tagFace = [&](int face, char letter) {
    for (int i = 0; i < kDice; ++i) {
      if (value[i] == face) tag[i] = std::string(1, letter);
    }
  };

  // Straight and three pairs use all six dice, so only a full throw is checked; they tag every
  // slot.
  if (diceThrown == 6) {
    bool straight = true, pairs = true;
    for (int f = 1; f <= 6; ++f) {
      straight = straight && count[f] == 1;
      pairs = pairs && (count[f] == 0 || count[f] == 2);
    }
    if (straight) tag.fill("y");
    if (pairs) tag.fill("z");
    for (int f = 1; f <= 6; ++f) {
      if (count[f] == 6) tagFace(f, static_cast<char>('s' + f - 1));
    }
  }
  for (int f = 1; f <= 6; ++f) {
    if (count[f] == 3) tagFace(f, static_cast<char>('a' + f - 1));
  }
  for (int f = 1; f <= 6; ++f) {
    if (count[f] == 4) tagFace(f, static_cast<char>('g' + f - 1));
  }
  for (int f = 1; f <= 6; ++f) {
    if (count[f] == 5) tagFace(f, static_cast<char>('m' + f - 1));
  }
  for (int i = 0; i < kDice; ++i) {
    if (tag[i] == "0" && value[i] == 1) tag[i] = "1";
    if (tag[i] == "0" && value[i] == 5) tag[i] = "5";
  }
}

std::int32_t TagPoints(const std::string& tag) {
  static const std::int32_t kSets[24] = {
      1000, 200,  300,  400,  500,  600,   // three of a kind, "a".."f"
      2000, 400,  600,  800,  1000, 1200,  // four, "g".."l"
      4000, 800,  1200, 1600, 2000, 2400,  // five, "m".."r"
      8000, 1600, 2400, 3200, 4000, 4800,  // six, "s".."x"
  };
  if (tag == "1") return 100;
  if (tag == "5") return 50;
  if (tag == "y") return 1500;
  if (tag == "z") return 500;
  // Three 2s tag "b", kSets[1] = 200; six 4s tag "v", kSets[21] = 3200.
  if (tag.size() == 1 && tag[0] >= 'a' && tag[0] <= 'x') return kSets[tag[0] - 'a'];
  return 0;
}
