// The game's one routine for sounds.
#pragma once

#include <QString>

// Starts the wave file playing and returns at once; false when it was not started (another sound
// still plays, the file is missing, or it is no wave file). Does not look at Settings.SoundOff.
bool PlayWave(const QString& path);
