// The messages about a settings file the game could not save to or read.
#pragma once

#include <QString>

// "Your settings could not be saved." followed, after a blank line, by the reason (for example
// IniFile::LastError()); the headline alone when the reason is empty.
QString SaveFailureText(const QString& reason);

// Shown once at start-up when the settings file exists but cannot be read: the reason (for
// example IniFile::UnreadableReason()), and that the game neither uses nor changes it this run.
QString SettingsUnreadableText(const QString& reason, const QString& path);
