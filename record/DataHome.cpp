/*
 * Finds the player's data folder from XDG_DATA_HOME or, failing that, the home folder; either one
 * is used only when it is an absolute path.
 */
#include "record/DataHome.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  if (const struct passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
  return {};
}

}  // namespace

std::string PlayerDataFolder() {
  std::string data;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    data = xdg;
  } else {
    const std::string home = HomeFolder();
    if (home.empty()) return {};
    data = home + "/.local/share";
  }
  while (!data.empty() && data.back() == '/') data.pop_back();
  return data + "/tarnwick-farkle";
}
