/*
 * Builds CSV fields and rows. Text that a spreadsheet could read as a formula gets a leading
 * apostrophe, and text is quoted only when it holds a quote, a comma, a CR or an LF; numbers come
 * from std::to_chars, which takes no notice of the locale.
 */
#include "stats/Csv.h"

#include <charconv>
#include <cmath>

std::string CsvText(std::string_view text) {
  std::string field;
  // The apostrophe is in this set, so a text that already begins with one gets a second.
  if (!text.empty() && std::string_view("=+-@\t\r'").find(text.front()) != std::string_view::npos)
    field = "'";
  field += text;
  if (field.find_first_of("\",\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string CsvNumber(double value, int decimals) {
  if (!std::isfinite(value)) return {};
  char text[64];
  const auto done =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  // A value that is not finite, or one that to_chars cannot fit in 64 characters, gives an empty
  // field.
  return done.ec == std::errc() ? std::string(text, done.ptr) : std::string();
}

std::string CsvNumber(std::int64_t value) { return std::to_string(value); }

std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) row += ',';
    row += fields[i];
  }
  return row + "\r\n";
}
