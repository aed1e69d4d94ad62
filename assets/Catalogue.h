// The files and bitmaps the program carries inside itself, with the format each one promises.
// Plain data with no Qt: start-up, the rules, the windows, the asset generator and the tests all
// read this one table, and the build embeds what it names: assets/CMakeLists.txt reads the rows of
// kFiles, kDieSets and the bitmaps from this file, so each row begins with its literal id (or name,
// file and base) in the order given.
#pragma once

#include <string>

#include "engine/Sound.h"

namespace Assets {

enum class Kind { Wave, Jpeg };

// One of the fourteen files that start-up writes into the temporary folder.
// Waves: PCM, `channels`, `rate` Hz, `bits` per sample, exactly `durationMs` long, i.e.
// round(rate * durationMs / 1000) samples. Jpegs: `width` x `height` pixels.
struct EmbeddedFile {
  int id;                // resource id of type "CUSTOM", embedded as ":/CUSTOM/<id>"
  const char* fileName;  // the name it is written under
  Kind kind;
  int channels, rate, bits, durationMs;
  int width, height;
};

inline constexpr EmbeddedFile kFiles[] = {
    {101, "11d.wav", Kind::Wave, 1, 22050, 8, 508, 0, 0},
    {102, "33d.wav", Kind::Wave, 1, 22050, 8, 518, 0, 0},
    {103, "moveit.wav", Kind::Wave, 1, 11025, 8, 155, 0, 0},
    {104, "passem1.wav", Kind::Wave, 1, 11025, 8, 605, 0, 0},
    {105, "passem2.wav", Kind::Wave, 1, 22050, 8, 563, 0, 0},
    {106, "bust.wav", Kind::Wave, 1, 11025, 8, 537, 0, 0},
    {107, "undo.wav", Kind::Wave, 1, 22050, 16, 248, 0, 0},
    {108, "gameover.wav", Kind::Wave, 1, 11025, 8, 479, 0, 0},
    {109, "overtop.wav", Kind::Wave, 1, 22050, 8, 900, 0, 0},
    {201, "tbksk1.jpg", Kind::Jpeg, 0, 0, 0, 0, 291, 321},
    {202, "tbksk2.jpg", Kind::Jpeg, 0, 0, 0, 0, 272, 319},
    {203, "tbksk3.jpg", Kind::Jpeg, 0, 0, 0, 0, 285, 371},
    {204, "tbksk4.jpg", Kind::Jpeg, 0, 0, 0, 0, 287, 327},
    {205, "tbksk5.jpg", Kind::Jpeg, 0, 0, 0, 0, 275, 340},
};
inline constexpr int kFileCount = sizeof(kFiles) / sizeof(kFiles[0]);

// The file with this id; the first file for an id the table does not hold.
constexpr const EmbeddedFile& FileWithId(int id) {
  for (const EmbeddedFile& file : kFiles) {
    if (file.id == id) return file;
  }
  return kFiles[0];
}

// Where the committed file lies in the assets folder: sounds/<name> or scenery/<name>.
inline std::string SourceOf(const EmbeddedFile& file) {
  return std::string(file.kind == Kind::Wave ? "sounds/" : "scenery/") + file.fileName;
}

// Samples in a wave of the given rate and length: the length rounded to the nearest sample.
constexpr long SampleCount(int rate, int durationMs) {
  return (static_cast<long>(rate) * durationMs + 500) / 1000;
}

// The file of each of the game's sounds.
struct SoundFile {
  Sound sound;
  int fileId;  // its file in kFiles
};
inline constexpr SoundFile kSoundFiles[] = {
    {Sound::OneDieRolls, 101}, {Sound::DiceRoll, 102},        {Sound::SetAside, 103},
    {Sound::Banked, 104},      {Sound::PassAfterFarkle, 105}, {Sound::Farkle, 106},
    {Sound::Undo, 107},        {Sound::GameOver, 108},        {Sound::GoneOut, 109},
};

// The file of a sound.
constexpr const EmbeddedFile& FileOf(Sound sound) {
  for (const SoundFile& s : kSoundFiles) {
    if (s.sound == sound) return FileWithId(s.fileId);
  }
  return kFiles[0];
}

// The built-in backgrounds, as the scenery dialog lists them (after "(None)"), and their files.
struct Scene {
  const char* title;
  int fileId;  // its file in kFiles
};
inline constexpr Scene kScenes[] = {
    {"Flower", 201}, {"Galaxy", 202}, {"Ocean", 203}, {"Sunset", 204}, {"Water", 205},
};
inline constexpr int kSceneCount = sizeof(kScenes) / sizeof(kScenes[0]);
// "Water", the background of a first start.
inline constexpr int kDefaultScene = 4;

// A colour as red, green and blue, 0 to 255.
struct Rgb {
  int red, green, blue;
};

// A die colour set: the face showing v is bitmap `base` + v, drawn from dice/<file>-<v>.bmp.
struct DieSet {
  const char* name;  // as the options dialog lists it
  const char* file;
  int base;
  int width, height;
  Rgb tray;  // the back colour of the trays under these dice, once the options dialog chose them
};

inline constexpr DieSet kDieSets[] = {
    {"Blue", "blue", 100, 29, 31, {0, 128, 0}},       {"Red", "red", 106, 29, 31, {0, 0, 0}},
    {"Purple", "purple", 112, 29, 31, {255, 255, 0}}, {"Gray", "gray", 118, 29, 31, {192, 0, 0}},
    {"Black", "black", 124, 29, 31, {192, 0, 0}},     {"Green", "green", 130, 29, 31, {0, 0, 0}},
    {"Digi-1", "digi1", 136, 29, 31, {0, 0, 0}},      {"Digi-2", "digi2", 142, 25, 25, {0, 0, 0}},
};
inline constexpr int kDieSetCount = sizeof(kDieSets) / sizeof(kDieSets[0]);
// The set of a first start and of the options dialog's restore: "Blue".
inline constexpr int kFactoryDieSet = 0;

// The sets' faces follow one another: bitmaps kFirstFace to kLastFace are every die face.
constexpr bool FacesFollowOneAnother() {
  for (int i = 1; i < kDieSetCount; ++i) {
    if (kDieSets[i].base != kDieSets[i - 1].base + 6) return false;
  }
  return true;
}
static_assert(FacesFollowOneAnother());
inline constexpr int kFirstFace = kDieSets[0].base + 1;
inline constexpr int kLastFace = kDieSets[kDieSetCount - 1].base + 6;

// The set whose base this is; null for a base of no set.
constexpr const DieSet* DieSetWithBase(int base) {
  for (const DieSet& set : kDieSets) {
    if (set.base == base) return &set;
  }
  return nullptr;
}

// Where the committed bitmap of a face (1..6) of the set lies in the assets folder.
inline std::string SourceOf(const DieSet& set, int face) {
  return std::string("dice/") + set.file + "-" + std::to_string(face) + ".bmp";
}

// Every bitmap is a palette bitmap embedded as ":/BITMAP/<id>"; 16 colours are 4 bits a pixel.
struct Bitmap {
  int id;
  int width, height;
  int bits;
  const char* file = nullptr;  // where it lies in the assets folder (the die faces: SourceOf)
};

inline constexpr int kDieBits = 4;
// A thin vertical bar, 256 colours.
inline constexpr Bitmap kDivider{198, 4, 42, 8, "bitmaps/divider.bmp"};
// A bright green (0, 255, 0) square.
inline constexpr Bitmap kMarker{199, 5, 5, 4, "bitmaps/marker.bmp"};
// A blue die showing five.
inline constexpr Bitmap kAboutDie{200, 29, 31, 4, "bitmaps/about-die.bmp"};

}  // namespace Assets
