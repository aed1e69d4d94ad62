// The asset generator's parts. Each writes its files into the given folder and returns false
// (after printing why) when a file cannot be written.
#pragma once

#include <QString>

namespace AssetGen {

bool WriteDice(const QString& dir);     // dice/<set>-<v>.bmp, bitmaps/about-die.bmp
bool WriteBitmaps(const QString& dir);  // bitmaps/divider.bmp, bitmaps/marker.bmp
bool WriteSounds(const QString& dir);   // sounds/*.wav
bool WriteScenery(const QString& dir);  // scenery/tbksk1..5.jpg
bool WriteTrophy(const QString& dir);   // images/trophy.png
bool WriteIcons(const QString& dir);    // icons/farkle-<N>.png

}  // namespace AssetGen
