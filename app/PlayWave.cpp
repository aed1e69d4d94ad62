/*
 * Hands the sound to the shared player and returns its answer.
 */
#include "app/PlayWave.h"

#include "platform/SoundPlayer.h"

bool PlayWave(const QString& path) { return TheSoundPlayer().Play(path); }
