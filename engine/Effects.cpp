/*
 * Paced pauses and the game's sounds, which play from the temporary folder unless sound is off.
 */
#include "assets/Catalogue.h"
#include "engine/GameState.h"
#include "engine/Pacing.h"
#include "engine/Rules.h"
#include "engine/Seams.h"
#include "engine/Settings.h"

void PausePaced(int ms) {
  // Whether to skip depends on the speed and on whether a computer seat is playing.
  if (Pacing::SkipsPauses(Pacing::CurrentSpeed(), CurrentIsComputer())) return;
  TheHost().Pause(ms);
}

std::string SoundPath(Sound sound) { return Settings.TempDir + Assets::FileOf(sound).fileName; }

void PlaySound(Sound sound) {
  if (!Settings.SoundOff) TheHost().PlayWave(SoundPath(sound));
}
