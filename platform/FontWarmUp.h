// The system's font configuration is read once per run, on the first use of any text. On a
// desktop with many configuration files that reading costs about as much as building the whole
// table window without it. FontWarmUp starts the reading on a thread of its own at the top of
// main, so that it runs while the application connects to the window system, and the table's
// first text finds it done.
#pragma once

#include <thread>

class FontWarmUp {
 public:
  FontWarmUp();
  ~FontWarmUp();  // waits for the reading to finish
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

 private:
  std::thread reader_;
};
