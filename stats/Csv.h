// CSV as spreadsheets and scripts read it (RFC 4180): fields separated by commas, rows ended by
// CR LF, a field that holds a quote, a comma or a line break quoted with its quotes doubled.
// Text is UTF-8 as it stands; numbers are written with '.' whatever the language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A text field. One that a spreadsheet would take for a formula (beginning with =, +, -, @, a
// tab or a carriage return) is kept text by a leading apostrophe, which spreadsheets read as
// "this is text" and do not show: a player's name never runs as a formula. A text that begins
// with an apostrophe gets one more, so that a spreadsheet shows it whole, and any reader gets
// every text back by taking away one leading apostrophe where there is one.
std::string CsvText(std::string_view text);

// A number with this many decimals and '.' as the decimal point.
std::string CsvNumber(double value, int decimals);
std::string CsvNumber(std::int64_t value);

// The fields, already made by CsvText or CsvNumber, as one row with its CR LF.
std::string CsvRow(const std::vector<std::string>& fields);
