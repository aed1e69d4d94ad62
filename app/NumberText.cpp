#include "app/NumberText.h"

#include <cmath>

namespace {
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool IsSign(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }
}  // namespace

double LeadingNumber(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  const qsizetype start = i;
  if (i < n && IsSign(text[i])) ++i;
  qsizetype digits = 0;
  for (; i < n && IsDigit(text[i]); ++i) ++digits;
  if (i < n && text[i] == QLatin1Char('.'))
    for (++i; i < n && IsDigit(text[i]); ++i) ++digits;
  if (digits == 0) return 0.0;
  // An exponent counts only when digits follow it.
  if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    qsizetype j = i + 1;
    if (j < n && IsSign(text[j])) ++j;
    if (j < n && IsDigit(text[j])) {
      for (i = j; i < n && IsDigit(text[i]); ++i) {
      }
    }
  }
  // QString reads in the C locale whatever the user's; an overflow reads as infinity.
  return text.mid(start, i - start).toDouble();
}

std::optional<long> RoundIntoField(double value, long low, long high) {
  const double rounded = std::nearbyint(value);  // the default rounding: halves to even
  if (!(rounded >= double(low) && rounded <= double(high))) return std::nullopt;
  return static_cast<long>(rounded);
}
