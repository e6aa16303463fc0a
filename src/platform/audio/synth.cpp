#include "platform/audio/synth.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <thread>

namespace kb {

namespace {

constexpr double kRate = 44100.0;
constexpr double kTau = 6.283185307179586;

// Deterministic noise: the same clip on every run and every machine.
struct Noise {
  std::uint32_t s;
  explicit Noise(std::uint32_t seed) : s(seed ? seed : 1) {}
  double next() {  // -1..1
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    return (s / 4294967295.0) * 2.0 - 1.0;
  }
  double uniform(double a, double b) { return a + (b - a) * (next() * 0.5 + 0.5); }
};

// RBJ biquad filters.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  void set(double f, double q, int kind) {  // 0 low-pass, 1 band-pass, 2 high-pass
    f = std::clamp(f, 10.0, kRate * 0.45);
    double w = kTau * f / kRate, c = std::cos(w), al = std::sin(w) / (2 * q);
    double a0 = 1 + al;
    if (kind == 0) b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
    if (kind == 1) b0 = al, b1 = 0, b2 = -al;
    if (kind == 2) b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
    b0 /= a0, b1 /= a0, b2 /= a0, a1 = -2 * c / a0, a2 = (1 - al) / a0;
  }
  double run(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

using Buffer = std::vector<double>;

Buffer make(double seconds) {
  return Buffer(static_cast<std::size_t>(seconds * kRate), 0.0);
}
double t_of(std::size_t i) {
  return i / kRate;
}
// Attack then exponential decay.
double env(double t, double attack, double tau) {
  if (t < 0) return 0;
  return (t < attack ? t / attack : 1.0) * std::exp(-std::max(0.0, t - attack) / tau);
}
void fade_out(Buffer& b, double seconds) {
  std::size_t n = std::min(b.size(), static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<double>(i) / n;
}

// A pitched drop: a sine whose frequency falls from f0 to f1 (the body of a blast or a thud).
void add_thump(Buffer& b, double start, double f0, double f1, double sweep, double tau,
               double amp) {
  double phase = 0;
  for (std::size_t i = static_cast<std::size_t>(start * kRate); i < b.size(); ++i) {
    double t = t_of(i) - start;
    double f = f1 + (f0 - f1) * std::exp(-t / sweep);
    phase += kTau * f / kRate;
    b[i] += amp * std::sin(phase) * env(t, 0.002, tau);
  }
}

// Filtered noise whose cutoff glides from c0 to c1.
void add_noise(Buffer& b, Noise& n, double start, double tau, double attack, double c0, double c1,
               double glide, double amp, int kind, double q = 0.7) {
  Biquad f;
  for (std::size_t i = static_cast<std::size_t>(start * kRate); i < b.size(); ++i) {
    double t = t_of(i) - start;
    if ((i & 31) == 0) f.set(c1 + (c0 - c1) * std::exp(-t / glide), q, kind);
    b[i] += amp * f.run(n.next()) * env(t, attack, tau);
  }
}

// A sum of decaying partials (metal, bells).
void add_partials(Buffer& b, double start, double base, std::initializer_list<double> ratios,
                  std::initializer_list<double> amps, std::initializer_list<double> taus) {
  auto r = ratios.begin();
  auto a = amps.begin();
  auto d = taus.begin();
  for (; r != ratios.end(); ++r, ++a, ++d)
    for (std::size_t i = static_cast<std::size_t>(start * kRate); i < b.size(); ++i) {
      double t = t_of(i) - start;
      b[i] += *a * std::sin(kTau * base * *r * t) * env(t, 0.001, *d);
    }
}

// Gentle saturation for punch, then scaling to the wanted peak.
ClipData finish(Buffer& b, double peak, double drive = 1.0) {
  for (double& v : b) v = std::tanh(v * drive);
  double m = 1e-9;
  for (double v : b) m = std::max(m, std::fabs(v));
  ClipData out;
  out.samples.resize(b.size());
  for (std::size_t i = 0; i < b.size(); ++i)
    out.samples[i] = static_cast<std::int16_t>(std::lround(b[i] / m * peak * 32767.0));
  return out;
}

ClipData explosion(double size, std::uint32_t seed) {
  Noise n(seed);
  Buffer b = make(0.6 + 0.95 * size);
  add_noise(b, n, 0, 0.012, 0.0005, 9000, 6000, 1, 0.5, 2);  // the crack
  add_noise(b, n, 0, 0.12 + 0.22 * size, 0.003, 5000 / std::sqrt(size), 160, 0.08 + 0.1 * size, 1.4,
            0);  // the blast body
  add_thump(b, 0, 95 - 10 * size, 32, 0.12 + 0.06 * size, 0.1 + 0.12 * size, 1.1);
  Buffer rumble = make(b.size() / kRate);
  double brown = 0;
  for (std::size_t i = 0; i < rumble.size(); ++i) {  // rolling debris: brown noise
    brown = std::clamp(brown * 0.998 + n.next() * 0.06, -1.0, 1.0);
    rumble[i] = brown * env(t_of(i), 0.05 + 0.05 * size, 0.25 + 0.35 * size);
  }
  Biquad lp;
  lp.set(140 + 40 / size, 0.7, 0);
  for (std::size_t i = 0; i < b.size(); ++i) b[i] += 0.9 * lp.run(rumble[i]);
  fade_out(b, 0.2);
  return finish(b, 0.95, 1.6);
}

ClipData cannon_shot() {
  Noise n(11);
  Buffer b = make(0.7);
  add_noise(b, n, 0, 0.008, 0.0003, 10000, 7000, 1, 0.7, 2);
  add_noise(b, n, 0, 0.07, 0.001, 4000, 500, 0.05, 1.2, 0);
  add_thump(b, 0, 140, 48, 0.05, 0.09, 1.2);
  add_noise(b, n, 0.02, 0.22, 0.02, 900, 200, 0.2, 0.35, 0);  // the boom rolling away
  fade_out(b, 0.1);
  return finish(b, 0.95, 1.8);
}

// Friction of wood fibres: irregular pulses ringing the plank's body modes.
ClipData wood_creak() {
  Noise n(21);
  Buffer b = make(0.75);
  Biquad m1, m2;
  m1.set(620, 12, 1);
  m2.set(1350, 10, 1);
  double next_pulse = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double x = 0;
    if (t >= next_pulse) {
      x = 1.0;
      double rate =
          70 + 60 * std::sin(kTau * 1.3 * t) + n.uniform(-15, 15);  // slipping faster, slower
      next_pulse = t + 1.0 / std::max(30.0, rate);
    }
    double swell = std::sin(std::min(1.0, t / 0.75) * kTau * 0.5);
    b[i] = (m1.run(x) * 1.0 + m2.run(x) * 0.6) * swell;
  }
  return finish(b, 0.6, 1.2);
}

// A snap and splinters.
ClipData wood_break() {
  Noise n(22);
  Buffer b = make(0.6);
  add_noise(b, n, 0, 0.015, 0.0005, 3500, 2500, 1, 1.4, 1, 1.2);
  add_thump(b, 0, 240, 150, 0.03, 0.05, 0.6);
  for (int k = 0; k < 14; ++k) {
    double at = 0.01 + 0.4 * std::pow(n.uniform(0, 1), 1.6);
    add_noise(b, n, at, 0.006 + 0.01 * n.uniform(0, 1), 0.0005, n.uniform(1200, 4200), 1500, 1,
              0.7 * std::exp(-at / 0.2), 1, 2.0);
  }
  fade_out(b, 0.05);
  return finish(b, 0.85, 1.3);
}

// Stone grinding on stone: low rough noise in grainy bursts.
ClipData stone_creak() {
  Noise n(31);
  Buffer b = make(0.85);
  Biquad bp, bp2;
  bp.set(260, 2.5, 1);
  bp2.set(520, 3.0, 1);
  double grain = 0, grain_left = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    if ((grain_left -= 1 / kRate) <= 0)
      grain = n.uniform(0.2, 1.0), grain_left = n.uniform(0.02, 0.06);
    double swell = std::sin(std::min(1.0, t / 0.85) * kTau * 0.5);
    double x = n.next();
    b[i] = (bp.run(x) + 0.5 * bp2.run(x)) * grain * swell;
  }
  return finish(b, 0.6, 1.5);
}

// Crunch: a heavy thud and a shower of chips.
ClipData stone_break() {
  Noise n(32);
  Buffer b = make(0.8);
  add_thump(b, 0, 110, 55, 0.04, 0.09, 1.0);
  add_noise(b, n, 0, 0.05, 0.001, 2500, 700, 0.03, 0.9, 0);
  for (int k = 0; k < 45; ++k) {
    double at = 0.005 + 0.55 * std::pow(n.uniform(0, 1), 2.0);
    add_noise(b, n, at, 0.004 + 0.012 * n.uniform(0, 1), 0.0003, n.uniform(600, 2200), 800, 1,
              0.5 * std::exp(-at / 0.25), 1, 1.5);
  }
  fade_out(b, 0.05);
  return finish(b, 0.85, 1.4);
}

// A bending beam: inharmonic partials that drift down and beat against each other.
ClipData iron_creak() {
  Noise n(41);
  Buffer b = make(1.1);
  Biquad bow;
  bow.set(900, 4, 1);
  double p[3] = {0, 0, 0};
  const double f[3] = {178, 271, 409};
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double bend = 1.0 - 0.07 * t + 0.01 * std::sin(kTau * 2.1 * t);
    double x = 0;
    for (int k = 0; k < 3; ++k) {
      p[k] += kTau * f[k] * bend / kRate;
      x += std::sin(p[k] + 0.3 * std::sin(kTau * 3.0 * t)) / (k + 1.0);
    }
    double swell = std::min(1.0, t / 0.25) * std::exp(-std::max(0.0, t - 0.5) / 0.25);
    b[i] = (x + 0.4 * bow.run(n.next())) * swell;
  }
  fade_out(b, 0.1);
  return finish(b, 0.55, 1.2);
}

// Clang: a struck beam ringing, with a dull impact under it.
ClipData iron_break() {
  Noise n(42);
  Buffer b = make(1.4);
  add_noise(b, n, 0, 0.004, 0.0002, 8000, 6000, 1, 0.8, 2);
  add_thump(b, 0, 160, 80, 0.03, 0.06, 0.6);
  add_partials(b, 0, 420, {1.0, 2.76, 5.40, 8.93, 1.02}, {1.0, 0.6, 0.4, 0.22, 0.5},
               {0.45, 0.3, 0.18, 0.1, 0.5});
  add_partials(b, 0.09, 330, {1.0, 2.76, 5.4}, {0.5, 0.3, 0.15}, {0.3, 0.2, 0.1});  // a piece falls
  fade_out(b, 0.15);
  return finish(b, 0.8, 1.1);
}

// A short, clean tick: the interface must sound above the battle.
ClipData click() {
  Noise n(51);
  Buffer b = make(0.05);
  add_partials(b, 0, 1800, {1.0, 2.0}, {1.0, 0.3}, {0.006, 0.003});
  add_thump(b, 0, 900, 600, 0.01, 0.012, 0.5);
  add_noise(b, n, 0, 0.0015, 0.0001, 6000, 6000, 1, 0.4, 2);
  fade_out(b, 0.01);
  return finish(b, 0.8);
}

// "Aah!": a falling voiced cry through the formants of an open vowel.
ClipData soldier_cry() {
  Noise n(61);
  Buffer b = make(0.75);
  Biquad f1, f2, f3;
  f1.set(780, 8, 1);
  f2.set(1180, 10, 1);
  f3.set(2600, 14, 1);
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double f0 = 175 + 95 * std::exp(-t / 0.22) + 6 * std::sin(kTau * 6.5 * t);
    phase += f0 / kRate;
    phase -= std::floor(phase);
    double glottal = phase < 0.6 ? std::sin(kTau * phase / 1.2) : -0.3;  // a soft pulse train
    double src = glottal + 0.08 * n.next();
    double v = f1.run(src) * 1.0 + f2.run(src) * 0.7 + f3.run(src) * 0.25;
    b[i] = v * std::min(1.0, t / 0.03) * std::exp(-std::max(0.0, t - 0.3) / 0.14);
  }
  return finish(b, 0.7, 1.4);
}

// A humming beam. Every component repeats a whole number of times per second, so the one-second
// clip loops without a seam.
ClipData laser_beam() {
  Buffer b = make(1.0);
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double saw = 0;
    for (int k = 1; k <= 8; ++k) saw += std::sin(kTau * 110 * k * t) / k;
    double whine = std::sin(kTau * 1760 * t + 2.0 * std::sin(kTau * 55 * t));
    double trem = 0.75 + 0.25 * std::sin(kTau * 12 * t);
    b[i] = 0.45 * saw * (0.8 + 0.2 * std::sin(kTau * 4 * t)) + 0.35 * whine * trem;
  }
  return finish(b, 0.55, 1.0);
}

// Ignition, then a whoosh that rises as the missile speeds away.
ClipData missile_launch() {
  Noise n(71);
  Buffer b = make(1.5);
  add_thump(b, 0, 120, 60, 0.05, 0.08, 0.8);
  add_noise(b, n, 0, 0.03, 0.001, 3000, 1500, 0.05, 0.7, 1, 1.0);
  Biquad bp, lp;
  lp.set(220, 0.7, 0);
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    if ((i & 31) == 0) bp.set(350 + 2600 * (1 - std::exp(-t / 0.6)), 1.6, 1);
    double x = n.next();
    double shape = std::min(1.0, t / 0.12) * std::exp(-std::max(0.0, t - 0.8) / 0.22);
    b[i] += (1.1 * bp.run(x) + 0.6 * lp.run(x)) * shape;
  }
  fade_out(b, 0.1);
  return finish(b, 0.85, 1.3);
}

// A bright tone with a few odd harmonics, for the jingles.
void add_note(Buffer& b, double start, double freq, double length, double amp, double vibrato = 0) {
  for (std::size_t i = static_cast<std::size_t>(start * kRate); i < b.size(); ++i) {
    double t = t_of(i) - start;
    if (t > length + 0.25) break;
    double e = std::min(1.0, t / 0.008) *
               (t < length ? std::exp(-t / (length * 2.5))
                           : std::exp(-(t - length) / 0.06) * std::exp(-length / (length * 2.5)));
    double f = freq * (1 + vibrato * std::sin(kTau * 5.5 * t) * std::min(1.0, t / 0.2));
    double ph = kTau * f * t;
    b[i] +=
        amp * e *
        (std::sin(ph) + 0.35 * std::sin(3 * ph) + 0.15 * std::sin(5 * ph) + 0.2 * std::sin(2 * ph));
  }
}

double note(int semitones_from_a4) {
  return 440.0 * std::pow(2.0, semitones_from_a4 / 12.0);
}

ClipData victory() {
  Buffer b = make(1.8);
  const int run[4] = {3, 7, 10, 15};  // C5 E5 G5 C6
  for (int k = 0; k < 4; ++k) add_note(b, 0.12 * k, note(run[k]), 0.11, 0.5);
  for (int s : {3, 7, 10, 15}) add_note(b, 0.5, note(s), 0.95, 0.3, 0.004);  // the held chord
  add_note(b, 0.5, note(-9), 0.95, 0.35);                                    // C4 under it
  fade_out(b, 0.2);
  return finish(b, 0.75);
}

ClipData defeat() {
  Buffer b = make(2.2);
  const int fall[3] = {-2, -3, -4};  // G4 F#4 F4, then E4 held and wavering
  for (int k = 0; k < 3; ++k) add_note(b, 0.38 * k, note(fall[k]), 0.32, 0.5);
  add_note(b, 1.14, note(-5), 0.85, 0.5, 0.012);
  add_note(b, 1.14, note(-17), 0.85, 0.3);
  Buffer& out = b;
  Biquad lp;  // darker, like a muted horn
  lp.set(1800, 0.7, 0);
  for (double& v : out) v = lp.run(v);
  fade_out(b, 0.2);
  return finish(b, 0.75);
}

}  // namespace

const std::vector<std::string>& builtin_clip_names() {
  static const std::vector<std::string> names = {
      "explosion_small", "explosion_medium", "explosion_big",  "explosion_huge",
      "cannon_shot",     "wood_creak",       "wood_break",     "stone_creak",
      "stone_break",     "iron_creak",       "iron_break",     "click",
      "soldier_cry",     "laser_beam",       "missile_launch", "victory",
      "defeat"};
  return names;
}

std::vector<SynthClip> synthesise_all_clips() {
  const std::vector<std::function<ClipData()>> makers = {[] { return explosion(0.45, 1); },
                                                         [] { return explosion(0.9, 2); },
                                                         [] { return explosion(1.5, 3); },
                                                         [] { return explosion(2.4, 4); },
                                                         cannon_shot,
                                                         wood_creak,
                                                         wood_break,
                                                         stone_creak,
                                                         stone_break,
                                                         iron_creak,
                                                         iron_break,
                                                         click,
                                                         soldier_cry,
                                                         laser_beam,
                                                         missile_launch,
                                                         victory,
                                                         defeat};
  const auto& names = builtin_clip_names();
  std::vector<SynthClip> out(names.size());
  // Each recipe has its own noise seed, so making them side by side gives the same clips.
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < names.size();) out[i] = {names[i], makers[i]()};
  };
  unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  return out;
}

bool write_wav(const std::string& path, const ClipData& clip) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
  f.write("RIFF", 4);
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16), u16(1), u16(1), u32(44100), u32(88200), u16(2), u16(16);
  f.write("data", 4);
  u32(bytes);
  f.write(reinterpret_cast<const char*>(clip.samples.data()), bytes);
  return static_cast<bool>(f);
}

}  // namespace kb
