#include "content/sounds/weapon_sounds.h"

#include <algorithm>
#include <cmath>

namespace kb::weapon_sounds {

using namespace synth;

ClipData laser_crackle() {
  Noise n(81);
  Buffer b = make(0.09);
  add_noise(b, n, 0, 0.02, 0.0005, 7000, 3000, 0.05, 0.9, 1, 1.2);
  for (std::size_t i = 0, n_fill = samples_to_fill(b); i < n_fill; ++i) {
    const double t = t_of(i);
    b[i] += 0.5 * std::sin(kTau * 2200 * t) * std::exp(-t / 0.02);
  }
  fade_out(b, 0.02);
  return finish(b, 0.7, 1.3);
}

// A roar of noise through filters, with a flutter that repeats a whole number of times a second;
// the filters run twice round the clip, so their state at the seam is the state a loop has.
ClipData missile_engine() {
  Noise n(82);
  const std::size_t len = static_cast<std::size_t>(kRate);
  Buffer b = make(1.0);
  for (double& v : b) v = n.next();
  Biquad lp, bp;
  lp.set(380, 0.7, 0);
  bp.set(1500, 1.2, 1);
  Buffer out = make(1.0);
  for (int pass = 0; pass < 2 && !length_only(); ++pass)
    for (std::size_t i = 0; i < len; ++i) {
      const double t = t_of(i);
      const double flutter = 0.8 + 0.2 * std::sin(kTau * 18 * t);
      out[i] = (1.0 * lp.run(b[i]) + 0.45 * bp.run(b[i])) * flutter;
    }
  return finish(out, 0.6, 1.2);
}

ClipData missile_boom() {
  Noise n(83);
  Buffer b = make(2.2);
  add_noise(b, n, 0, 0.01, 0.0003, 11000, 7000, 1, 0.9, 2);
  add_noise(b, n, 0, 0.35, 0.002, 4200, 140, 0.3, 1.5, 0);
  add_thump(b, 0, 80, 26, 0.2, 0.3, 1.3);
  add_noise(b, n, 0.05, 0.7, 0.05, 600, 120, 0.6, 0.5, 0);  // the rumble rolling away
  fade_out(b, 0.3);
  return finish(b, 0.95, 1.7);
}

ClipData turret_shot() {
  Noise n(84);
  Buffer b = make(0.25);
  add_noise(b, n, 0, 0.01, 0.0002, 9000, 5000, 1, 0.8, 2);
  add_thump(b, 0, 320, 120, 0.03, 0.04, 0.9);
  fade_out(b, 0.05);
  return finish(b, 0.85, 1.5);
}

}  // namespace kb::weapon_sounds
