#pragma once
// Sounds synthesised at start-up from short recipes (no sound files to ship). The engine keeps
// the building blocks (noise, filters, envelopes, pitched drops, partials, notes) and a registry
// of named recipes; the game registers its recipes once at start-up, before any world plays.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace kb {

struct SynthClip {
  std::string name;
  ClipData data;
};

struct ClipRecipe {
  std::string name;
  std::function<ClipData()> make;  // the same clip on every run and every machine
};

// The named recipes of the game, in registration order (which is the clip order).
class ClipRegistry {
 public:
  static ClipRegistry& instance();
  // A second recipe under one name replaces the first, keeping its place.
  void add(std::string name, std::function<ClipData()> make);
  const std::vector<ClipRecipe>& recipes() const { return recipes_; }
  std::vector<std::string> names() const;
  // Every recipe made into a clip, once per process and shared by every world (clips never change
  // after they are made); safe to call from several threads.
  std::shared_ptr<const std::vector<SynthClip>> clips();
  // One recipe made into a clip (the same data clips() gives), for runs that make only what they
  // play; nullptr for an index out of range.
  std::shared_ptr<const ClipData> clip(std::size_t index);
  // A clip of the same length, all silence, for runs that play nothing aloud (they need only how
  // long each sound lasts): the recipe runs with the building blocks doing no work.
  std::shared_ptr<const ClipData> silent_clip(std::size_t index);

 private:
  std::vector<ClipRecipe> recipes_;
  std::mutex mutex_;
  std::shared_ptr<const std::vector<SynthClip>> made_;
  std::size_t made_version_ = 0, version_ = 0;
  std::vector<std::shared_ptr<const ClipData>> singles_;
  std::size_t singles_version_ = 0;
  std::vector<std::shared_ptr<const ClipData>> silent_;
  std::size_t silent_version_ = 0;
};

// Makes every recipe, side by side on a few threads; the result is in the recipes' order.
std::vector<SynthClip> synthesise_clips(const std::vector<ClipRecipe>& recipes);
// Writes a clip as a 16-bit mono WAV file (for listening and for sox).
bool write_wav(const std::string& path, const ClipData& clip);

// The building blocks recipes are written with. Buffers hold doubles at 44.1 kHz.
namespace synth {

inline constexpr double kRate = 44100.0;

// While set (on this thread), the building blocks below leave buffers silent and `finish` only
// sizes its clip: a recipe then gives its clip's length at a fraction of the cost.
bool& length_only();
inline constexpr double kTau = 6.283185307179586;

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
  void set(double f, double q, int kind);  // 0 low-pass, 1 band-pass, 2 high-pass
  double run(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// Buffers start as silence from zeroed memory (calloc). While only the length is wanted nothing
// writes them, so their samples are not cleared once more: a long buffer then costs no more
// than its allocation, whose pages the system hands out only when touched.
template <class T>
struct SilenceAllocator {
  using value_type = T;
  SilenceAllocator() = default;
  template <class U>
  SilenceAllocator(const SilenceAllocator<U>&) {}
  T* allocate(std::size_t n) {
    if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
    throw std::bad_alloc();
  }
  void deallocate(T* p, std::size_t) { std::free(p); }
  template <class U>
  void construct(U* p) {
    if (!length_only()) ::new (static_cast<void*>(p)) U();
  }
  template <class U, class... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
  friend bool operator==(const SilenceAllocator&, const SilenceAllocator&) { return true; }
};
using Buffer = std::vector<double, SilenceAllocator<double>>;

inline Buffer make(double seconds) {
  return Buffer(static_cast<std::size_t>(seconds * kRate));
}
// How many samples of `b` a recipe's own loop fills: none while only the length is wanted.
inline std::size_t samples_to_fill(const Buffer& b) {
  return length_only() ? 0 : b.size();
}
inline double t_of(std::size_t i) {
  return i / kRate;
}
// Attack then exponential decay.
double env(double t, double attack, double tau);
void fade_out(Buffer& b, double seconds);
// A pitched drop: a sine whose frequency falls from f0 to f1 (the body of a blast or a thud).
void add_thump(Buffer& b, double start, double f0, double f1, double sweep, double tau, double amp);
// Filtered noise whose cutoff glides from c0 to c1.
void add_noise(Buffer& b, Noise& n, double start, double tau, double attack, double c0, double c1,
               double glide, double amp, int kind, double q = 0.7);
// A sum of decaying partials (metal, bells).
void add_partials(Buffer& b, double start, double base, std::initializer_list<double> ratios,
                  std::initializer_list<double> amps, std::initializer_list<double> taus);
// A bright tone with a few odd harmonics, for jingles.
void add_note(Buffer& b, double start, double freq, double length, double amp, double vibrato = 0);
// The frequency `semitones_from_a4` semitones from A4 (440 Hz).
double note(int semitones_from_a4);
// Gentle saturation for punch, then scaling to the wanted peak.
ClipData finish(Buffer& b, double peak, double drive = 1.0);

}  // namespace synth
}  // namespace kb
