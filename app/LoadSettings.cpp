#include "app/LoadSettings.h"

#include <optional>

#include "app/IniFile.h"
#include "assets/Catalogue.h"
#include "engine/GameState.h"
#include "engine/NumberText.h"
#include "engine/Settings.h"

namespace {

double Read(const char* key) {
  TheIni().SetIniKey(QString::fromLatin1(key));
  return LeadingNumber(TheIni().GetIniValue().toStdString());
}

}  // namespace

int LoadSettings() {
  const std::optional<long> dieColor = RoundIntoField(Read("DieColor"), -32768, 32767);
  if (!dieColor) return Failure::kOverflow;
  Settings.DieColorBase = static_cast<std::int16_t>(
      *dieColor == 0 ? Assets::kDieSets[Assets::kFactoryDieSet].base : *dieColor);

  const std::optional<long> goal = RoundIntoField(Read("PlayToScore"), -32768, 32767);
  if (!goal) return Failure::kOverflow;
  GameState.GoalScore = static_cast<std::int16_t>(*goal == 5000 || *goal == 10000 ? *goal : 5000);

  Settings.SoundOff = Read("SoundFXOFF") != 0;

  const std::optional<long> speed = RoundIntoField(Read("ComputerFast"), 0, 255);
  if (!speed) return Failure::kOverflow;
  Settings.ComputerSpeed = static_cast<std::uint8_t>(*speed);

  Settings.SortDice = Read("SortDice") != 0;
  Settings.MarkScorers = Read("MarkScorers") != 0;

  // Without a temporary folder there is no built-in picture to store. A write that fails here
  // loses nothing and stays silent: the default is simply stored at a later start.
  TheIni().SetIniKey(QStringLiteral("Scenery"));
  if (TheIni().GetIniValue().isEmpty() && !Settings.TempDir.empty())
    TheIni().SetIniValue(QString::fromStdString(Settings.TempDir) + QStringLiteral("tbksk5.jpg"));
  return 0;
}
