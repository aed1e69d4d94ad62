#include "engine/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

// The number's parts, as positions in the text.
struct Parts {
  std::size_t start = 0;       // the first digit or point, after the sign
  std::size_t end = 0;         // just after the number
  std::size_t exponentAt = 0;  // the "e" of the exponent, or end when there is none
  bool negative = false;
  bool found = false;  // a digit was met
};

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

Parts Scan(std::string_view text) {
  Parts p;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && IsSign(text[i])) p.negative = text[i++] == '-';
  p.start = i;
  i = SkipDigits(text, i);
  std::size_t digits = i - p.start;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fractionEnd = SkipDigits(text, i + 1);
    digits += fractionEnd - (i + 1);
    i = fractionEnd;
  }
  p.found = digits > 0;
  p.end = p.exponentAt = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && IsSign(text[j])) ++j;
    if (j < text.size() && IsDigit(text[j])) p.end = SkipDigits(text, j);
  }
  return p;
}

// Whether a number too far from 0 for a double is large (else it is small): its first
// significant digit stands at a power of ten of at least 0.
bool Overflows(std::string_view text, const Parts& p) {
  long power = 0;
  std::size_t i = p.start;
  while (i < p.exponentAt && text[i] == '0') ++i;
  if (i < p.exponentAt && IsDigit(text[i])) {
    power = static_cast<long>(SkipDigits(text, i) - i) - 1;
  } else if (i < p.exponentAt && text[i] == '.') {
    const std::size_t first = i + 1;
    for (++i; i < p.exponentAt && text[i] == '0';) ++i;
    power = -static_cast<long>(i - first) - 1;
  }
  if (p.end > p.exponentAt) {
    std::size_t j = p.exponentAt + 1;
    const bool down = text[j] == '-';
    if (IsSign(text[j])) ++j;
    long exponent = 0;
    // Far beyond any double's range either way; kept small so that it cannot overflow.
    for (; j < p.end; ++j) exponent = std::min(exponent * 10 + (text[j] - '0'), 100000L);
    power += down ? -exponent : exponent;
  }
  return power >= 0;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  const Parts p = Scan(text);
  if (!p.found) return 0.0;
  double value = 0.0;
  // from_chars reads in the C locale whatever the player's; it takes no sign of its own here.
  const auto [end, error] = std::from_chars(text.data() + p.start, text.data() + p.end, value);
  if (error == std::errc::result_out_of_range) {
    value = Overflows(text, p) ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc()) {
    return 0.0;
  }
  return p.negative ? -value : value;
}

std::optional<long> RoundIntoField(double value, long low, long high) {
  const double rounded = std::nearbyint(value);  // the default rounding: halves to even
  if (!(rounded >= double(low) && rounded <= double(high))) return std::nullopt;
  return static_cast<long>(rounded);
}
