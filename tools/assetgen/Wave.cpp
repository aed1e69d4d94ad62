/*
 * Scales a mono sample buffer so its loudest sample reaches the peak, ramps both ends with
 * raised-cosine fades, turns it into 8- or 16-bit PCM and wraps it in a RIFF/WAVE header before
 * writing the bytes to a file.
 */
#include "Wave.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "FileBytes.h"

namespace AssetGen {

bool WriteWave(const QString& path, std::vector<double> samples, int rate, int bits, double peak,
               double fadeMs) {
  double loudest = 0;
  for (double s : samples) loudest = std::max(loudest, std::fabs(s));
  // An all-silent buffer gets a gain of 0 rather than a division by zero.
  const double gain = loudest > 0 ? peak / loudest : 0;
  const std::size_t n = samples.size();
  // The fade length in samples is capped at half the buffer so the two ramps never overlap; 22050
  // Hz and 5 ms give 110 samples. A fade of 0 skips both ramps, so their divisions never see zero.
  const std::size_t fade = std::min(n / 2, static_cast<std::size_t>(rate * fadeMs / 1000.0));
  for (std::size_t i = 0; i < n; ++i) {
    double g = gain;
    const std::size_t fromEnd = n - 1 - i;
    if (i < fade) g *= 0.5 - 0.5 * std::cos(M_PI * i / fade);
    if (fromEnd < fade) g *= 0.5 - 0.5 * std::cos(M_PI * fromEnd / fade);
    samples[i] *= g;
  }

  const int bytes = bits / 8;
  QByteArray data;
  data.reserve(int(n) * bytes);
  for (double s : samples) {
    if (bits == 8) {
      // The 8-bit range is kept symmetric around 128, so 0 is never written.
      data.append(char(std::clamp(128 + static_cast<int>(std::lround(s * 127)), 1, 255)));
    } else {
      Put16(data, static_cast<quint16>(
                      std::clamp(static_cast<int>(std::lround(s * 32767)), -32767, 32767)));
    }
  }

  QByteArray b;
  b.append("RIFF", 4);
  const int pad = data.size() % 2;  // chunks are padded to an even length
  Put32(b, 36 + data.size() + pad);
  b.append("WAVEfmt ", 8);
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, 1);  // mono
  Put32(b, rate);
  Put32(b, rate * bytes);
  Put16(b, bytes);
  Put16(b, bits);
  b.append("data", 4);
  Put32(b, data.size());
  b.append(data);
  if (pad) b.append('\0');

  return WriteBytes(path, b);
}

}  // namespace AssetGen
