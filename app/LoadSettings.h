// Reading the user's options from the settings file into Settings and GameState.GoalScore.
#pragma once

#include "app/Failure.h"

// Reads the keys of section "Info" of the file TheIni() is set to, in order, with their
// defaults; writes "Scenery" (the built-in Water picture in Settings.TempDir) when it is empty.
// Returns 0, or Failure::kOverflow when a number does not fit its field.
int LoadSettings();
