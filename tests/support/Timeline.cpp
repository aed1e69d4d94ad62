/*
 * Keeps only the events whose first word is one of the given kinds, and sums the milliseconds of
 * every pause event.
 */
#include "support/Timeline.h"

namespace {
std::string FirstWord(const std::string& event) { return event.substr(0, event.find(' ')); }
}  // namespace

std::vector<std::string> Timeline::Only(std::initializer_list<std::string> kinds) const {
  std::vector<std::string> out;
  for (const auto& e : events_) {
    const std::string word = FirstWord(e);
    for (const auto& k : kinds) {
      if (word == k) {
        out.push_back(e);
        break;
      }
    }
  }
  return out;
}

long Timeline::TotalPause() const {
  long total = 0;
  for (const auto& e : events_) {
    // substr(6) skips "pause" and its space, so "pause 250" adds 250.
    if (FirstWord(e) == "pause") total += std::stol(e.substr(6));
  }
  return total;
}
