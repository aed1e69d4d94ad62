// How a text is read as a number: the settings file's values and the answers typed into the test
// run's boxes share this one reading.
#pragma once

#include <optional>
#include <string_view>

// The decimal number at the start of the text: blanks and tabs skipped, then a sign, digits, a
// fraction and an exponent as far as they go (an exponent only with digits after it); 0 when the
// text does not begin with a number. Read alike whatever the player's locale. A number beyond the
// range of a double reads as an infinity of its sign, one too close to 0 for it as 0.
double LeadingNumber(std::string_view text);

// The number rounded to the nearest whole number, halves to the even neighbour; nothing when the
// result lies outside [low, high] (an infinity always does).
std::optional<long> RoundIntoField(double value, long low, long high);
