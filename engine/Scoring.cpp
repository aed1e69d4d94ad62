#include "engine/Scoring.h"

#include <array>

#include "engine/GameState.h"

namespace {

// The letter of face 1 for each number of dice of a face: three "a", four "g", five "m", six "s".
constexpr char kFirstLetterOfKind[7] = {0, 0, 0, 'a', 'g', 'm', 's'};

bool IsFace(int value) { return value >= 1 && value <= 6; }

}  // namespace

std::string OfAKindTag(int face, int count) {
  if (!IsFace(face) || count < 3 || count > 6) return kNoScoreTag;
  return std::string(1, static_cast<char>(kFirstLetterOfKind[count] + face - 1));
}

void TagRoll(const std::array<std::int16_t, kDice>& value, int diceThrown,
             std::array<std::string, kDice>& tags) {
  std::array<int, 7> count{};
  for (const int v : value) {
    if (IsFace(v)) ++count[v];
  }
  // A straight or three pairs needs all six dice, and takes every slot.
  const bool allThrown = diceThrown == kDice;
  bool straight = allThrown, pairs = allThrown;
  for (int f = 1; f <= 6; ++f) {
    straight = straight && count[f] == 1;
    pairs = pairs && (count[f] == 0 || count[f] == 2);
  }

  for (int i = 0; i < kDice; ++i) {
    const int v = value[i];
    const int ofAKind = IsFace(v) ? count[v] : 0;
    std::string& tag = tags[i];
    if (straight) {
      SetText(tag, "y");
    } else if (pairs) {
      SetText(tag, "z");
    } else if (ofAKind >= 3 && (ofAKind < 6 || allThrown)) {
      const char letter = static_cast<char>(kFirstLetterOfKind[ofAKind] + v - 1);
      SetText(tag, std::string_view(&letter, 1));
    } else if (v == 1 || v == 5) {
      SetText(tag, v == 1 ? "1" : "5");
    } else {
      SetText(tag, v == kNoDie ? kNotRolledTag : kNoScoreTag);
    }
  }
}

void TagDice(int diceThrown) { TagRoll(GameState.DieValue, diceThrown, GameState.DieTag); }

std::int32_t TagPoints(std::string_view tag) {
  static const std::int32_t kOfAKind[24] = {
      1000, 200,  300,  400,  500,  600,   // three of a kind, "a".."f"
      2000, 400,  600,  800,  1000, 1200,  // four, "g".."l"
      4000, 800,  1200, 1600, 2000, 2400,  // five, "m".."r"
      8000, 1600, 2400, 3200, 4000, 4800,  // six, "s".."x"
  };
  if (tag == "1") return 100;
  if (tag == "5") return 50;
  if (tag == "y") return 1500;
  if (tag == "z") return 500;
  if (IsOfAKindTag(tag)) return kOfAKind[tag[0] - 'a'];
  return 0;
}
