// The effects bombs, barrels, pieces and soldiers spawn: explosions as big as their blast areas
// (a flash, a shock ring, a fireball, sparks and smoke), debris, ground bursts, the breaks of
// each material, blood, the shot trail's markers, the nuclear flash and mushroom cloud, the
// demolition field and the reward pop-ups. Every effect removes itself when it is over.
#include <algorithm>
#include <functional>
#include <string>

#include "content/castles/castle_templates.h"
#include "damage/destrir.h"
#include "damage/reward_popup.h"
#include "data/player_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/particle_emitter.h"
#include "projectiles/activate_after.h"
#include "projectiles/camera_shake.h"

namespace kb {

namespace {

// Above the castles and the soldiers: smoke, then fire, then the flash.
constexpr int kSmokeOrder = 18, kDebrisOrder = 20, kFireOrder = 22, kFlashOrder = 26;

// The settings of one emitter, with defaults for a small burst that flies in all directions and
// fades out. Effects name just the fields they change, and those must appear in the order declared
// here. The values are handed on by particles() without any check.
struct Particles {
  const char* sprite = "particle_soft";
  int count = 10;                // at once
  // With both left at 0 the emitter gives its burst and nothing after it.
  float rate = 0, duration = 0;  // and then per second, for that long
  // Each pair is a range. Setting both ends to the same value fixes the life or speed, as the
  // single flashes and rings do.
  float life_min = 0.5f, life_max = 1.0f;
  float speed_min = 1, speed_max = 2;
  // In degrees: 90 is straight up, while 0 and 180 run along the ground. The spread is the width
  // of the fan around that direction.
  float direction = 90, spread = 360;
  // Positive gravity pulls the particles down; the small negative values used for smoke let it
  // drift upwards.
  float gravity = 0, drag = 0;
  float size_start = 0.3f, size_end = 0.1f;
  float spin = 0, radius = 0;
  // The end colour is white with no opacity, so an effect that sets its own colour should set the
  // end too, or it will pale towards white as it fades.
  Color from{}, to{1, 1, 1, 0};
  int order = kDebrisOrder;
  // Measured from the effect's own position, not from the world's origin.
  Vec2 at{};
};

// One emitter of an effect, removed once its last particle is gone.
void particles(GameObject& effect, const Particles& p) {
  // Made as a child of the effect, so it takes its place from the effect. An effect can have
  // several emitters, each on an object of its own.
  GameObject& o = effect.world().create_object("Particulas", &effect);
  o.transform().set_local_position(p.at);
  auto& e = o.add<ParticleEmitter>();
  e.sprite = p.sprite;
  e.burst = p.count;
  e.rate = p.rate;
  e.duration = p.duration;
  // Room for the burst and for all that can be alive with it. The cloud's stem needs 10 + 55 *
  // (2.0 + 2.4) + 1 = 253. The extra one makes up for the fraction lost in the cast, so the steady
  // flow is not cut off by the limit.
  e.max_particles = p.count + static_cast<int>(p.rate * (p.duration + p.life_max)) + 1;
  e.lifetime_min = p.life_min;
  e.lifetime_max = p.life_max;
  e.speed_min = p.speed_min;
  e.speed_max = p.speed_max;
  e.direction = p.direction;
  e.spread = p.spread;
  e.gravity = p.gravity;
  e.drag = p.drag;
  e.size_start = p.size_start;
  e.size_end = p.size_end;
  e.spin = p.spin;
  e.emit_radius = p.radius;
  e.color_start = p.from;
  e.color_end = p.to;
  e.sorting_order = p.order;
  // The emitter clears itself away; the timer on the effect object then removes the effect as a
  // whole.
  e.destroy_when_done = true;
}

// An effect template: its parts, and a removal after `lifetime` seconds whatever happens.
void effect(const char* name, float lifetime, std::function<void(GameObject&)> parts) {
  // The parts are moved into the template, which has to keep them after this call returns. They
  // run for each object made from the template, so settings such as reduced motion are read anew
  // every time.
  add_castle_template(name, [lifetime, parts = std::move(parts)](GameObject& o) {
    // The lifetime should outlast the slowest particle, counting any delay and steady flow, or the
    // effect vanishes in mid-air.
    o.add<Destrir>().tiempodedestrucion = lifetime;
    parts(o);
  });
}

// The clip starts with the effect. The source sits on the effect object itself, so it goes when
// the effect is removed, even if the clip were still running.
void sound(GameObject& o, const char* clip, float volume) {
  auto& a = o.add<AudioSource>();
  a.clip = clip;
  a.volume = volume;
  a.play_on_start = true;
}

Color rgb(unsigned hex, float alpha = 1.0f) {
  return Color::hex(hex, alpha);
}

// An explosion filling a blast area of radius r: a flash, a shock ring running out to the
// area's edge, a boiling fireball that darkens as it cools, sparks and smoke. `heat` makes the
// fireball bigger and longer.
// How bright the flashes are: players who asked for reduced motion get a soft glow instead.
float flash_strength(GameObject& o) {
  // A factor for opacity only; sizes and times stay the same. The blast flash drops from 0.85 to
  // 0.255.
  return reduced_motion(o.world()) ? 0.3f : 1.0f;
}

// The radius r scales the sizes of the flash, ring, fire and smoke and how fast things fly. The
// heat changes only the fire, through the number of puffs and how long they live; the flash, ring,
// sparks and smoke ignore it.
void explosion(GameObject& o, float r, float heat = 1.0f) {
  const float flash = flash_strength(o);
  // Sizes are widths, so 2.0 * r fills the area from the first moment. It lasts 0.12 seconds and
  // lies in front of everything else in the blast.
  particles(o, {.count = 1,
                .life_min = 0.12f,
                .life_max = 0.12f,
                .speed_min = 0,
                .speed_max = 0,
                .size_start = 2.0f * r,
                .size_end = 2.6f * r,
                .from = {1, 0.98f, 0.88f, 0.85f * flash},
                .to = {1, 0.85f, 0.5f, 0},
                .order = kFlashOrder});
  // Ends at 2.05 * r, a touch past the edge of the area: for a radius of 2.5 it is 5.125 wide
  // against 5.
  particles(o, {.sprite = "shock_ring",
                .count = 1,
                .life_min = 0.3f,
                .life_max = 0.3f,
                .speed_min = 0,
                .speed_max = 0,
                .size_start = 0.5f * r,
                .size_end = 2.05f * r,
                .from = {1, 1, 1, 0.9f * flash},
                .to = {1, 1, 1, 0},
                .order = kFlashOrder - 1});
  // Cut down to a whole number. A radius of 2.5 with heat 1.5 gives 16.25, so 16 outer puffs, and
  // from those 3 + 8 = 11 for the core.
  const int fire = static_cast<int>(5 + 3 * r * heat);
  // The outer flames: orange puffs thrown out that swell, redden and go dark.
  particles(o, {.sprite = "particle_smoke",
                .count = fire,
                .life_min = 0.35f * heat,
                .life_max = 0.7f * heat,
                .speed_min = 0.8f * r,
                .speed_max = 2.0f * r,
                .drag = 3.5f,
                .size_start = 0.45f * r,
                .size_end = 0.8f * r,
                .spin = 90,
                .radius = 0.25f * r,
                .from = rgb(0xFF9A2E, 0.95f),
                .to = {0.45f, 0.12f, 0.05f, 0},
                .order = kFireOrder});
  // The core: yellow-white, smaller, gone first.
  particles(o, {.sprite = "particle_smoke",
                .count = 3 + fire / 2,
                .life_min = 0.2f * heat,
                .life_max = 0.4f * heat,
                .speed_min = 0.2f * r,
                .speed_max = 0.9f * r,
                .drag = 3,
                .size_start = 0.5f * r,
                .size_end = 0.25f * r,
                .spin = 120,
                .radius = 0.15f * r,
                .from = rgb(0xFFF3B0),
                .to = {1, 0.6f, 0.15f, 0},
                .order = kFireOrder + 1});
  // One soft glow behind the flames that shrinks as they cool, which ties the separate puffs into
  // a single ball of fire.
  particles(o, {.count = 1,
                .life_min = 0.35f * heat,
                .life_max = 0.35f * heat,
                .speed_min = 0,
                .speed_max = 0,
                .size_start = 1.6f * r,
                .size_end = 0.6f * r,
                .from = {1, 0.75f, 0.3f, 0.55f},
                .to = {1, 0.4f, 0.1f, 0},
                .order = kFireOrder - 1});
  // The number and speed of the sparks grow with the radius, but their size does not: a radius of
  // 2.5 gives 20 sparks at 7.5 to 15 units per second. They are drawn over the fire yet under the
  // ring and the flash.
  particles(o, {.sprite = "particle_spark",
                .count = static_cast<int>(8 + 5 * r),
                .life_min = 0.3f,
                .life_max = 0.65f,
                .speed_min = 3 * r,
                .speed_max = 6 * r,
                .gravity = 0.6f,
                .drag = 1.2f,
                .size_start = 0.18f,
                .size_end = 0.05f,
                .spin = 200,
                .from = rgb(0xFFF0A0),
                .to = {1, 0.45f, 0.1f, 0},
                .order = kFireOrder + 2});
  // Smoke rises where the fire was and drifts apart.
  particles(o, {.sprite = "particle_smoke",
                .count = static_cast<int>(5 + 3 * r),
                .life_min = 1.3f,
                .life_max = 2.3f,
                .speed_min = 0.2f * r,
                .speed_max = 0.6f * r,
                .spread = 160,
                .gravity = -0.04f,
                .drag = 0.9f,
                .size_start = 0.4f * r,
                .size_end = 1.2f * r,
                .spin = 20,
                .radius = 0.45f * r,
                .from = {0.22f, 0.21f, 0.21f, 0.8f},
                .to = {0.55f, 0.55f, 0.56f, 0},
                .order = kSmokeOrder});
}

// Chunks thrown out of a blast, falling back with gravity.
void chunks(GameObject& o, const char* sprite, Color colour, int count, float speed, float size) {
  // The slowest chunks leave at 0.4 of the given speed, so they spread out instead of moving as a
  // shell. They fade to their own colour without opacity, which keeps them from whitening. None
  // lives longer than 1.3 seconds, and the templates that use them allow for that.
  particles(o, {.sprite = sprite,
                .count = count,
                .life_min = 0.7f,
                .life_max = 1.3f,
                .speed_min = 0.4f * speed,
                .speed_max = speed,
                .gravity = 1,
                .drag = 0.3f,
                .size_start = size,
                .size_end = 0.7f * size,
                .spin = 540,
                .radius = 0.2f,
                .from = colour,
                .to = {colour.r, colour.g, colour.b, 0},
                .order = kDebrisOrder});
}

// Slow puffs that swell from 0.4 of the given size to all of it. The opacity of the colour passed
// in is ignored: it is always 0.7 at the start and 0 at the end. Drawn at the smoke level, so
// chunks from the same break show in front.
void dust(GameObject& o, Color colour, int count, float size) {
  particles(o, {.sprite = "particle_smoke",
                .count = count,
                .life_min = 0.6f,
                .life_max = 1.1f,
                .speed_min = 0.3f,
                .speed_max = 1.0f,
                .drag = 1.5f,
                .size_start = 0.4f * size,
                .size_end = size,
                .spin = 30,
                .radius = 0.25f * size,
                .from = {colour.r, colour.g, colour.b, 0.7f},
                .to = {colour.r, colour.g, colour.b, 0},
                .order = kSmokeOrder});
}

// A spray of earth and dust thrown up where a bomb struck the ground.
void ground_burst(GameObject& o, float size) {
  // Clods fly up in a fan of 70 degrees. The size sets their number and speed but not how big each
  // one is: 1.0 throws 10 and 1.5 throws 15. They keep the default debris level, in front of the
  // dust below.
  particles(o, {.sprite = "particle_chip",
                .count = static_cast<int>(10 * size),
                .life_min = 0.6f,
                .life_max = 1.1f,
                .speed_min = 3 * size,
                .speed_max = 6.5f * size,
                .spread = 70,
                .gravity = 1.2f,
                .size_start = 0.16f,
                .size_end = 0.12f,
                .spin = 400,
                .from = rgb(0x7A5533),
                .to = {0.48f, 0.33f, 0.2f, 0}});
  // The dust is slower, wider and longer-lived than the clods, so it hangs on after they have
  // fallen. Its lowest speed is fixed at 1, whatever the size.
  particles(o, {.sprite = "particle_smoke",
                .count = static_cast<int>(6 * size),
                .life_min = 0.8f,
                .life_max = 1.5f,
                .speed_min = 1,
                .speed_max = 2.5f * size,
                .spread = 90,
                .gravity = 0.1f,
                .drag = 1.2f,
                .size_start = 0.5f * size,
                .size_end = 1.4f * size,
                .from = {0.78f, 0.65f, 0.46f, 0.8f},
                .to = {0.85f, 0.75f, 0.6f, 0},
                .order = kSmokeOrder});
}

// Stacks the white veil, an ordinary explosion at a large scale, the dome, two shock rings and the
// shake. The mushroom cloud is a template of its own.
void nuclear_flash(GameObject& o) {
  // The whole sky goes white for a moment (with reduced motion, a pale veil).
  const float flash = flash_strength(o);
  // Wide enough, at 90 to 120 units, to cover the view, and at a level above every other effect
  // here, so nothing shines through while it is at its brightest.
  particles(o, {.count = 1,
                .life_min = 0.7f,
                .life_max = 0.7f,
                .speed_min = 0,
                .speed_max = 0,
                .size_start = 90,
                .size_end = 120,
                .from = {1, 1, 0.96f, flash},
                .to = {1, 0.95f, 0.85f, 0},
                .order = 60});
  // Gives 34 outer puffs and 20 for the core, with the longest flames lasting 1.54 seconds. It
  // asks for the flash strength again by itself, so its own flash and ring are softened too.
  explosion(o, 4.5f, 2.2f);
  // A glowing dome sits on the ground where the bomb went off.
  particles(o, {.count = 1,
                .life_min = 1.4f,
                .life_max = 1.4f,
                .speed_min = 0,
                .speed_max = 0,
                .size_start = 9,
                .size_end = 13,
                .from = {1, 0.9f, 0.6f, 0.9f},
                .to = {1, 0.45f, 0.15f, 0},
                .order = kFireOrder - 1});
  // The shock wave runs out to the outer wave's reach (radius 13) as it strikes.
  particles(o, {.sprite = "shock_ring",
                .count = 1,
                .life_min = 1.25f,
                .life_max = 1.25f,
                .speed_min = 0,
                .speed_max = 0,
                .size_start = 3,
                .size_end = 27,
                .from = {1, 1, 1, flash},
                .to = {1, 0.9f, 0.8f, 0.1f},
                .order = kFlashOrder});
  // A warmer, smaller ring inside the first. It ends 20 wide after 1.1 seconds, while the outer
  // one goes on to 27.
  particles(o, {.sprite = "shock_ring",
                .count = 1,
                .life_min = 1.1f,
                .life_max = 1.1f,
                .speed_min = 0,
                .speed_max = 0,
                .size_start = 2,
                .size_end = 20,
                .from = {1, 0.85f, 0.6f, 0.8f * flash},
                .to = {1, 0.7f, 0.5f, 0},
                .order = kFlashOrder});
  auto& shake = o.add<CameraShake>();
  shake.amplitude = 1.0f;
  // Shorter than the 3 seconds the template lives, so the shake ends before its object is removed.
  shake.duration = 2.2f;
}

// The stem, the dust and the ring belong to the effect and start at once; what belongs to the cap
// hangs on a child object that is switched on later.
void mushroom_cloud(GameObject& o) {
  // The stem rises from the ground; once it has climbed, the cap boils out at its top; dust rolls
  // out along the ground.
  particles(o, {.sprite = "particle_smoke",
                .count = 10,
                .rate = 55,
                .duration = 2.0f,
                .life_min = 1.7f,
                .life_max = 2.4f,
                .speed_min = 7,
                .speed_max = 9.5f,
                .spread = 12,
                .drag = 0.6f,
                .size_start = 2.0f,
                .size_end = 3.8f,
                .spin = 25,
                .radius = 1.1f,
                .from = {1, 0.62f, 0.25f, 0.95f},
                .to = {0.34f, 0.3f, 0.3f, 0},
                .order = kFireOrder});
  GameObject& cap = o.world().create_object("Hongo", &o);
  // Switched off before its emitters are added, so that none of them can start before the stem has
  // had time to climb.
  cap.set_active(false);
  // The timer is on the effect and not on the cap, because an inactive object can't be relied on
  // to wake itself.
  auto& later = o.add<ActivateAfter>();
  later.part = cap;
  // The cap's longest part runs for 0.7 + 1.8 + 3.0 = 5.5 seconds from the start, within the 6
  // seconds of the template. Raising the delay or those times needs a longer lifetime there.
  later.delay = 0.7f;
  // The cap object itself stays at the effect's origin; the height of 10 comes from each emitter's
  // own offset, so all three must be moved together with the stem.
  particles(cap, {.sprite = "particle_smoke",
                  .count = 14,
                  .rate = 45,
                  .duration = 1.8f,
                  .life_min = 1.8f,
                  .life_max = 3.0f,
                  .speed_min = 1.0f,
                  .speed_max = 3.4f,
                  .gravity = -0.04f,
                  .drag = 0.45f,
                  .size_start = 3.2f,
                  .size_end = 6.8f,
                  .spin = 20,
                  .radius = 2.4f,
                  .from = {1, 0.56f, 0.22f, 0.95f},
                  .to = {0.36f, 0.31f, 0.3f, 0},
                  .order = kFireOrder,
                  .at = {0, 10.0f}});
  // The glowing heart is drawn two levels above the cap's smoke, so it shines in front of it, and
  // it stops feeding sooner.
  particles(cap, {.count = 4,
                  .rate = 10,
                  .duration = 1.2f,
                  .life_min = 0.5f,
                  .life_max = 0.9f,
                  .speed_min = 0,
                  .speed_max = 0.8f,
                  .size_start = 6,
                  .size_end = 8,
                  .radius = 1.8f,
                  .from = {1, 0.92f, 0.55f, 0.7f},
                  .to = {1, 0.5f, 0.2f, 0},
                  .order = kFireOrder + 2,
                  .at = {0, 10.0f}});
  // Dark smoke lingers in the cap once the fire is out.
  particles(cap, {.sprite = "particle_smoke",
                  .count = 0,
                  .rate = 18,
                  .duration = 1.6f,
                  .life_min = 2.0f,
                  .life_max = 3.0f,
                  .speed_min = 0.5f,
                  .speed_max = 2,
                  .gravity = -0.03f,
                  .drag = 0.3f,
                  .size_start = 4,
                  .size_end = 7.5f,
                  .spin = 15,
                  .radius = 3,
                  .from = {0.3f, 0.27f, 0.27f, 0.85f},
                  .to = {0.5f, 0.48f, 0.48f, 0},
                  .order = kSmokeOrder,
                  .at = {0, 10.5f}});
  // One burst to each side, in a narrow fan of 20 degrees, starting a little above the ground so
  // that the puffs do not sink half into it.
  for (float dir : {0.0f, 180.0f})
    particles(o, {.sprite = "particle_smoke",
                  .count = 26,
                  .life_min = 1.5f,
                  .life_max = 2.6f,
                  .speed_min = 6,
                  .speed_max = 14,
                  .direction = dir,
                  .spread = 20,
                  .drag = 1.2f,
                  .size_start = 1.6f,
                  .size_end = 4,
                  .spin = 20,
                  .from = {0.82f, 0.68f, 0.5f, 0.9f},
                  .to = {0.85f, 0.78f, 0.65f, 0},
                  .order = kSmokeOrder,
                  .at = {0, 0.8f}});
  particles(o, {.sprite = "shock_ring",
                .count = 1,
                .life_min = 0.9f,
                .life_max = 0.9f,
                .speed_min = 0,
                .speed_max = 0,
                .size_start = 4,
                .size_end = 24,
                .from = {1, 0.95f, 0.85f, 0.75f},
                .to = {1, 1, 1, 0},
                .order = kFlashOrder});
}

// Only the pointer is kept for the template, so the text must live as long as the program does, as
// a string literal does. The pop-up needs no particles and sets its own 2 second limit rather than
// going through effect().
void reward_popup(const char* name, const char* text) {
  add_castle_template(name, [text](GameObject& o) {
    o.add<RewardPopup>().text = text;
    o.add<Destrir>().tiempodedestrucion = 2.0f;
  });
}

}  // namespace

// Has to run before the first of these effects is spawned by name. Each lifetime is chosen to suit
// the slowest part: the blast smoke can live 2.3 seconds, so a common blast gets 2.5.
void register_effect_templates() {
  effect("fx_blast_small", 2.5f, [](GameObject& o) { explosion(o, 1.9f, 0.8f); });
  effect("fx_blast_medium", 2.5f, [](GameObject& o) { explosion(o, 2.5f); });
  // The same radius as the medium blast. What makes it bigger is the heat, with 16 outer puffs
  // instead of 12 that burn half as long again, and a light shake.
  effect("fx_blast_big", 2.8f, [](GameObject& o) {
    explosion(o, 2.5f, 1.5f);
    auto& shake = o.add<CameraShake>();
    shake.amplitude = 0.15f;
    shake.duration = 0.4f;
  });
  effect("fx_blast_chain", 2.5f, [](GameObject& o) { explosion(o, 2.0f, 1.2f); });
  // The lifetime equals the longest life of the smoke, 2.3 seconds, so there is no time to spare
  // here if the smoke is made to last longer.
  effect("fx_blast_chain_small", 2.3f, [](GameObject& o) { explosion(o, 1.4f, 0.9f); });
  // A small, hot blast with red splinters, which fly at 2.4 to 6 units per second.
  effect("fx_tnt", 2.5f, [](GameObject& o) {
    explosion(o, 1.2f, 1.3f);
    chunks(o, "particle_splinter", rgb(0xD83A34), 10, 6, 0.22f);
  });
  effect("fx_nuke_flash", 3.0f, nuclear_flash);
  // Must stay above 5.5 seconds, the time the delayed cap needs to burn out.
  effect("fx_nuke_mushroom", 6.0f, mushroom_cloud);
  effect("fx_debris_1", 1.6f,
         [](GameObject& o) { chunks(o, "particle_debris", rgb(0x3E4A56), 12, 7, 0.2f); });
  effect("fx_debris_2", 1.6f,
         [](GameObject& o) { chunks(o, "particle_chip", rgb(0x9AA0A6), 14, 6, 0.18f); });
  effect("fx_debris_3", 1.6f,
         [](GameObject& o) { chunks(o, "particle_splinter", rgb(0xB07A45), 12, 7, 0.26f); });
  // Two kinds of chunk at once: a few dark pieces and faster, smaller sparks.
  effect("fx_debris_4", 1.6f, [](GameObject& o) {
    chunks(o, "particle_debris", rgb(0x2A323B), 8, 6, 0.22f);
    chunks(o, "particle_spark", rgb(0xFFB030), 10, 8, 0.14f);
  });
  effect("fx_ground_small", 1.8f, [](GameObject& o) { ground_burst(o, 1.0f); });
  effect("fx_ground_big", 1.8f, [](GameObject& o) { ground_burst(o, 1.5f); });
  // Two shades and sizes of splinter keep the break from looking uniform, and a little dust hides
  // the moment the piece disappears.
  effect("fx_break_wood", 1.6f, [](GameObject& o) {
    chunks(o, "particle_splinter", rgb(0xB07A45), 9, 3.5f, 0.24f);
    chunks(o, "particle_splinter", rgb(0x8B5A2B), 6, 3, 0.18f);
    dust(o, rgb(0xD9A66B), 3, 0.7f);
  });
  effect("fx_break_stone", 1.6f, [](GameObject& o) {
    chunks(o, "particle_chip", rgb(0x9AA0A6), 10, 3, 0.2f);
    chunks(o, "particle_chip", rgb(0x6E7478), 6, 2.5f, 0.14f);
    dust(o, rgb(0xC9CDD0), 4, 0.9f);
  });
  // Iron gives off sparks in place of dust, which sets it apart from wood and stone.
  effect("fx_break_iron", 1.6f, [](GameObject& o) {
    chunks(o, "particle_debris", rgb(0x5B6770), 8, 3, 0.18f);
    chunks(o, "particle_spark", rgb(0xFFE08A), 10, 5, 0.12f);
  });
  // Drawn three levels above the soldiers so that the drops show in front of them. They leave in a
  // wide upward fan and fall under gravity within 0.9 seconds.
  effect("fx_blood", 1.2f, [](GameObject& o) {
    particles(o, {.sprite = "particle_drop",
                  .count = 10,
                  .life_min = 0.5f,
                  .life_max = 0.9f,
                  .speed_min = 1,
                  .speed_max = 2.6f,
                  .spread = 140,
                  .gravity = 1,
                  .size_start = 0.08f,
                  .size_end = 0.05f,
                  .from = rgb(0xC0201E),
                  .to = {0.5f, 0.05f, 0.05f, 0},
                  .order = kSoldierOrder + 3});
  });
  // A single particle without speed, so it stays where it was spawned and marks the path. It
  // shrinks and fades for 3 seconds, at a level below all the smoke and fire.
  effect("fx_trail_dot", 3.2f, [](GameObject& o) {
    particles(o, {.count = 1,
                  .life_min = 3,
                  .life_max = 3,
                  .speed_min = 0,
                  .speed_max = 0,
                  .size_start = 0.14f,
                  .size_end = 0.1f,
                  .from = {1, 1, 1, 0.5f},
                  .to = {1, 1, 1, 0},
                  .order = 5});
  });
  // The ring and the puffs are over within 0.6 seconds; the dust, at up to 1.1, is what sets the
  // 1.2 second lifetime.
  effect("fx_field", 1.2f, [](GameObject& o) {
    particles(o, {.sprite = "shock_ring",
                  .count = 1,
                  .life_min = 0.5f,
                  .life_max = 0.5f,
                  .speed_min = 0,
                  .speed_max = 0,
                  .size_start = 0.6f,
                  .size_end = 3.4f,
                  .from = rgb(0x9FE2FF, 0.9f),
                  .to = {0.6f, 0.9f, 1, 0},
                  .order = kFlashOrder});
    particles(o, {.count = 16,
                  .life_min = 0.35f,
                  .life_max = 0.6f,
                  .speed_min = 3,
                  .speed_max = 5,
                  .drag = 2,
                  .size_start = 0.5f,
                  .size_end = 0.2f,
                  .from = rgb(0xCFF3FF, 0.8f),
                  .to = {0.6f, 0.85f, 1, 0},
                  .order = kFireOrder});
    dust(o, rgb(0xC9CDD0), 6, 1.2f);
    sound(o, "field_whoomp", 0.9f);
  });
  // The smallest blast of all: a radius of 0.6 gives 6 outer puffs and 11 sparks. The pop belongs
  // to the effect, so whoever spawns it need not play one.
  effect("fx_interceptor", 1.5f, [](GameObject& o) {
    explosion(o, 0.6f, 0.7f);
    sound(o, "chain_pop", 0.6f);
  });
  // These are only the words shown. Nothing here pays out a reward, so a change in an amount has
  // to be made in the text as well.
  reward_popup("popup_plank", "+5");
  reward_popup("popup_column", "+10");
  reward_popup("popup_metal", "+15");
  reward_popup("popup_soldier", "+100");
}

}  // namespace kb
