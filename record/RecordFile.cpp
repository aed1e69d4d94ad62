/*
 * Builds the record's path from the player's data folder, and formats the current UTC time two
 * ways through one helper that fills a strftime pattern and may append milliseconds.
 */
#include "record/RecordFile.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "record/DataHome.h"

namespace {

std::string Format(const char* pattern, bool millis) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  std::strftime(text, sizeof text, pattern, &utc);
  std::string result = text;
  if (millis) {
    // The milliseconds within the second: at 12:30:45.123 this gives 123, appended as ".123Z".
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(ms));
    result += fraction;
  }
  return result;
}

}  // namespace

std::string RecordPath() {
  const std::string folder = PlayerDataFolder();
  // No data folder yields an empty path, which OpenRecord turns into the no-home reason.
  return folder.empty() ? std::string() : folder + "/games.sqlite";
}

std::string UtcNow() { return Format("%Y-%m-%dT%H:%M:%S", true); }

std::string UtcStamp() { return Format("%Y%m%dT%H%M%SZ", false); }
