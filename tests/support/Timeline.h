// One shared record of everything the player would see and hear, in order: the fakes of the table
// and the host write to it, a test compares it whole or by kinds of event.
//
// Events: "status <text>", "pause <ms>", "sound <file>", "beep", "die <index> <face>",
// "marker <slot> on|off", "divider <left>", "divider hidden", "button roll|pass on|off",
// "turnscore <text>", "player <text>", "lastround on|off", "busy on|off", "focus",
// "pad score <seat> <n>", "pad current <seat> on|off", "pad computer <seat> on|off",
// "pad repaint", "pad show", "message <text>", "input <prompt>", "winner <seat>",
// "hidenewgame", "yield", "post", "end".
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

class Timeline {
 public:
  void Add(std::string event) { events_.push_back(std::move(event)); }
  void Clear() { events_.clear(); }
  const std::vector<std::string>& All() const { return events_; }
  // The events whose first word is one of kinds, in order.
  std::vector<std::string> Only(std::initializer_list<std::string> kinds) const;
  // The sum of every pause recorded.
  long TotalPause() const;

 private:
  std::vector<std::string> events_;
};
