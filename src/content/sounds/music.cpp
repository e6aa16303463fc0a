#include "content/sounds/music.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string_view>
#include <tuple>

#include "platform/audio/synth.h"

namespace kb {
namespace {

using namespace synth;

// A theme as a score: chords one a bar, and the melody in eighths ("E5" a note, "-" holds the
// one before, "." a rest), a bar a string of eight steps.
struct Score {
  int bpm;
  std::vector<const char*> chords;  // "C", "Am", "G#dim" is not needed: major or minor triads
  std::vector<const char*> melody;
  double lead_level, pad_level, bass_level, drum_level;
  bool drive;  // the battle's pumping bass and full kit; the menu's gentle ones otherwise
};

const Score kMenuScore{
    100,
    {"C", "Am", "F", "G", "C", "Am", "Dm", "G", "F", "G", "Em", "Am", "Dm", "G", "C", "C"},
    {"E5 - G5 - E5 D5 C5 -", "A4 - C5 - E5 - D5 C5", "C5 - A4 - F5 - E5 D5", "D5 - - - B4 - G4 -",
     "E5 - G5 - C6 - B5 A5", "G5 - E5 - A5 - G5 E5", "F5 - E5 - D5 - A4 -", "B4 - D5 - G5 - - -",
     "A5 - G5 F5 E5 - F5 -", "G5 - F5 E5 D5 - B4 -", "E5 - D5 E5 G5 - E5 -", "A5 - - - E5 - C5 -",
     "D5 - F5 - A5 - F5 -", "G5 - F5 - D5 - B4 -", "C5 - E5 - G5 - E5 -", "C5 - - - - - . ."},
    0.30,
    0.10,
    0.34,
    0.30,
    false};

const Score kBattleScore{
    140,
    {"Am", "Am", "F", "G", "Am", "Am", "F", "E", "Dm", "Dm", "Am", "Am", "F", "G", "E", "E"},
    {"A4 . A4 C5 E5 - D5 C5", "D5 - C5 B4 A4 - - -", "F4 . F4 A4 C5 - D5 C5", "B4 - - - G4 - B4 -",
     "A4 . A4 C5 E5 - A5 -", "G5 - E5 - C5 - E5 -", "F5 - E5 D5 C5 - D5 -", "E5 - - - G#4 - B4 -",
     "D5 . D5 F5 A5 - F5 D5", "E5 - F5 - E5 - D5 -", "C5 . C5 E5 A5 - E5 C5", "B4 - C5 - B4 - A4 -",
     "A4 - C5 - F5 - E5 -", "D5 - B4 - G5 - F5 -", "E5 - - - B4 - G#4 -", "E4 - G#4 - B4 - D5 -"},
    0.28,
    0.08,
    0.38,
    0.55,
    true};

// Semitones from A4 of a note name ("C5", "G#4", "Bb3"); the letter alone gives octave 4.
int pitch(std::string_view name) {
  static const int base[7] = {0, 2, -9, -7, -5, -4, -2};  // A B C D E F G in octave 4
  if (name.empty() || name[0] < 'A' || name[0] > 'G') return 0;
  int p = base[name[0] - 'A'];
  std::size_t i = 1;
  if (i < name.size() && name[i] == '#') p += 1, ++i;
  if (i < name.size() && name[i] == 'b') p -= 1, ++i;
  if (i < name.size() && name[i] >= '0' && name[i] <= '9') p += 12 * (name[i] - '4');
  return p;
}

// A loop of exactly `n` samples; what is added past its end wraps round to its start.
struct Loop {
  Buffer b;
  void add(std::size_t at, const Buffer& sound, double gain) {
    const std::size_t n = b.size();
    at %= n;
    for (std::size_t i = 0; i < sound.size();) {
      const std::size_t run = std::min(sound.size() - i, n - at);
      double* out = b.data() + at;
      const double* in = sound.data() + i;
      for (std::size_t k = 0; k < run; ++k) out[k] += gain * in[k];
      i += run;
      at = 0;
    }
  }
};

// A sine made by turning a phasor a fixed step each sample: the note's partials come from its
// powers, so a note costs a few multiplications a sample instead of a sine per partial.
struct Phasor {
  double c = 1, s = 0, dc, ds;
  explicit Phasor(double freq)
      : dc(std::cos(kTau * freq / kRate)), ds(std::sin(kTau * freq / kRate)) {}
  void next() {
    const double nc = c * dc - s * ds, ns = s * dc + c * ds;
    c = nc, s = ns;
  }
};

// The sines of the first `n` harmonics of the phasor's angle, into h[1..n].
void harmonics(const Phasor& p, int n, double* h) {
  double c = p.c, s = p.s;
  h[1] = s;
  for (int k = 2; k <= n; ++k) {
    const double nc = c * p.c - s * p.s, ns = s * p.c + c * p.s;
    c = nc, s = ns;
    h[k] = s;
  }
}

// The instruments: each makes one note into a buffer of its own.
Buffer lead_note(double freq, double seconds, bool bright) {
  Buffer t = make(seconds + 0.3);
  Phasor p(freq);
  double h[6];
  const double decay = std::exp(-1.0 / (seconds * 3.0 * kRate)),
               release = std::exp(-1.0 / (0.08 * kRate));
  double level = 1;
  for (std::size_t i = 0, n_fill = samples_to_fill(t); i < n_fill; ++i, p.next()) {
    const double x = t_of(i);
    level *= x < seconds ? decay : release;
    harmonics(p, 5, h);
    const double tone = bright ? h[1] + 0.45 * h[2] + 0.3 * h[3] + 0.18 * h[4] + 0.1 * h[5]
                               : h[1] + 0.25 * h[2] + 0.08 * h[3];
    t[i] = std::min(1.0, x / 0.015) * level * tone;
  }
  return t;
}

Buffer pad_chord(const int (&notes)[3], double seconds) {
  Buffer t = make(seconds + 0.6);
  for (int n : notes) {
    const double f = note(n);
    Phasor a(f), b(f * 1.003);
    double h[3];
    for (std::size_t i = 0, n_fill = samples_to_fill(t); i < n_fill; ++i, a.next(), b.next()) {
      const double x = t_of(i);
      const double e =
          std::min(1.0, x / 0.35) * (x < seconds ? 1.0 : std::exp(-(x - seconds) / 0.2));
      harmonics(a, 2, h);
      // Two voices a little apart in pitch: a slow shimmer.
      t[i] += e * (h[1] + b.s + 0.3 * h[2]);
    }
  }
  return t;
}

Buffer bass_note(double freq, double seconds) {
  Buffer t = make(seconds + 0.1);
  add_partials(t, 0, freq, {1, 2, 3}, {1.0, 0.45, 0.15},
               {seconds * 1.2, seconds * 0.6, seconds * 0.3});
  fade_out(t, 0.1);
  return t;
}

Buffer kick() {
  Buffer t = make(0.3);
  add_thump(t, 0, 130, 45, 0.03, 0.12, 1.0);
  fade_out(t, 0.05);
  return t;
}

Buffer snare(std::uint32_t seed) {
  Noise n(seed);
  Buffer t = make(0.22);
  add_noise(t, n, 0, 0.06, 0.001, 5000, 2500, 0.05, 0.8, 1, 0.8);
  add_thump(t, 0, 220, 170, 0.02, 0.05, 0.5);
  fade_out(t, 0.04);
  return t;
}

Buffer hat(std::uint32_t seed) {
  Noise n(seed);
  Buffer t = make(0.06);
  add_noise(t, n, 0, 0.015, 0.0005, 9000, 8000, 1, 0.6, 2);
  fade_out(t, 0.01);
  return t;
}

struct Chord {
  int root;  // semitones from A4, in octave 4
  bool minor;
};
Chord chord(std::string_view name) {
  return {pitch(name.substr(0, name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1)),
          name.find('m') != std::string_view::npos};
}

// Notes of one instrument that come back are made once.
struct Cache {
  std::map<std::tuple<int, int, int>, Buffer> made;
  template <class F>
  const Buffer& get(int kind, int pitch, int length, F make_it) {
    auto key = std::make_tuple(kind, pitch, length);
    auto it = made.find(key);
    if (it == made.end()) it = made.emplace(key, make_it()).first;
    return it->second;
  }
};

ClipData render(const Score& s) {
  Cache cache;
  const std::size_t beat = static_cast<std::size_t>(kRate * 60.0 / s.bpm);  // whole samples
  const std::size_t step = beat / 2, bar = beat * 4;
  const double step_s = step / kRate, beat_s = beat / kRate;
  const std::size_t bars = s.chords.size();
  if (length_only()) {  // a silent run wants the loop's length alone
    ClipData silent;
    silent.silent_samples = bars * bar;
    return silent;
  }
  Loop dry{Buffer(bars * bar, 0.0)}, wet{Buffer(bars * bar, 0.0)};

  // The melody: a note lasts through the holds after it.
  for (std::size_t b = 0; b < bars && b < s.melody.size(); ++b) {
    std::istringstream in(s.melody[b]);
    std::vector<std::string> steps;
    for (std::string tok; in >> tok;) steps.push_back(tok);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (steps[i] == "-" || steps[i] == ".") continue;
      std::size_t len = 1;
      while (i + len < steps.size() && steps[i + len] == "-") ++len;
      const int p = pitch(steps[i]);
      wet.add(b * bar + i * step,
              cache.get(0, p, static_cast<int>(len),
                        [&] { return lead_note(note(p), len * step_s * 0.92, s.drive); }),
              s.lead_level);
    }
  }
  for (std::size_t b = 0; b < bars; ++b) {
    const Chord c = chord(s.chords[b]);
    const int third = c.minor ? 3 : 4;
    // The chord sits around middle C, whatever its root.
    int root = c.root - 12;
    while (root < -14) root += 12;
    const int triad[3] = {root, root + third, root + 7};
    wet.add(b * bar,
            cache.get(1, root * 2 + (c.minor ? 1 : 0), 0,
                      [&] { return pad_chord(triad, bar / kRate * 0.98); }),
            s.pad_level);
    // The bass: the root two octaves down, pumping eighths in battle, a walk in the menus.
    const int low = root - 24 + (root < -9 ? 12 : 0);
    if (s.drive) {
      for (int i = 0; i < 8; ++i)
        dry.add(b * bar + static_cast<std::size_t>(i) * step,
                cache.get(2, low + (i == 6 ? 12 : 0), 1,
                          [&] { return bass_note(note(low + (i == 6 ? 12 : 0)), step_s * 0.85); }),
                s.bass_level);
    } else {
      const int walk[4] = {0, 7, 12, 7};
      for (int i = 0; i < 4; ++i)
        dry.add(b * bar + static_cast<std::size_t>(i) * beat,
                cache.get(2, low + walk[i], 2,
                          [&] { return bass_note(note(low + walk[i]), beat_s * 0.9); }),
                s.bass_level);
    }
    // The drums.
    for (int i = 0; i < 8; ++i) {
      const std::size_t at = b * bar + static_cast<std::size_t>(i) * step;
      if (s.drive) {
        if (i == 0 || i == 4 || i == 5) dry.add(at, cache.get(3, 0, 0, kick), s.drum_level);
        if (i == 2 || i == 6)
          dry.add(at, cache.get(4, i, 0, [&] { return snare(static_cast<std::uint32_t>(i + 1)); }),
                  s.drum_level * 0.6);
        dry.add(at, cache.get(5, i, 0, [&] { return hat(static_cast<std::uint32_t>(i + 11)); }),
                s.drum_level * (i % 2 ? 0.16 : 0.1));
      } else {
        if (i == 0) dry.add(at, cache.get(3, 0, 0, kick), s.drum_level * 0.7);
        if (i % 2 == 1)
          dry.add(at, cache.get(5, i, 0, [&] { return hat(static_cast<std::uint32_t>(i + 11)); }),
                  s.drum_level * 0.12);
      }
    }
  }
  // An echo of three repeats a dotted eighth apart, round the loop like everything else.
  const std::size_t delay = step * 3;
  Loop out{dry.b};
  out.add(0, wet.b, 1.0);
  double g = 0.32;
  for (std::size_t k = 1; k <= 3; ++k, g *= 0.45) out.add(k * delay, wet.b, g);
  return finish(out.b, 0.8, 1.1);
}

}  // namespace

const std::vector<std::string>& music_clip_names() {
  static const std::vector<std::string> names = {kMenuTheme, kBattleTheme};
  return names;
}

ClipData make_theme(const std::string& name) {
  if (name == kMenuTheme) return render(kMenuScore);
  if (name == kBattleTheme) return render(kBattleScore);
  return {};
}

void register_music() {
  for (const std::string& name : music_clip_names())
    ClipRegistry::instance().add(name, [name] { return make_theme(name); });
}

}  // namespace kb
