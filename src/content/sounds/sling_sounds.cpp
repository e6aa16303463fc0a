/*
 * Builds three sound clips from layers of tones and noise. Each recipe starts its own noise from a
 * fixed seed, adds its layers into one buffer, fades the tail, and hands the buffer to finish
 * last.
 */
#include "content/sounds/sling_sounds.h"

#include <cmath>

namespace kb::sling_sounds {

using namespace synth;

ClipData band_creak() {
  Noise n(131);
  Buffer b = make(0.45);
  Biquad body;
  double phase = 0;
  for (std::size_t i = 0, n_fill = samples_to_fill(b); i < n_fill; ++i) {
    const double t = t_of(i);
    const double f = 140 + 260 * (t / 0.45);  // the rubber tightening
    // The phase is summed step by step because the pitch changes; sin(kTau * f * t) with a moving
    // f would sweep too far.
    phase += kTau * f / kRate;
    // The filter is retuned every 64 samples, starting with sample 0, so it is set before its
    // first run.
    if ((i & 63) == 0) body.set(f * 3, 4, 1);
    const double grain = 0.6 + 0.4 * std::sin(kTau * 31 * t) * std::sin(kTau * 17 * t);
    b[i] += (0.5 * std::sin(phase) * grain + 0.6 * body.run(n.next())) * std::min(1.0, t / 0.04);
  }
  fade_out(b, 0.08);
  return finish(b, 0.8, 1.3);
}

ClipData band_snap() {
  Noise n(137);
  Buffer b = make(0.35);
  add_noise(b, n, 0, 0.03, 0.0008, 7000, 2500, 1, 0.9, 2);       // the crack of the bands
  add_thump(b, 0, 260, 90, 0.05, 0.06, 0.9);                     // the whip of the leather
  add_noise(b, n, 0.005, 0.12, 0.004, 1800, 600, 0.4, 0.35, 1);  // air
  fade_out(b, 0.06);
  return finish(b, 0.9, 1.5);
}

ClipData shield_zap() {
  Noise n(139);
  Buffer b = make(0.6);
  add_noise(b, n, 0, 0.05, 0.001, 9000, 4000, 1, 0.8, 2);  // the spark
  double phase = 0;
  for (std::size_t i = 0, n_fill = samples_to_fill(b); i < n_fill; ++i) {
    const double t = t_of(i);
    // The pitch falls from 520 to 220 Hz over 0.4 s, then holds.
    phase += kTau * (520 - 300 * std::min(1.0, t / 0.4)) / kRate;
    const double buzz = std::sin(phase) + 0.35 * std::sin(3 * phase);
    b[i] += 0.45 * buzz * env(t, 0.004, 0.12);
  }
  fade_out(b, 0.08);
  return finish(b, 0.85, 1.4);
}

}  // namespace kb::sling_sounds
