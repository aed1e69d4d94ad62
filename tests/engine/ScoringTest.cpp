/*
 * Checks TagDice, which labels each die of a roll with a scoring tag, against an oracle computed
 * from face counts over every roll of one to six dice. A table of named rolls is checked as well.
 * TagPoints is checked against OraclePoints for every tag letter, plus strings that must score
 * nothing. The Tag helper writes the faces into DieValue, fills the remaining slots with kNoDie,
 * calls TagDice with the count and returns DieTag.
 */
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Rules.h"
#include "engine/Scoring.h"
#include "support/Invariants.h"

namespace {

// The tags of the n dice in faces, worked out from how many of each face were thrown.
std::array<std::string, 6> OracleTags(const std::vector<int>& faces) {
  // Six distinct faces tag every die "y", and three pairs tag every die "z"; both need all six
  // dice. A face thrown three to six times gets a letter from kFirst chosen by its count, plus the
  // face minus one. Four 2s give 'g' + 1 = 'h', and six 4s give 's' + 3 = 'v'. A remaining 1 or 5
  // is tagged "1" or "5", any other face "0", and unthrown slots "99".
  const int n = static_cast<int>(faces.size());
  int count[7] = {};
  for (int f : faces) ++count[f];
  int singles = 0, pairs = 0;
  for (int f = 1; f <= 6; ++f) {
    singles += count[f] == 1;
    pairs += count[f] == 2;
  }
  std::array<std::string, 6> tags;
  tags.fill("99");
  for (int i = 0; i < n; ++i) {
    const int f = faces[i];
    if (n == 6 && singles == 6) {
      tags[i] = "y";
    } else if (n == 6 && pairs == 3) {
      tags[i] = "z";
    } else if (count[f] >= 3) {
      static const char kFirst[] = {'a', 'g', 'm', 's'};
      tags[i] = std::string(1, static_cast<char>(kFirst[count[f] - 3] + f - 1));
    } else {
      tags[i] = f == 1 ? "1" : f == 5 ? "5" : "0";
    }
  }
  return tags;
}

std::array<std::string, 6> Tag(const std::vector<int>& faces) {
  for (int i = 0; i < kDice; ++i) {
    GameState.DieValue[i] = i < static_cast<int>(faces.size()) ? faces[i] : kNoDie;
  }
  TagDice(static_cast<int>(faces.size()));
  return GameState.DieTag;
}

// Faces step like a counter whose digits run from 1 to 6, with the first die as the lowest digit.
// When every die wraps back to 1, that length is done. The totals are 6 + 36 + 216 + 1296 + 7776 +
// 46656 = 55986 rolls.
TEST(TagDiceTest, AgreesWithTheFaceCountOracleOnEveryRollOfOneToSixDice) {
  long rolls = 0;
  for (int n = 1; n <= 6; ++n) {
    std::vector<int> faces(n, 1);
    while (true) {
      ASSERT_EQ(Tag(faces), OracleTags(faces)) << "roll " << ::testing::PrintToString(faces);
      ++rolls;
      int k = 0;
      while (k < n && faces[k] == 6) faces[k++] = 1;
      if (k == n) break;
      ++faces[k];
    }
  }
  EXPECT_EQ(rolls, 55986);
}

struct TagCase {
  const char* faces;
  const char* tags;
};

// Reads whitespace-separated integers and stops at the first token that is not a number.
std::vector<int> Faces(const char* text) {
  std::istringstream in(text);
  std::vector<int> out;
  for (int f; in >> f;) out.push_back(f);
  return out;
}

std::string Joined(const std::array<std::string, 6>& tags) {
  std::string out;
  for (const auto& t : tags) out += (out.empty() ? "" : " ") + t;
  return out;
}

class TagDiceCasesTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(TagDiceCasesTest, TagsTheRollAsTheRulesSay) {
  EXPECT_EQ(Joined(Tag(Faces(GetParam().faces))), GetParam().tags) << GetParam().faces;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TagDiceCasesTest,
    ::testing::Values(TagCase{"3 1 6 2 5 4", "y y y y y y"}, TagCase{"2 2 4 6 4 6", "z z z z z z"},
                      TagCase{"1 1 5 5 6 6", "z z z z z z"}, TagCase{"4 4 4 4 4 4", "v v v v v v"},
                      TagCase{"1 1 1 1 5 5", "g g g g 5 5"}, TagCase{"3 3 3 5 5 5", "c c c e e e"},
                      TagCase{"2 2 2 2 6 6", "h h h h 0 0"}, TagCase{"1 2 3 4 5", "1 0 0 0 5 99"},
                      TagCase{"5 5 5 5 5", "q q q q q 99"}, TagCase{"1 1 1", "a a a 99 99 99"},
                      TagCase{"2 3 4 6 6 3", "0 0 0 0 0 0"}, TagCase{"6", "0 99 99 99 99 99"},
                      TagCase{"1 1 1 1 1 1", "s s s s s s"}, TagCase{"1 1 1 5 2 2", "a a a 5 0 0"},
                      TagCase{"1 1 5 5", "1 1 5 5 99 99"}, TagCase{"5 5 2 2 3 3", "z z z z z z"}));

// The letters a–x are four set sizes times six faces, which makes 24 tags. The spot values fix the
// scale: "a" is three 1s at 1000, "d" is three 4s at 400, "s" is six 1s at 8000 and "x" is six 6s
// at 4800. Strings one character outside the range ('`', '{'), uppercase, empty or two letters
// long score 0.
TEST(TagPointsTest, FollowsTheScoringRuleForEveryTag) {
  for (char c = 'a'; c <= 'x'; ++c) {
    const std::string tag(1, c);
    EXPECT_EQ(TagPoints(tag), OraclePoints(tag)) << tag;
  }
  for (const char* tag : {"1", "5", "y", "z"}) EXPECT_EQ(TagPoints(tag), OraclePoints(tag)) << tag;
  EXPECT_EQ(TagPoints("a"), 1000);
  EXPECT_EQ(TagPoints("d"), 400);
  EXPECT_EQ(TagPoints("s"), 8000);
  EXPECT_EQ(TagPoints("x"), 4800);
  for (const char* tag : {"0", "99", "", "aa", "{", "Y", "`"}) EXPECT_EQ(TagPoints(tag), 0) << tag;
}

}  // namespace
