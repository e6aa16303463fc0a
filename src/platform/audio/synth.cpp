/*
 * Turns named recipes into 16-bit clips and keeps the results for later callers. The registry
 * holds three caches (the full set, single clips and silent ones), each stamped with the version
 * it was made for; adding a recipe raises the version, and a stale cache is rebuilt when next
 * asked for. A recipe makes a buffer, lets the building blocks add their sound into it, and ends
 * with finish, which scales and converts it. A per-thread switch makes those blocks return at once
 * when only the length matters.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <thread>

namespace kb {

ClipRegistry& ClipRegistry::instance() {
  static ClipRegistry r;
  return r;
}

void ClipRegistry::add(std::string name, std::function<ClipData()> make) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Even a replacement raises the version, so that clips made from the old recipe are not served
  // again. Those already handed out live on through their shared pointers.
  ++version_;
  for (auto& r : recipes_)
    if (r.name == name) {
      r.make = std::move(make);
      return;
    }
  recipes_.push_back({std::move(name), std::move(make)});
}

std::shared_ptr<const std::vector<SynthClip>> ClipRegistry::clips() {
  // The lock is held while the clips are made: a second caller waits and then gets the same set. A
  // recipe must therefore not call back into the registry's locking methods.
  std::lock_guard<std::mutex> lock(mutex_);
  if (!made_ || made_version_ != version_) {
    made_ = std::make_shared<const std::vector<SynthClip>>(synthesise_clips(recipes_));
    made_version_ = version_;
  }
  return made_;
}

std::shared_ptr<const ClipData> ClipRegistry::clip(std::size_t index) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (index >= recipes_.size()) return nullptr;
  // When the full set is current, the pointer returned aims at one clip inside it but shares
  // ownership of the whole set, so nothing is made or copied twice.
  if (made_ && made_version_ == version_)
    return std::shared_ptr<const ClipData>(made_, &(*made_)[index].data);
  if (singles_version_ != version_) {
    singles_.clear();
    singles_version_ = version_;
  }
  if (singles_.size() < recipes_.size()) singles_.resize(recipes_.size());
  if (!singles_[index]) {
    const ClipRecipe& r = recipes_[index];
    singles_[index] = std::make_shared<const ClipData>(r.make ? r.make() : ClipData{});
  }
  return singles_[index];
}

std::shared_ptr<const ClipData> ClipRegistry::silent_clip(std::size_t index) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (index >= recipes_.size()) return nullptr;
  if (silent_version_ != version_) {
    silent_.clear();
    silent_version_ = version_;
  }
  if (silent_.size() < recipes_.size()) silent_.resize(recipes_.size());
  if (!silent_[index]) {
    const ClipRecipe& r = recipes_[index];
    // The switch belongs to this thread and the recipe runs on it, so clips being made aloud on
    // other threads are unaffected. The earlier value is put back afterwards.
    bool& flag = synth::length_only();
    const bool was = flag;
    flag = true;
    silent_[index] = std::make_shared<const ClipData>(r.make ? r.make() : ClipData{});
    flag = was;
  }
  return silent_[index];
}

std::vector<std::string> ClipRegistry::names() const {
  std::vector<std::string> out;
  for (auto& r : recipes_) out.push_back(r.name);
  return out;
}

std::vector<SynthClip> synthesise_clips(const std::vector<ClipRecipe>& recipes) {
  // Sized in advance so that each worker writes to its own element: no lock is needed, and the
  // order holds whoever finishes first.
  std::vector<SynthClip> out(recipes.size());
  // Each recipe has its own noise seed, so making them side by side gives the same clips.
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // fetch_add gives out each index once. With 3 recipes and 2 threads, 0, 1 and 2 are made, and
    // the draws of 3 and 4 end the two loops.
    for (std::size_t i; (i = next.fetch_add(1)) < recipes.size();)
      out[i] = {recipes[i].name, recipes[i].make ? recipes[i].make() : ClipData{}};
  };
  // hardware_concurrency may answer 0, hence the lower bound. The calling thread works too, so the
  // pool gets one fewer.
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
  // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes, so 36 plus the
  // samples.
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16), u16(1), u16(1), u32(44100), u32(88200), u16(2), u16(16);
  f.write("data", 4);
  u32(bytes);
  f.write(reinterpret_cast<const char*>(clip.samples.data()), bytes);
  return static_cast<bool>(f);
}

namespace synth {

void Biquad::set(double f, double q, int kind) {
  // Keeps the cutoff below half the sample rate (19845 Hz at most), where the formulas still hold.
  // The filter's history is left alone, so it can be retuned in mid-sound.
  f = std::clamp(f, 10.0, kRate * 0.45);
  double w = kTau * f / kRate, c = std::cos(w), al = std::sin(w) / (2 * q);
  double a0 = 1 + al;
  if (kind == 0) b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
  if (kind == 1) b0 = al, b1 = 0, b2 = -al;
  if (kind == 2) b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
  b0 /= a0, b1 /= a0, b2 /= a0, a1 = -2 * c / a0, a2 = (1 - al) / a0;
}

// Rises in a straight line to 1 at `attack`, then falls to about 0.37 after each further `tau`. An
// attack of 0 is fine: the division is then not reached.
double env(double t, double attack, double tau) {
  if (t < 0) return 0;
  return (t < attack ? t / attack : 1.0) * std::exp(-std::max(0.0, t - attack) / tau);
}

void fade_out(Buffer& b, double seconds) {
  if (length_only()) return;

  std::size_t n = std::min(b.size(), static_cast<std::size_t>(seconds * kRate));
  // Counts back from the end: with n = 4 the last four samples are scaled by 0.75, 0.5, 0.25 and
  // 0. Sound added afterwards would not be faded.
  for (std::size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<double>(i) / n;
}

void add_thump(Buffer& b, double start, double f0, double f1, double sweep, double tau,
               double amp) {
  if (length_only()) return;

  double phase = 0;
  for (std::size_t i = static_cast<std::size_t>(start * kRate); i < b.size(); ++i) {
    double t = t_of(i) - start;
    double f = f1 + (f0 - f1) * std::exp(-t / sweep);
    // Phase is summed step by step because the frequency keeps changing. Falling from 200 to 50 Hz
    // with sweep 0.1, it is near 105 Hz after 0.1 s.
    phase += kTau * f / kRate;
    b[i] += amp * std::sin(phase) * env(t, 0.002, tau);
  }
}

void add_noise(Buffer& b, Noise& n, double start, double tau, double attack, double c0, double c1,
               double glide, double amp, int kind, double q) {
  if (length_only()) return;

  Biquad f;
  for (std::size_t i = static_cast<std::size_t>(start * kRate); i < b.size(); ++i) {
    double t = t_of(i) - start;
    // Retuning needs exp, sin and cos, so it is done every 32 samples, about 0.7 ms, and not for
    // each one.
    if ((i & 31) == 0) f.set(c1 + (c0 - c1) * std::exp(-t / glide), q, kind);
    b[i] += amp * f.run(n.next()) * env(t, attack, tau);
  }
}

void add_partials(Buffer& b, double start, double base, std::initializer_list<double> ratios,
                  std::initializer_list<double> amps, std::initializer_list<double> taus) {
  if (length_only()) return;

  auto r = ratios.begin();
  auto a = amps.begin();
  auto d = taus.begin();
  // The shortest of the three lists decides how many partials sound.
  for (; r != ratios.end() && a != amps.end() && d != taus.end(); ++r, ++a, ++d)
    for (std::size_t i = static_cast<std::size_t>(start * kRate); i < b.size(); ++i) {
      double t = t_of(i) - start;
      b[i] += *a * std::sin(kTau * base * *r * t) * env(t, 0.001, *d);
    }
}

void add_note(Buffer& b, double start, double freq, double length, double amp, double vibrato) {
  if (length_only()) return;

  for (std::size_t i = static_cast<std::size_t>(start * kRate); i < b.size(); ++i) {
    double t = t_of(i) - start;
    if (t > length + 0.25) break;
    // The release starts from the level the decay had reached, e^-0.4 or about 0.67 at t = length,
    // so there is no jump. The cut 0.25 s later comes when about 1.5% of that is left.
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

bool& length_only() {
  thread_local bool flag = false;
  return flag;
}

ClipData finish(Buffer& b, double peak, double drive) {
  if (length_only()) {
    ClipData silent;
    silent.silent_samples = b.size();
    return silent;
  }
  for (double& v : b) v = std::tanh(v * drive);
  // The tiny floor keeps an all-zero buffer from dividing by zero. The loudest sample ends at peak
  // x 32767, so peak must not exceed 1 or the 16-bit range overflows.
  double m = 1e-9;
  for (double v : b) m = std::max(m, std::fabs(v));
  ClipData out;
  out.samples.resize(b.size());
  for (std::size_t i = 0; i < b.size(); ++i)
    out.samples[i] = static_cast<std::int16_t>(std::lround(b[i] / m * peak * 32767.0));
  return out;
}

}  // namespace synth
}  // namespace kb
