// The files and bitmaps the program carries inside itself, with the format each one promises.
// Plain data with no Qt: start-up, the asset generator and the tests all read this one table.
#pragma once

namespace Assets {

enum class Kind { Wave, Jpeg };

// One of the fourteen files that start-up writes into the temporary folder.
// Waves: PCM, `channels`, `rate` Hz, `bits` per sample, exactly `durationMs` long, i.e.
// round(rate * durationMs / 1000) samples. Jpegs: `width` x `height` pixels.
struct EmbeddedFile {
  int id;                // resource id of type "CUSTOM"
  const char* fileName;  // the name it is written under
  const char* resource;  // its Qt resource address
  Kind kind;
  int channels, rate, bits, durationMs;
  int width, height;
};

inline constexpr EmbeddedFile kFiles[] = {
    {101, "11d.wav", ":/CUSTOM/101", Kind::Wave, 1, 22050, 8, 508, 0, 0},
    {102, "33d.wav", ":/CUSTOM/102", Kind::Wave, 1, 22050, 8, 518, 0, 0},
    {103, "moveit.wav", ":/CUSTOM/103", Kind::Wave, 1, 11025, 8, 155, 0, 0},
    {104, "passem1.wav", ":/CUSTOM/104", Kind::Wave, 1, 11025, 8, 605, 0, 0},
    {105, "passem2.wav", ":/CUSTOM/105", Kind::Wave, 1, 22050, 8, 563, 0, 0},
    {106, "bust.wav", ":/CUSTOM/106", Kind::Wave, 1, 11025, 8, 537, 0, 0},
    {107, "undo.wav", ":/CUSTOM/107", Kind::Wave, 1, 22050, 16, 248, 0, 0},
    {108, "gameover.wav", ":/CUSTOM/108", Kind::Wave, 1, 11025, 8, 479, 0, 0},
    {109, "overtop.wav", ":/CUSTOM/109", Kind::Wave, 1, 22050, 8, 900, 0, 0},
    {201, "tbksk1.jpg", ":/CUSTOM/201", Kind::Jpeg, 0, 0, 0, 0, 291, 321},
    {202, "tbksk2.jpg", ":/CUSTOM/202", Kind::Jpeg, 0, 0, 0, 0, 272, 319},
    {203, "tbksk3.jpg", ":/CUSTOM/203", Kind::Jpeg, 0, 0, 0, 0, 285, 371},
    {204, "tbksk4.jpg", ":/CUSTOM/204", Kind::Jpeg, 0, 0, 0, 0, 287, 327},
    {205, "tbksk5.jpg", ":/CUSTOM/205", Kind::Jpeg, 0, 0, 0, 0, 275, 340},
};
inline constexpr int kFileCount = sizeof(kFiles) / sizeof(kFiles[0]);

// Samples in a wave of the given rate and length: the length rounded to the nearest sample.
constexpr long SampleCount(int rate, int durationMs) {
  return (static_cast<long>(rate) * durationMs + 500) / 1000;
}

// A die colour set: the face showing v is bitmap `base` + v.
struct DieSet {
  const char* name;  // as the options dialog lists it
  int base;
  int width, height;
};

inline constexpr DieSet kDieSets[] = {
    {"Blue", 100, 29, 31},   {"Red", 106, 29, 31},    {"Purple", 112, 29, 31},
    {"Gray", 118, 29, 31},   {"Black", 124, 29, 31},  {"Green", 130, 29, 31},
    {"Digi-1", 136, 29, 31}, {"Digi-2", 142, 25, 25},
};
inline constexpr int kDieSetCount = sizeof(kDieSets) / sizeof(kDieSets[0]);

// Every bitmap is a palette bitmap addressed as ":/BITMAP/<id>"; 16 colours are 4 bits a pixel.
struct Bitmap {
  int id;
  int width, height;
  int bits;
};

inline constexpr int kDieBits = 4;
inline constexpr Bitmap kDivider{198, 4, 42, 8};    // a thin vertical bar, 256 colours
inline constexpr Bitmap kMarker{199, 5, 5, 4};      // a bright green (0, 255, 0) square
inline constexpr Bitmap kAboutDie{200, 29, 31, 4};  // a blue die showing five

}  // namespace Assets
