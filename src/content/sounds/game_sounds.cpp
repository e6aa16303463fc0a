// The game's sounds, from short recipes: explosions from small to huge, the cannon shot, creaks
// and breaks per material, the interface click, a soldier's cry, the laser beam (a seamless loop),
// the missile launch and the victory and defeat jingles; the rewards' own in reward_sounds.cpp.
#include "content/sounds/game_sounds.h"

#include "content/sounds/reward_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "content/sounds/sling_sounds.h"
#include "content/sounds/weapon_sounds.h"
#include "platform/audio/synth.h"

namespace kb {

namespace {

using namespace synth;

ClipData explosion(double size, std::uint32_t seed) {
  Noise n(seed);
  Buffer b = make(0.6 + 0.95 * size);
  add_noise(b, n, 0, 0.012, 0.0005, 9000, 6000, 1, 0.5, 2);  // the crack
  add_noise(b, n, 0, 0.12 + 0.22 * size, 0.003, 5000 / std::sqrt(size), 160, 0.08 + 0.1 * size, 1.4,
            0);  // the blast body
  add_thump(b, 0, 95 - 10 * size, 32, 0.12 + 0.06 * size, 0.1 + 0.12 * size, 1.1);
  Buffer rumble = make(b.size() / kRate);
  double brown = 0;
  for (std::size_t i = 0, n_fill = samples_to_fill(rumble); i < n_fill;
       ++i) {  // rolling debris: brown noise
    brown = std::clamp(brown * 0.998 + n.next() * 0.06, -1.0, 1.0);
    rumble[i] = brown * env(t_of(i), 0.05 + 0.05 * size, 0.25 + 0.35 * size);
  }
  Biquad lp;
  lp.set(140 + 40 / size, 0.7, 0);
  for (std::size_t i = 0, n_fill = samples_to_fill(b); i < n_fill; ++i)
    b[i] += 0.9 * lp.run(rumble[i]);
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

// The enemy's cannon: heavier and lower than the player's, so the player hears which side fired.
ClipData cannon_shot_enemy() {
  Noise n(12);
  Buffer b = make(0.9);
  add_noise(b, n, 0, 0.008, 0.0003, 8000, 5000, 1, 0.7, 2);
  add_noise(b, n, 0, 0.09, 0.001, 3000, 350, 0.05, 1.3, 0);
  add_thump(b, 0, 105, 36, 0.06, 0.12, 1.3);
  add_noise(b, n, 0.02, 0.3, 0.02, 700, 150, 0.2, 0.4, 0);
  fade_out(b, 0.12);
  return finish(b, 0.95, 1.8);
}

// A weapon breaking: an iron clang and splintering wood.
ClipData weapon_break() {
  Noise n(13);
  Buffer b = make(0.8);
  add_noise(b, n, 0, 0.01, 0.0003, 7000, 4000, 1, 0.9, 2);
  add_thump(b, 0, 170, 60, 0.04, 0.08, 0.9);
  add_partials(b, 0, 240, {1.0, 2.76, 5.4}, {1.0, 0.5, 0.25}, {0.28, 0.18, 0.1});
  for (int k = 0; k < 8; ++k)
    add_noise(b, n, 0.03 + 0.05 * k, 0.015, 0.0005, 3200, 2200, 0.5 - 0.05 * k, 1.2, 1);
  fade_out(b, 0.12);
  return finish(b, 0.85, 1.2);
}

// A weapon mended: a hammer's tink and a ratchet that runs down.
ClipData weapon_repair() {
  Noise n(14);
  Buffer b = make(0.55);
  add_partials(b, 0, 1400, {1.0, 2.4}, {1.0, 0.4}, {0.12, 0.06});
  for (int k = 0; k < 5; ++k)
    add_noise(b, n, 0.08 + 0.06 * k, 0.006, 0.0003, 5000, 3500, 0.7 - 0.12 * k, 1.5, 1);
  fade_out(b, 0.08);
  return finish(b, 0.75, 1.1);
}

// Friction of wood fibres: irregular pulses ringing the plank's body modes.
ClipData wood_creak() {
  Noise n(21);
  Buffer b = make(0.75);
  Biquad m1, m2;
  m1.set(620, 12, 1);
  m2.set(1350, 10, 1);
  double next_pulse = 0;
  for (std::size_t i = 0, n_fill = samples_to_fill(b); i < n_fill; ++i) {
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
  for (std::size_t i = 0, n_fill = samples_to_fill(b); i < n_fill; ++i) {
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
  for (std::size_t i = 0, n_fill = samples_to_fill(b); i < n_fill; ++i) {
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

// A dull knock of wood on wood: a short hollow body ring.
ClipData wood_knock(double pitch, std::uint32_t seed) {
  Noise n(seed);
  Buffer b = make(0.3);
  add_thump(b, 0, 320 * pitch, 190 * pitch, 0.02, 0.045, 0.9);
  add_partials(b, 0, 410 * pitch, {1.0, 2.31, 3.7}, {0.7, 0.35, 0.15}, {0.05, 0.03, 0.02});
  add_noise(b, n, 0, 0.01, 0.0005, 4200, 2500, 1, 0.5, 1, 1.4);
  fade_out(b, 0.05);
  return finish(b, 0.8, 1.2);
}

// Stone scraping on stone, lower and longer than the creak.
ClipData stone_grind() {
  Noise n(33);
  Buffer b = make(1.0);
  Biquad bp;
  bp.set(170, 1.8, 1);
  double grain = 0, grain_left = 0;
  for (std::size_t i = 0, n_fill = samples_to_fill(b); i < n_fill; ++i) {
    double t = t_of(i);
    if ((grain_left -= 1 / kRate) <= 0)
      grain = n.uniform(0.3, 1.0), grain_left = n.uniform(0.01, 0.04);
    double swell = std::sin(std::min(1.0, t / 1.0) * kTau * 0.5);
    b[i] = bp.run(n.next()) * grain * swell;
  }
  return finish(b, 0.6, 1.8);
}

// A block of stone knocked: a short heavy clack.
ClipData stone_knock() {
  Noise n(34);
  Buffer b = make(0.35);
  add_thump(b, 0, 150, 80, 0.02, 0.05, 1.0);
  add_noise(b, n, 0, 0.02, 0.0005, 3000, 1200, 0.02, 0.9, 1, 1.1);
  fade_out(b, 0.05);
  return finish(b, 0.85, 1.3);
}

// Stone giving way: rubble pouring.
ClipData stone_crumble() {
  Noise n(35);
  Buffer b = make(1.1);
  add_thump(b, 0, 90, 45, 0.06, 0.12, 0.9);
  for (int k = 0; k < 70; ++k) {
    double at = 0.01 + 0.85 * std::pow(n.uniform(0, 1), 1.5);
    add_noise(b, n, at, 0.004 + 0.015 * n.uniform(0, 1), 0.0003, n.uniform(400, 1800), 600, 1,
              0.45 * std::exp(-at / 0.4), 1, 1.3);
  }
  fade_out(b, 0.08);
  return finish(b, 0.85, 1.4);
}

// A beam bending under load: low beating partials that slide down.
ClipData iron_groan(double base, double slide, std::uint32_t seed) {
  Noise n(seed);
  Buffer b = make(1.2);
  double p[3] = {0, 0, 0};
  const double ratio[3] = {1.0, 1.52, 2.31};
  Biquad bow;
  bow.set(base * 5, 3, 1);
  for (std::size_t i = 0, n_fill = samples_to_fill(b); i < n_fill; ++i) {
    double t = t_of(i);
    double bend = 1.0 - slide * t;
    double x = 0;
    for (int k = 0; k < 3; ++k) {
      p[k] += kTau * base * ratio[k] * bend / kRate;
      x += std::sin(p[k]) / (k + 1.0);
    }
    double swell = std::min(1.0, t / 0.3) * std::exp(-std::max(0.0, t - 0.6) / 0.25);
    b[i] = (x + 0.3 * bow.run(n.next())) * swell;
  }
  fade_out(b, 0.1);
  return finish(b, 0.55, 1.2);
}

// Metal struck: a bright short clank (dull) or a big bang with a long ring.
ClipData iron_strike(double base, double ring, double thump, std::uint32_t seed) {
  Noise n(seed);
  Buffer b = make(0.25 + ring * 2.2);
  add_noise(b, n, 0, 0.004, 0.0002, 9000, 6000, 1, 0.7, 2);
  add_thump(b, 0, 180, 70, 0.03, 0.05 + 0.05 * thump, 0.5 + thump);
  add_partials(b, 0, base, {1.0, 2.76, 5.40, 8.93}, {1.0, 0.55, 0.3, 0.15},
               {ring, ring * 0.6, ring * 0.35, ring * 0.2});
  fade_out(b, 0.1);
  return finish(b, 0.8, 1.1);
}

// The last cry of a falling soldier: longer and lower than the pain cry, fading as it falls.
ClipData soldier_death() {
  Noise n(62);
  Buffer b = make(1.2);
  Biquad f1, f2, f3;
  f1.set(700, 8, 1);
  f2.set(1100, 10, 1);
  f3.set(2500, 14, 1);
  double phase = 0;
  for (std::size_t i = 0, n_fill = samples_to_fill(b); i < n_fill; ++i) {
    double t = t_of(i);
    double f0 = 210 - 90 * std::min(1.0, t / 0.9) + 8 * std::sin(kTau * 5.5 * t);
    phase += f0 / kRate;
    phase -= std::floor(phase);
    double glottal = phase < 0.6 ? std::sin(kTau * phase / 1.2) : -0.3;
    double src = glottal + 0.12 * n.next();
    double v = f1.run(src) + f2.run(src) * 0.6 + f3.run(src) * 0.2;
    b[i] = v * std::min(1.0, t / 0.04) * std::exp(-std::max(0.0, t - 0.55) / 0.2);
  }
  return finish(b, 0.7, 1.4);
}

// A bomb landing: a thud on earth, or a clunk on a block.
ClipData bomb_knock(double f0, double f1, double bright, std::uint32_t seed) {
  Noise n(seed);
  Buffer b = make(0.4);
  add_thump(b, 0, f0, f1, 0.03, 0.07, 1.0);
  add_noise(b, n, 0, 0.03, 0.0005, 1500 * bright, 400, 0.03, 0.7, 0);
  fade_out(b, 0.05);
  return finish(b, 0.8, 1.3);
}

// A barrel of TNT: a sharp, dry blast with crackling after it.
ClipData tnt_blast() {
  Noise n(81);
  Buffer b = make(1.6);
  add_noise(b, n, 0, 0.01, 0.0003, 10000, 7000, 1, 0.8, 2);
  add_noise(b, n, 0, 0.25, 0.002, 4500, 220, 0.15, 1.3, 0);
  add_thump(b, 0, 110, 36, 0.1, 0.16, 1.1);
  for (int k = 0; k < 40; ++k) {
    double at = 0.08 + 1.1 * std::pow(n.uniform(0, 1), 1.4);
    add_noise(b, n, at, 0.003, 0.0002, n.uniform(2000, 6000), 3000, 1, 0.35 * std::exp(-at / 0.5),
              1, 2.0);
  }
  fade_out(b, 0.2);
  return finish(b, 0.95, 1.6);
}

// The nuclear bomb's long roar: a deep rumble that swells, rolls and dies away over 3 s.
ClipData nuclear_rumble() {
  Noise n(91);
  Buffer b = make(3.3);
  double brown = 0, brown2 = 0;
  Biquad lp, lp2;
  lp.set(90, 0.7, 0);
  lp2.set(420, 0.6, 0);
  for (std::size_t i = 0, n_fill = samples_to_fill(b); i < n_fill; ++i) {
    double t = t_of(i);
    brown = std::clamp(brown * 0.999 + n.next() * 0.05, -1.0, 1.0);
    brown2 = std::clamp(brown2 * 0.995 + n.next() * 0.08, -1.0, 1.0);
    double swell = std::min(1.0, t / 0.35) * std::exp(-std::max(0.0, t - 0.9) / 0.9);
    double roll = 0.75 + 0.25 * std::sin(kTau * 1.7 * t + 1.3 * std::sin(kTau * 0.6 * t));
    b[i] = (1.4 * lp.run(brown) + 0.5 * lp2.run(brown2)) * swell * roll;
  }
  add_thump(b, 0, 60, 24, 0.5, 0.9, 1.0);
  fade_out(b, 0.4);
  return finish(b, 0.95, 1.8);
}

// A small blast of the chain: a quick pop.
ClipData chain_pop() {
  Noise n(95);
  Buffer b = make(0.6);
  add_noise(b, n, 0, 0.006, 0.0003, 8000, 6000, 1, 0.6, 2);
  add_noise(b, n, 0, 0.09, 0.001, 4000, 300, 0.06, 1.1, 0);
  add_thump(b, 0, 130, 55, 0.05, 0.07, 1.0);
  fade_out(b, 0.1);
  return finish(b, 0.9, 1.5);
}

// The demolition bomb's field opening: a low whoomp sweeping up, with a wind rush.
ClipData field_whoomp() {
  Noise n(97);
  Buffer b = make(0.9);
  add_thump(b, 0, 45, 120, 0.25, 0.22, 1.0);
  Biquad bp;
  for (std::size_t i = 0, n_fill = samples_to_fill(b); i < n_fill; ++i) {
    double t = t_of(i);
    if ((i & 31) == 0) bp.set(300 + 1500 * std::min(1.0, t / 0.5), 1.2, 1);
    b[i] += 0.7 * bp.run(n.next()) * std::min(1.0, t / 0.08) * std::exp(-t / 0.3);
  }
  fade_out(b, 0.1);
  return finish(b, 0.85, 1.4);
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
  for (std::size_t i = 0, n_fill = samples_to_fill(b); i < n_fill; ++i) {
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
  for (std::size_t i = 0, n_fill = samples_to_fill(b); i < n_fill; ++i) {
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
  for (std::size_t i = 0, n_fill = samples_to_fill(b); i < n_fill; ++i) {
    double t = t_of(i);
    if ((i & 31) == 0) bp.set(350 + 2600 * (1 - std::exp(-t / 0.6)), 1.6, 1);
    double x = n.next();
    double shape = std::min(1.0, t / 0.12) * std::exp(-std::max(0.0, t - 0.8) / 0.22);
    b[i] += (1.1 * bp.run(x) + 0.6 * lp.run(x)) * shape;
  }
  fade_out(b, 0.1);
  return finish(b, 0.85, 1.3);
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

// The call to arms when the enemy castle rises: a drum hit under two horn notes, the second held.
ClipData battle_horn() {
  Buffer b = make(1.3);
  add_thump(b, 0, 110, 55, 0.04, 0.12, 1.2);
  add_thump(b, 0.32, 110, 55, 0.04, 0.1, 0.7);
  add_note(b, 0.02, note(-2), 0.26, 0.45);      // G4
  add_note(b, 0.32, note(3), 0.8, 0.4, 0.006);  // C5, held
  add_note(b, 0.32, note(-9), 0.8, 0.22);       // C4 under it
  Biquad lp;                                    // a brass warmth, not a synth's edge
  lp.set(2200, 0.7, 0);
  for (double& v : b) v = lp.run(v);
  fade_out(b, 0.3);
  return finish(b, 0.8);
}

}  // namespace

const std::vector<std::string>& game_clip_names() {
  static const std::vector<std::string> names = {
      "explosion_small", "explosion_medium",  "explosion_big",    "explosion_huge",
      "cannon_shot",     "wood_creak",        "wood_break",       "stone_creak",
      "stone_break",     "iron_creak",        "iron_break",       "click",
      "soldier_cry",     "laser_beam",        "missile_launch",   "victory",
      "defeat",          "battle_horn",       "wood_knock",       "wood_clack",
      "wood_thud",       "stone_creak_low",   "stone_knock",      "stone_crumble",
      "iron_creak_low",  "iron_creak_high",   "iron_clank",       "iron_bang",
      "soldier_death",   "bomb_knock_ground", "bomb_knock_block", "tnt_blast",
      "nuclear_rumble",  "chain_pop",         "field_whoomp",     "cannon_shot_enemy",
      "weapon_break",    "weapon_repair",     "laser_crackle",    "missile_engine",
      "missile_boom",    "turret_shot",       "band_creak",       "band_snap",
      "shield_zap"};
  return names;
}

void register_game_sounds() {
  const std::vector<std::function<ClipData()>> makers = {
      [] { return explosion(0.45, 1); },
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
      defeat,
      battle_horn,
      [] { return wood_knock(1.0, 23); },
      [] { return wood_knock(1.35, 24); },
      [] { return wood_knock(0.7, 25); },
      stone_grind,
      stone_knock,
      stone_crumble,
      [] { return iron_groan(95, 0.08, 43); },
      [] { return iron_groan(240, 0.15, 44); },
      [] { return iron_strike(620, 0.12, 0.2, 45); },
      [] { return iron_strike(300, 0.5, 1.0, 46); },
      soldier_death,
      [] { return bomb_knock(90, 40, 0.6, 47); },
      [] { return bomb_knock(200, 110, 1.6, 48); },
      tnt_blast,
      nuclear_rumble,
      chain_pop,
      field_whoomp,
      cannon_shot_enemy,
      weapon_break,
      weapon_repair,
      weapon_sounds::laser_crackle,
      weapon_sounds::missile_engine,
      weapon_sounds::missile_boom,
      weapon_sounds::turret_shot,
      sling_sounds::band_creak,
      sling_sounds::band_snap,
      sling_sounds::shield_zap};
  const auto& names = game_clip_names();
  for (std::size_t i = 0; i < names.size(); ++i) ClipRegistry::instance().add(names[i], makers[i]);
  reward_sounds::register_clips();
}

}  // namespace kb
