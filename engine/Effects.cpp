#include "engine/GameState.h"
#include "engine/Pacing.h"
#include "engine/Rules.h"
#include "engine/Seams.h"
#include "engine/Settings.h"

void PausePaced(int ms) {
  if (Pacing::SkipsPauses(Pacing::CurrentSpeed(), CurrentIsComputer())) return;
  TheHost().Pause(ms);
}

void PlaySound(std::string_view file) {
  if (!Settings.SoundOff) TheHost().PlayWave(Settings.TempDir + std::string(file));
}
