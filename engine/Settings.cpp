/*
 * Holds the one settings record; ResetSettings restores every field's default.
 */
#include "engine/Settings.h"

SettingsRecord Settings;

void ResetSettings() { Settings = SettingsRecord{}; }
