// The message shown when a save the player asked for did not reach the disk.
#pragma once

#include <QString>

// "Your settings could not be saved." followed, after a blank line, by the reason (for example
// IniFile::LastError()); the headline alone when the reason is empty.
QString SaveFailureText(const QString& reason);
