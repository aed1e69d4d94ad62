// The one reading of a text as a number, shared by the settings file and the test run's answers.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/NumberText.h"

namespace {

// Leading spaces and tabs are skipped but a newline is not, so "\n5" gives 0. A bare sign or dot,
// hex, "inf" and a comma stop the reading. An exponent with no digits is left out, so "1e+" gives
// 1. Text with no number gives 0.
TEST(LeadingNumberTest, ReadsTheNumberAtTheStartOfTheText) {
  const std::pair<const char*, double> rows[] = {
      {"", 0},    {"True", 0},   {" 12abc", 12},  {"\t-3.5x", -3.5}, {"+7", 7},  {".5", 0.5},
      {"5.", 5},  {"1e3", 1000}, {"2E-1", 0.2},   {"1e", 1},         {"1e+", 1}, {"-", 0},
      {".", 0},   {"12 34", 12}, {"1,5", 1},      {"0x10", 0},       {"inf", 0}, {"10000", 10000},
      {"-1", -1}, {"007", 7},    {"-.25", -0.25}, {"1e-3x", 0.001},  {"\n5", 0}, {"1.5e", 1.5},
  };
  for (const auto& [text, value] : rows) EXPECT_DOUBLE_EQ(LeadingNumber(text), value) << text;
}

// Overflow goes to plus or minus HUGE_VAL and underflow goes to zero, whether it comes from the
// exponent, from the digits alone or from an exponent too long for any integer.
TEST(LeadingNumberTest, ANumberBeyondADoubleIsAnInfinityAndOneTooSmallIsZero) {
  EXPECT_EQ(LeadingNumber("1e999"), HUGE_VAL);
  EXPECT_EQ(LeadingNumber("-1e999"), -HUGE_VAL);
  EXPECT_EQ(LeadingNumber("1" + std::string(400, '0')), HUGE_VAL) << "no exponent needed";
  EXPECT_EQ(LeadingNumber("1e99999999999999999999999"), HUGE_VAL);
  EXPECT_EQ(LeadingNumber("1e-999"), 0.0);
  EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1"), 0.0) << "no exponent needed";
  EXPECT_EQ(LeadingNumber("0.001e-99999999999999999999"), 0.0);
  EXPECT_EQ(LeadingNumber("123e-330"), 0.0);
  EXPECT_GT(LeadingNumber("4.9e-324"), 0.0) << "the least double is still read";
  EXPECT_EQ(LeadingNumber("1.7976931348623157e308"), 1.7976931348623157e308);
}

// Rounding comes before the range check: 255.5 rounds to 256 and is refused for 0..255, while
// -32768.5 rounds to the even -32768 and fits. Infinities and NaN never fit.
TEST(RoundIntoFieldTest, RoundsHalvesToEvenAndRefusesWhatDoesNotFit) {
  struct Row {
    double value;
    long low, high;
    std::optional<long> result;
  };
  const Row rows[] = {
      {2.5, 0, 255, 2},
      {3.5, 0, 255, 4},
      {2.4, 0, 255, 2},
      {2.6, 0, 255, 3},
      {-0.5, 0, 255, 0},
      {-2.5, -32768, 32767, -2},
      {255.5, 0, 255, std::nullopt},
      {256, 0, 255, std::nullopt},
      {-1, 0, 255, std::nullopt},
      {32767.5, -32768, 32767, std::nullopt},
      {-32768.5, -32768, 32767, -32768},
      {HUGE_VAL, -32768, 32767, std::nullopt},
      {-HUGE_VAL, -32768, 32767, std::nullopt},
      {NAN, -32768, 32767, std::nullopt},
  };
  for (const Row& r : rows) EXPECT_EQ(RoundIntoField(r.value, r.low, r.high), r.result) << r.value;
}

// The test run's answers go into 16-bit fields.
TEST(RoundIntoFieldTest, ATypedAnswerReadsAsA16BitField) {
  const std::vector<std::pair<std::string, std::optional<long>>> rows = {
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {".5", 0},
      {"1.5", 2},
      {"-2.5", -2},
      {"12abc", 12},
      {"1e3x", 1000},
      {"1e", 1},
      {"32767", 32767},
      {"32768", std::nullopt},
      {"-32768", -32768},
      {"-32769", std::nullopt},
      {"1e-999", 0},
      {"1e999", std::nullopt},
  };
  // Chains both steps: "1.5" reads 1.5 and rounds to 2, "1e999" reads as an infinity and is
  // refused, and text with no number reads 0 and fits.
  for (const auto& [text, value] : rows)
    EXPECT_EQ(RoundIntoField(LeadingNumber(text), -32768, 32767), value) << text;
}

}  // namespace
