// What scores. After a roll every roll-tray slot carries a tag naming what its die scores in:
//   "0"          a die of this roll that scores nothing
//   "1", "5"     a single 1 (100) or a single 5 (50)
//   "a" to "f"   three of a kind of the faces 1 to 6 (1000 for 1s, else 100 times the face)
//   "g" to "l"   four of a kind (twice three), "m" to "r" five (four times), "s" to "x" six (eight)
//   "y"          a straight 1 to 6 (1500), "z" three pairs (500): all six dice of the roll
//   "99"         no die of this roll in the slot
// A combination counts only among the dice of one roll and is always taken whole.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/GameState.h"

inline const std::string kNoScoreTag = "0";
inline const std::string kNotRolledTag = "99";

// The tests of a tag take it as a view and compare it with texts of a known length, which costs a
// compare of a byte or two: the computer players test tags millions of times a second.
// Sets a tag (or Actions) to a text; a field that reads so already is left alone.
inline void SetText(std::string& field, std::string_view text) {
  if (std::string_view(field) == text) return;
  if (field.size() == text.size()) {
    std::copy(text.begin(), text.end(), field.begin());  // most often: one letter for another
  } else {
    field.assign(text.data(), text.size());
  }
}
// Whether a tag (or Actions) is exactly the given text.
inline bool TagIs(std::string_view tag, std::string_view text) { return tag == text; }
// "0": a die of this roll that scores nothing.
inline bool IsNoScoreTag(std::string_view tag) { return tag == "0"; }
// "99": no die of this roll in the slot.
inline bool IsNotRolledTag(std::string_view tag) { return tag == "99"; }
// A die of this roll that scores: any tag but "0" and "99".
inline bool IsScoringTag(std::string_view tag) {
  return !IsNoScoreTag(tag) && !IsNotRolledTag(tag);
}
// "1" or "5": a die that scores alone.
inline bool IsSingleTag(std::string_view tag) { return tag == "1" || tag == "5"; }
// "a" to "x": three to six of a kind.
inline bool IsOfAKindTag(std::string_view tag) {
  return tag.size() == 1 && tag[0] >= 'a' && tag[0] <= 'x';
}
// "y" or "z": a combination of all six dice.
inline bool IsWholeRollTag(std::string_view tag) { return tag == "y" || tag == "z"; }

// The tag of count (3..6) dice of a face (1..6) thrown together.
std::string OfAKindTag(int face, int count);

// Writes the tags of a roll of diceThrown (1..6) dice whose slot i shows face[i] (1..6, or kNoDie
// for a slot without a die of this roll) into tags. The one place that says what scores.
void TagRoll(const std::array<std::int16_t, kDice>& face, int diceThrown,
             std::array<std::string, kDice>& tags);
// Writes DieTag[0..5] from DieValue[0..5] for a roll of diceThrown (1..6) dice.
void TagDice(int diceThrown);
// Points of a tag ("1", "5", "a".."z"); 0 for "0", "99" and anything else.
std::int32_t TagPoints(std::string_view tag);

// A seat may bank only once it has this many banked points or this many in the turn.
constexpr std::int32_t kEntryPoints = 500;
inline bool MayBank(std::int32_t banked, std::int32_t turn) {
  return banked >= kEntryPoints || turn >= kEntryPoints;
}
