// How the settings file's texts are read as numbers.
#pragma once

#include <QString>
#include <optional>

// The decimal number at the start of the text: blanks skipped, then a sign, digits, a fraction
// and an exponent as far as they go; 0 when the text does not begin with a number.
double LeadingNumber(const QString& text);

// The number rounded to the nearest whole number, halves to the even neighbour; nothing when the
// result lies outside [low, high].
std::optional<long> RoundIntoField(double value, long low, long high);
