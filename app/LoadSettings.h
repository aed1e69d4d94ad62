// Reading the user's options from the settings file into Settings and GameState.GoalScore.
#pragma once

// Start-up failure numbers shown in "Error <n>:  Please contact Tarnwick Software."
namespace Failure {
constexpr int kOverflow = 6;             // a setting out of range for its field
constexpr int kFileAccess = 75;          // a file could not be opened or written
constexpr int kResourceNotFound = 326;   // an embedded resource is missing
}  // namespace Failure

// Reads the keys of section "Info" of the file TheIni() is set to, in order, with their
// defaults; writes "Scenery" (the built-in Water picture in Settings.TempDir) when it is empty.
// Returns 0, or Failure::kOverflow when a number does not fit its field.
int LoadSettings();
