// Mono PCM wave files.
#pragma once

#include <QString>
#include <vector>

namespace AssetGen {

// Scales `samples` so that the loudest one reaches `peak` (below full scale), fades the first and
// last `fadeMs` in and out so the sound starts and stops without a click, and writes a mono PCM
// wave of `rate` Hz and `bits` (8: unsigned, 128 is silence; or 16: signed).
bool WriteWave(const QString& path, std::vector<double> samples, int rate, int bits,
               double peak = 0.85, double fadeMs = 5.0);

}  // namespace AssetGen
