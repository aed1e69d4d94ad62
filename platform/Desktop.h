// The desktop facilities the game leans on: beep, yield, the random source,
// the Up arrow's state, the user's folders, folder listing and opening a document or address.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

void Beep();
void ProcessPendingEvents();  // lets pending input and painting through

// The program's one random source, uniform in [0, 1). Seeded once at start-up.
void SeedRandom(std::uint64_t seed);
double NextRandom();
// The generator behind NextRandom(), for the die generators to draw from directly.
class RandomSource;
RandomSource& ProgramRandom();
// The time of day in whole milliseconds since midnight (seconds since midnight, to the ms).
std::uint64_t MillisecondsSinceMidnight();

// Starts tracking the Up arrow for the whole application (idempotent; needs the application).
void InstallKeyTracker();
// True while the Up arrow key is held down.
bool UpArrowDown();

// The user's configuration folder, which holds the settings file (Settings.WindowsDir):
// $XDG_CONFIG_HOME, else ~/.config; with a trailing "/".
QString ConfigDirectory();
// The folder of the executable, without a trailing "/".
QString ExecutableDirectory();
// The names (not paths) of the plain, visible files of folder matching a wildcard pattern,
// in the order the file system lists them. A missing folder gives none.
QStringList ListFiles(const QString& folder, const QString& pattern);
// The part of a path after its last "/" or "\", cut before the first dot of that part.
QString BaseName(const QString& path);
// Opens a file, a web address or a "mailto:" address with the desktop's default program.
// Failures are not reported.
void OpenDocument(const QString& target);

// How the desktop's opener of a folder ended, as far as it was watched.
struct OpenerEnd {
  enum class Kind {
    Opened,        // it exited with status 0
    StillRunning,  // it had not ended when the watch was over: taken as opened
    NotStarted,    // there is no such program, or it could not be run
    Crashed,       // it died of a signal
    Failed,        // it exited with another status
  };
  Kind kind = Kind::Opened;
  int exitStatus = 0;  // for Failed
  QString program;     // the opener, as it is named to the player
};
inline constexpr int kOpenerWatchMs = 5000;
// Opens a folder with the desktop's opener (xdg-open), run as a process of its own with the
// folder's absolute path as its one argument (no shell reads it), and returns at once. `ended` is
// called once, from the event loop: when the opener exits, or with StillRunning after watchMs.
void OpenFolder(const QString& folder, std::function<void(const OpenerEnd&)> ended,
                int watchMs = kOpenerWatchMs);
// Starts a program on its own, not waiting for it and not ending with the game; false when it
// could not be started.
bool StartDetached(const QString& program);
