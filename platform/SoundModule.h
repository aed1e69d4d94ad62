// The sound module (platform/sound): the library that plays the sounds through the audio system,
// loaded by the program at its first sound. It gives one function, named kSoundModuleEntry, that
// makes a new SoundOutput owned by the caller.
#pragma once

#include <QString>
#include <QStringList>

class SoundOutput;

inline constexpr char kSoundModuleEntry[] = "TarnwickFarkleSoundOutput";
using SoundOutputMaker = SoundOutput* (*)();

// Where the module may lie, in the order tried: beside the executable (the build tree), then
// where an install puts it, both seen from the executable's folder.
QStringList SoundModuleCandidates(const QString& exeDir);
// Loads the first candidate that is a sound module and returns its maker; nullptr when none is,
// with what went wrong in *error. A loaded module stays loaded until the program ends.
SoundOutputMaker LoadSoundModule(const QStringList& candidates, QString* error);
