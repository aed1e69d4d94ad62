// The nine sounds, synthesised: dice are a few damped resonances struck in bouncing sequences,
// the slide and the swoosh are filtered noise, the chimes are bells, the fanfare is brass.
#include <QDir>
#include <cmath>
#include <functional>
#include <vector>

#include "Generators.h"
#include "Noise.h"
#include "Wave.h"
#include "assets/Catalogue.h"

namespace AssetGen {
namespace {

constexpr double kTau = 2 * M_PI;
using Signal = std::vector<double>;

struct Clip {
  Signal s;
  double rate;
  double At(std::size_t i) const { return i / rate; }
};

Clip Silence(const Assets::EmbeddedFile& f) {
  return {Signal(static_cast<std::size_t>(Assets::SampleCount(f.rate, f.durationMs)), 0.0),
          double(f.rate)};
}

// Adds `voice(t)` for t from 0, starting at `start` seconds, for `length` seconds.
void Add(Clip& c, double start, double length, const std::function<double(double)>& voice) {
  const long first = std::lround(start * c.rate);
  const long count = std::lround(length * c.rate);
  for (long i = 0; i < count; ++i) {
    const long at = first + i;
    if (at >= 0 && at < long(c.s.size())) c.s[at] += voice(i / c.rate);
  }
}

// One hard, light object striking wood: a few damped resonances and a short noise tick.
void Strike(Clip& c, double start, double loudness, Rng& rng, double pitch = 1.0) {
  struct Mode {
    double freq, decay, amp, phase;
  };
  std::vector<Mode> modes;
  for (int k = 0; k < 4; ++k)
    modes.push_back({pitch * rng.Range(1900, 4800), rng.Range(0.010, 0.030), rng.Range(0.4, 1.0),
                     rng.Range(0, kTau)});
  modes.push_back({rng.Range(160, 260), 0.025, 0.7, 0.0});  // the table under the die
  const double nyquist = c.rate / 2 * 0.9;
  Rng tick(rng.Next());
  Add(c, start, 0.12, [=, &tick](double t) mutable {
    double v = 0;
    for (const Mode& m : modes)
      if (m.freq < nyquist)
        v += m.amp * std::exp(-t / m.decay) * std::sin(kTau * m.freq * t + m.phase);
    v += 1.2 * tick.Signed() * std::exp(-t / 0.0015);
    return loudness * v * 0.35;
  });
}

// A die thrown onto the table: bounces that come faster and softer, then rolling ticks.
void Bounces(Clip& c, double start, double loudness, Rng& rng, double end) {
  double t = start, gap = rng.Range(0.075, 0.10), level = loudness;
  while (t < end && level > 0.04) {
    Strike(c, t, level, rng, rng.Range(0.9, 1.15));
    t += gap * rng.Range(0.8, 1.2);
    gap *= 0.82;
    level *= rng.Range(0.72, 0.86);
    if (gap < 0.018) gap = 0.018;
  }
}

// One-pole low-pass, `cutoff` Hz, applied in place.
void LowPass(Signal& s, double rate, double cutoff) {
  const double a = 1 - std::exp(-kTau * cutoff / rate);
  double y = 0;
  for (double& v : s) v = (y += a * (v - y));
}

// A band-pass filter whose centre follows `centre(t)`: a state-variable filter.
Signal SweptBand(const Signal& in, double rate, const std::function<double(double)>& centre,
                 double q) {
  Signal out(in.size());
  double low = 0, band = 0;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const double f = 2 * std::sin(M_PI * std::min(centre(i / rate), rate / 6) / rate);
    const double high = in[i] - low - band / q;
    band += f * high;
    low += f * band;
    out[i] = band;
  }
  return out;
}

Signal Noise(std::size_t n, Rng& rng) {
  Signal s(n);
  for (double& v : s) v = rng.Signed();
  return s;
}

// A struck bell: a fundamental with a few partials that die away faster.
std::function<double(double)> Bell(double freq, double decay, double nyquist, bool bright = false) {
  return [=](double t) {
    const double ratios[] = {1.0, 2.0, 3.0, bright ? 4.2 : 5.0};
    const double amps[] = {1.0, 0.45, 0.2, bright ? 0.18 : 0.08};
    double v = 0;
    for (int k = 0; k < 4; ++k)
      if (freq * ratios[k] < nyquist)
        v += amps[k] * std::exp(-t * (1 + k) / decay) * std::sin(kTau * freq * ratios[k] * t);
    return v * std::min(1.0, t / 0.002);
  };
}

// A brass note: harmonics that brighten as the note swells, a little vibrato.
std::function<double(double)> Brass(double freq, double length, double nyquist) {
  return [=](double t) {
    const double swell = std::min(1.0, t / 0.025);
    const double release = std::min(1.0, (length - t) / 0.03);
    const double vib = 1 + 0.004 * std::sin(kTau * 5.5 * t) * std::min(1.0, t / 0.15);
    double v = 0, phase = kTau * freq * vib * t;
    for (int k = 1; k <= 7; ++k)
      if (freq * k < nyquist) v += std::pow(0.62 + 0.25 * swell, k) / k * std::sin(k * phase);
    return v * swell * std::max(0.0, release) * (1 - 0.25 * t / length);
  };
}

Clip OneDie() {
  Clip c = Silence(Assets::FileOf(Sound::OneDieRolls));
  Rng rng(1101);
  Bounces(c, 0.008, 1.0, rng, 0.47);
  return c;
}

Clip SeveralDice() {
  Clip c = Silence(Assets::FileOf(Sound::DiceRoll));
  Rng rng(3303);
  for (int die = 0; die < 5; ++die)
    Bounces(c, 0.008 + rng.Range(0, 0.07), rng.Range(0.6, 1.0), rng, 0.48);
  for (int k = 0; k < 10; ++k)
    Strike(c, rng.Range(0.02, 0.3), rng.Range(0.15, 0.4), rng, 1.3);  // dice on dice
  return c;
}

Clip Slide() {
  Clip c = Silence(Assets::FileOf(Sound::SetAside));
  Rng rng(1030);
  Signal friction = SweptBand(
      Noise(c.s.size(), rng), c.rate, [](double t) { return 900 + 1500 * t; }, 1.2);
  LowPass(friction, c.rate, 2500);
  for (std::size_t i = 0; i < c.s.size(); ++i) {
    const double t = c.At(i);
    const double env = SmoothStep(0.0, 0.03, t) * (1 - SmoothStep(0.09, 0.135, t));
    const double grain = 0.75 + 0.25 * ValueNoise(t * 400, 0.5, 77);
    c.s[i] = friction[i] * env * grain;
  }
  Strike(c, 0.128, 0.35, rng, 0.8);  // it comes to rest
  return c;
}

Clip Banked() {
  Clip c = Silence(Assets::FileOf(Sound::Banked));
  const double ny = c.rate / 2 * 0.9;
  Add(c, 0.005, 0.6, Bell(783.99, 0.30, ny));   // G5
  Add(c, 0.115, 0.5, Bell(1046.50, 0.30, ny));  // C6
  Add(c, 0.115, 0.5,
      [b = Bell(1318.51, 0.22, ny)](double t) { return 0.45 * b(t); });  // and E6 with it
  return c;
}

Clip Disappointed() {
  Clip c = Silence(Assets::FileOf(Sound::PassAfterFarkle));
  // "Wah-wah": a muted horn slides down a step, then droops a fourth.
  auto horn = [](double f0, double f1, double length) {
    return [=](double t) {
      const double u = t / length;
      const double f = f0 * std::pow(f1 / f0, u * u);
      const double env = SmoothStep(0, 0.04, t) * (1 - SmoothStep(length - 0.06, length, t));
      const double phase =
          kTau * (f0 * t + (f - f0) * t / 3) * (1 + 0.006 * std::sin(kTau * 6 * t));
      return env * (std::sin(phase) + 0.3 * std::sin(3 * phase) + 0.12 * std::sin(5 * phase) +
                    0.2 * std::sin(2 * phase));
    };
  };
  Add(c, 0.005, 0.22, horn(392.0, 370.0, 0.22));
  Add(c, 0.245, 0.31, horn(349.2, 233.1, 0.31));
  LowPass(c.s, c.rate, 1800);
  return c;
}

Clip Bust() {
  Clip c = Silence(Assets::FileOf(Sound::Farkle));
  Rng rng(1060);
  // A heavy thud whose pitch drops as it dies...
  Add(c, 0.005, 0.3, [](double t) {
    const double phase = kTau * (45 * t + 50 * 0.06 * (1 - std::exp(-t / 0.06)));
    return 1.2 * std::exp(-t / 0.09) * std::sin(phase);
  });
  // ...and a low, beating buzz under it.
  Add(c, 0.01, 0.52, [](double t) {
    double v = 0;
    for (double f : {82.0, 86.5})
      for (int k = 1; k <= 12; ++k) v += std::sin(kTau * f * k * t) / k;
    return 0.28 * v * SmoothStep(0, 0.02, t) * std::exp(-t / 0.22);
  });
  Signal thump = Noise(c.s.size(), rng);
  for (std::size_t i = 0; i < c.s.size(); ++i)
    c.s[i] += 0.6 * thump[i] * std::exp(-c.At(i) / 0.012);
  LowPass(c.s, c.rate, 1400);
  return c;
}

Clip Swoosh() {
  Clip c = Silence(Assets::FileOf(Sound::Undo));
  Rng rng(1070);
  const double length = c.s.size() / c.rate;
  // A swoosh played backwards: it swells, its colour falls, and it stops short.
  Signal air = SweptBand(
      Noise(c.s.size(), rng), c.rate, [=](double t) { return 3800 * std::pow(0.2, t / length); },
      2.5);
  for (std::size_t i = 0; i < c.s.size(); ++i) {
    const double u = c.At(i) / length;
    c.s[i] = air[i] * std::pow(u, 2.2) * (1 - SmoothStep(0.9, 1.0, u));
  }
  return c;
}

Clip Fanfare() {
  Clip c = Silence(Assets::FileOf(Sound::GameOver));
  const double ny = c.rate / 2 * 0.9;
  const struct {
    double start, length, freq;
  } notes[] = {
      {0.005, 0.09, 392.0}, {0.1, 0.09, 523.25}, {0.195, 0.09, 659.25}, {0.29, 0.185, 783.99}};
  for (const auto& n : notes) Add(c, n.start, n.length, Brass(n.freq, n.length, ny));
  Add(c, 0.29, 0.185,
      [b = Brass(523.25, 0.185, ny)](double t) { return 0.5 * b(t); });  // the last one a chord
  return c;
}

Clip Triumph() {
  Clip c = Silence(Assets::FileOf(Sound::GoneOut));
  const double ny = c.rate / 2 * 0.9;
  const double notes[] = {523.25, 659.25, 783.99, 1046.50, 1318.51};  // C E G C E, rising
  for (int k = 0; k < 5; ++k) Add(c, 0.005 + 0.095 * k, 0.9, Bell(notes[k], 0.55, ny, true));
  Add(c, 0.48, 0.42,
      [b = Bell(1567.98, 0.5, ny, true)](double t) { return 0.6 * b(t); });  // a high G on top
  // A soft shimmer climbing an octave under the chime.
  Add(c, 0.0, 0.9, [](double t) {
    const double phase = kTau * 1046.5 * 0.9 / std::log(2.0) * (std::pow(2.0, t / 0.9) - 1);
    return 0.12 * std::sin(phase) * std::sin(M_PI * t / 0.9) * (0.6 + 0.4 * std::sin(kTau * 9 * t));
  });
  return c;
}

}  // namespace

bool WriteSounds(const QString& dir) {
  QDir().mkpath(dir + "/sounds");
  const struct {
    Sound sound;
    Clip (*make)();
  } sounds[] = {{Sound::OneDieRolls, OneDie},
                {Sound::DiceRoll, SeveralDice},
                {Sound::SetAside, Slide},
                {Sound::Banked, Banked},
                {Sound::PassAfterFarkle, Disappointed},
                {Sound::Farkle, Bust},
                {Sound::Undo, Swoosh},
                {Sound::GameOver, Fanfare},
                {Sound::GoneOut, Triumph}};
  bool ok = true;
  for (const auto& s : sounds) {
    const Assets::EmbeddedFile& f = Assets::FileOf(s.sound);
    ok &= WriteWave(dir + "/" + QString::fromStdString(Assets::SourceOf(f)), s.make().s, f.rate,
                    f.bits);
  }
  return ok;
}

}  // namespace AssetGen
