#include "app/SettingsFile.h"

#include <cstdint>

#include "app/IniFile.h"
#include "app/SaveFailure.h"
#include "app/SceneryPath.h"
#include "assets/Catalogue.h"
#include "engine/GameState.h"
#include "engine/NumberText.h"
#include "engine/Settings.h"

namespace {

// Where a key's value goes when the file is read.
enum class SettingField {
  DieColorBase,   // Settings.DieColorBase
  GoalScore,      // GameState.GoalScore: the goal the New Game dialog offers first
  SoundOff,       // Settings.SoundOff
  ComputerSpeed,  // Settings.ComputerSpeed
  SortDice,       // Settings.SortDice
  MarkScorers,    // Settings.MarkScorers
  FileOnly,       // nowhere: the value is read from the file whenever it is needed
};

struct SettingsKey {
  const char* key;
  SettingField field;
  enum class Kind {
    Number,  // the number at the start of the text, rounded; written in decimal
    Flag,    // true for any number but 0; written -1 or 0
    Text,    // the text itself
  } kind;
  // A number outside [low, high] does not fit its field: start-up fails.
  long low, high;
  // A number the key does not take reads as its fallback; null: any number is taken.
  bool (*takes)(long value);
  long fallback;
};

const QString kFileName = QStringLiteral("BriskFarkle.ini");
const QString kSection = QStringLiteral("Info");

bool NotZero(long value) { return value != 0; }
bool IsGoal(long value) { return value == 5000 || value == 10000; }

constexpr long kInt16Low = INT16_MIN, kInt16High = INT16_MAX;
using Kind = SettingsKey::Kind;

// The keys in the order start-up reads them (and Make Default writes those it writes).
constexpr SettingsKey kSettingsKeys[] = {
    // Each row: key, field, kind, range [low, high], the numbers it takes, what others read as.
    {"DieColor", SettingField::DieColorBase, Kind::Number, kInt16Low, kInt16High, NotZero,
     Assets::kDieSets[Assets::kFactoryDieSet].base},
    {"PlayToScore", SettingField::GoalScore, Kind::Number, kInt16Low, kInt16High, IsGoal, 5000},
    {"SoundFXOFF", SettingField::SoundOff, Kind::Flag, 0, 0, nullptr, 0},
    {"ComputerFast", SettingField::ComputerSpeed, Kind::Number, 0, UINT8_MAX, nullptr, 0},
    {"SortDice", SettingField::SortDice, Kind::Flag, 0, 0, nullptr, 0},
    {"MarkScorers", SettingField::MarkScorers, Kind::Flag, 0, 0, nullptr, 0},
    // An empty "Scenery" is written with DefaultScenery.
    {"Scenery", SettingField::FileOnly, Kind::Text, 0, 0, nullptr, 0},
};

void SelectKey(const SettingsKey& key) { TheIni().SetIniKey(QString::fromLatin1(key.key)); }

void Store(SettingField field, long value) {
  switch (field) {
    case SettingField::DieColorBase:
      Settings.DieColorBase = static_cast<std::int16_t>(value);
      break;
    case SettingField::GoalScore:
      GameState.GoalScore = static_cast<std::int16_t>(value);
      break;
    case SettingField::SoundOff:
      Settings.SoundOff = value != 0;
      break;
    case SettingField::ComputerSpeed:
      Settings.ComputerSpeed = static_cast<std::uint8_t>(value);
      break;
    case SettingField::SortDice:
      Settings.SortDice = value != 0;
      break;
    case SettingField::MarkScorers:
      Settings.MarkScorers = value != 0;
      break;
    case SettingField::FileOnly:
      break;
  }
}

// The value the choices hold for a field; nothing for a field the options dialog does not set.
std::optional<long> Chosen(SettingField field, const OptionChoices& c) {
  switch (field) {
    case SettingField::DieColorBase:
      return c.dieColorBase ? std::optional<long>(*c.dieColorBase) : std::nullopt;
    case SettingField::SoundOff:
      return c.soundOff;
    case SettingField::ComputerSpeed:
      return c.computerSpeed ? std::optional<long>(*c.computerSpeed) : std::nullopt;
    case SettingField::SortDice:
      return c.sortDice;
    case SettingField::MarkScorers:
      return c.markScorers;
    case SettingField::GoalScore:
    case SettingField::FileOnly:
      break;
  }
  return std::nullopt;
}

// Reads one key into its field; false when its number does not fit the field.
bool Load(const SettingsKey& key) {
  SelectKey(key);
  const QString text = TheIni().GetIniValue();
  if (key.kind == Kind::Text) {
    // Without a temporary folder there is no built-in picture to store. A write that fails here
    // loses nothing and stays silent: the default is simply stored at a later start.
    if (text.isEmpty() && !DefaultScenery().isEmpty()) TheIni().SetIniValue(DefaultScenery());
    return true;
  }
  const double number = LeadingNumber(text.toStdString());
  if (key.kind == Kind::Flag) {
    Store(key.field, number != 0);
    return true;
  }
  const std::optional<long> value = RoundIntoField(number, key.low, key.high);
  if (!value) return false;
  Store(key.field, !key.takes || key.takes(*value) ? *value : key.fallback);
  return true;
}

bool Write(const SettingsKey& key, long value) {
  SelectKey(key);
  if (key.kind == Kind::Flag) return TheIni().SetIniValue(value != 0);
  return TheIni().SetIniValue(static_cast<int>(value));
}

// The one key of text: "Scenery".
const SettingsKey& SceneryKey() {
  for (const SettingsKey& key : kSettingsKeys) {
    if (key.kind == Kind::Text) return key;
  }
  return kSettingsKeys[0];
}

}  // namespace

void OpenSettingsFile(const QString& configDir) {
  const QString path = configDir + kFileName;
  Settings.IniPath = path.toStdString();
  TheIni().SetIniFile(path);
  TheIni().SetIniSection(kSection);
  TheIni().RemoveLeftovers();  // of writes killed half-way in an earlier run
}

int LoadSettings() {
  for (const SettingsKey& key : kSettingsKeys) {
    if (!Load(key)) return Failure::kOverflow;
  }
  return 0;
}

bool SettingsUnreadable() { return TheIni().Unreadable(); }

QString SettingsUnreadableMessage() {
  return SettingsUnreadableText(TheIni().UnreadableReason(), TheIni().IniFilePath());
}

void ApplyOptions(const OptionChoices& choices) {
  for (const SettingsKey& key : kSettingsKeys) {
    if (const std::optional<long> value = Chosen(key.field, choices)) Store(key.field, *value);
  }
}

std::optional<QString> SaveOptions(const OptionChoices& choices) {
  for (const SettingsKey& key : kSettingsKeys) {
    const std::optional<long> value = Chosen(key.field, choices);
    if (value && !Write(key, *value)) return TheIni().LastError();
  }
  return std::nullopt;
}

QString DefaultScenery() {
  if (Settings.TempDir.empty()) return {};
  return BuiltInSceneFile(Assets::kDefaultScene, QString::fromStdString(Settings.TempDir));
}

QString StoredScenery() {
  SelectKey(SceneryKey());
  return TheIni().GetIniValue();
}

std::optional<QString> StoreScenery(const QString& value) {
  SelectKey(SceneryKey());
  if (TheIni().SetIniValue(value)) return std::nullopt;
  return TheIni().LastError();
}
