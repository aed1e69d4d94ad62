// The settings file: the one owner that reads and writes it, by the table of its keys in
// SettingsFile.cpp (each with where its value goes, its range, the numbers it takes and what
// others read as). The file is "BriskFarkle.ini" in the user's configuration folder, section
// "Info"; it holds the options (the dice colour, sound, computer speed, sorting, marking), the
// first goal the New Game dialog offers, and the background picture, which lives in the file alone.
// Start-up, the options dialog and the scenery dialog go through this owner; the INI control works
// underneath.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "app/Failure.h"

// Names the settings file in the configuration folder configDir (with its trailing separator)
// and the section, sets Settings.IniPath, and removes what writes killed half-way in an earlier
// run left beside the file.
void OpenSettingsFile(const QString& configDir);

// Reads every key into its field, in the table's order, with its fallback; writes "Scenery"
// (DefaultScenery) when it is empty. Returns 0, or Failure::kOverflow when a number does not fit
// its field; the keys read before it keep their values.
int LoadSettings();

// True when the file exists but cannot be read; nothing is then written to it this run.
bool SettingsUnreadable();
// The message start-up shows then.
QString SettingsUnreadableMessage();

// The choices of the options dialog. A colour set or a speed the dialog shows none of is empty,
// and is then neither applied nor saved.
struct OptionChoices {
  std::optional<std::int16_t> dieColorBase;
  bool soundOff = false;
  std::optional<std::uint8_t> computerSpeed;
  bool sortDice = false;
  bool markScorers = false;
};

// Done: the choices go into Settings for this run; the file is left alone.
void ApplyOptions(const OptionChoices& choices);
// Make Default: the choices are written to the file for the next start, key by key in the
// table's order; Settings is left alone. Stops at the first write that fails and returns why,
// in words for a player; nothing when every write landed.
std::optional<QString> SaveOptions(const OptionChoices& choices);

// The "Scenery" value that means no background picture.
inline const QString kNoScenery = QStringLiteral("(None)");
// The background of a first start: the built-in "Water" picture in Settings.TempDir; empty
// when there is no temporary folder.
QString DefaultScenery();
// The "Scenery" value as the file holds it now (empty when it holds none).
QString StoredScenery();
// Apply in the scenery dialog: the value is in the file when the call returns. Returns why it
// could not be written, in words for a player; nothing when it was.
std::optional<QString> StoreScenery(const QString& value);
