// The user's options, the second process-wide record. Filled by start-up from the settings file;
// the rules read it directly.
#pragma once

#include <cstdint>
#include <string>

struct SettingsRecord {
  std::int16_t DieColorBase = 0;  // base bitmap id of the dice colour set (100 Blue .. 142 Digi-2)
  bool SoundOff = false;
  bool SortDice = false;
  bool MarkScorers = false;
  std::uint8_t ComputerSpeed = 0;  // 0 Normal, 1 Fast, 2 Ridiculous: see engine/Pacing.h
  std::string WindowsDir;          // the user's configuration folder, with a trailing separator
  std::string TempDir;             // where the sounds and built-in pictures lie, trailing separator
  std::string IniPath;             // WindowsDir + "BriskFarkle.ini"
};

extern SettingsRecord Settings;

void ResetSettings();
