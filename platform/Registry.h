// A read-only stand-in for the registry, which this platform has not got. It knows only the two
// values that say where the system information program is, and answers both from the first of
// SystemInfoPrograms() installed on PATH; every other key or value is absent.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

enum class RegistryRoot { LocalMachine };

// Value "PATH": the system information program itself.
inline constexpr const char* kSystemInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
// Value "MSINFO": the folder that holds it.
inline constexpr const char* kSharedToolsKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// The programs that show what this computer is and holds, the desktops' own first, in the order
// they are looked for. The one list of them.
const QStringList& SystemInfoPrograms();

// The full path of the first of them found on PATH, or "" when none is installed.
QString FindSystemInfoProgram();

// The value's text, or nothing when the key or the value does not exist. Key and value names are
// compared without regard to case, as the registry does.
std::optional<QString> RegistryValue(RegistryRoot root, const QString& key, const QString& name);
