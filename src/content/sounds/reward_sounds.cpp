#include "content/sounds/reward_sounds.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth.h"

namespace kb::reward_sounds {

using namespace synth;

namespace {

// A shimmer: a run of soft bell partials climbing quickly, each ringing on.
void add_shimmer(Buffer& b, double start, int from, int steps, double gap, double amp) {
  for (int k = 0; k < steps; ++k)
    add_partials(b, start + gap * k, note(from + 2 * k), {1.0, 2.0, 3.01},
                 {amp, amp * 0.35, amp * 0.12}, {0.22, 0.12, 0.06});
}

}  // namespace

// The lid: a short creak of the hinge, the latch clacking open, then a shimmer rising out of the
// box.
ClipData box_open() {
  Noise n(131);
  Buffer b = make(1.25);
  Biquad body;
  body.set(700, 9, 1);
  double next_pulse = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(0.22 * kRate); ++i) {
    const double t = t_of(i);
    double x = 0;
    if (t >= next_pulse) {
      x = 1.0;
      next_pulse = t + 1.0 / (90 + 260 * t + n.uniform(-10, 10));  // the hinge turning faster
    }
    b[i] += 0.9 * body.run(x) * std::sin(std::min(1.0, t / 0.22) * kTau * 0.5);
  }
  add_thump(b, 0.2, 420, 240, 0.02, 0.035, 0.8);  // the latch
  add_noise(b, n, 0.2, 0.02, 0.0005, 5000, 3000, 1, 0.5, 1, 1.0);
  add_noise(b, n, 0.26, 0.35, 0.08, 2500, 9000, 0.4, 0.18, 2);  // air rushing out
  add_shimmer(b, 0.3, 3, 6, 0.055, 0.32);                       // C5 upwards
  fade_out(b, 0.25);
  return finish(b, 0.8, 1.1);
}

// The prizes: a bright rising arpeggio and a held chord with a sparkle on top.
ClipData prize() {
  Buffer b = make(1.5);
  const int run[5] = {3, 7, 10, 15, 19};  // C5 E5 G5 C6 E6
  for (int k = 0; k < 5; ++k) add_note(b, 0.07 * k, note(run[k]), 0.09, 0.42);
  for (int s : {15, 19, 22}) add_note(b, 0.36, note(s), 0.7, 0.22, 0.003);
  add_shimmer(b, 0.4, 27, 5, 0.045, 0.18);  // the sparkle
  Biquad lp;
  lp.set(7000, 0.7, 0);
  for (double& v : b) v = lp.run(v);
  fade_out(b, 0.3);
  return finish(b, 0.75);
}

// The luck draw: a wheel of ticks slowing down, landing on a chime.
ClipData lucky_draw() {
  Noise n(137);
  Buffer b = make(1.0);
  double at = 0, gap = 0.035;
  while (at < 0.6) {
    add_partials(b, at, 2400 + n.uniform(-80, 80), {1.0, 1.5}, {0.5, 0.2}, {0.008, 0.004});
    add_noise(b, n, at, 0.004, 0.0002, 6000, 6000, 1, 0.25, 1, 2.0);
    at += gap;
    gap *= 1.18;  // slowing
  }
  add_partials(b, 0.62, note(15), {1.0, 2.0, 3.0}, {0.6, 0.25, 0.1}, {0.3, 0.15, 0.08});
  fade_out(b, 0.15);
  return finish(b, 0.7);
}

const std::vector<std::string>& clip_names() {
  static const std::vector<std::string> names = {"box_open", "prize", "lucky_draw"};
  return names;
}

void register_clips() {
  ClipData (*const makers[])() = {box_open, prize, lucky_draw};
  const auto& names = clip_names();
  for (std::size_t i = 0; i < names.size(); ++i) ClipRegistry::instance().add(names[i], makers[i]);
}

}  // namespace kb::reward_sounds
