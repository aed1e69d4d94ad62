// The player's own folder of this program's data, shared by every part that keeps files there
// (the record of games, the player's scenery pictures). No Qt.
#pragma once

#include <string>

// $XDG_DATA_HOME/tarnwick-farkle, where $XDG_DATA_HOME is ~/.local/share when unset or not an
// absolute path; no trailing "/". "" when there is no home folder to put it in.
std::string PlayerDataFolder();
