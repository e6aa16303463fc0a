/*
 * Assembles the missiles, the turret balls and their effects out of platform components, one
 * builder per template name. register_templates hands each builder to add_castle_template; a
 * builder is given an object and fills it with components and child objects. The missiles share
 * body and engine, and the guided ones also get a smoke child and a blast child, which are then
 * wired into their mover component. Effects are linked by template name instead of by object, so a
 * missile's names and the names registered here must agree.
 */
#include "content/projectiles/missile_templates.h"

#include <string>

#include "content/castles/castle_templates.h"
#include "damage/destrir.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "projectiles/explosionmisil1.h"
#include "projectiles/finger_target.h"
#include "projectiles/misilmover12.h"
#include "projectiles/movermisil.h"
#include "projectiles/movermisilbuscaautomatica.h"
#include "projectiles/ponerhumodemisil.h"

namespace kb::missile_templates {

namespace {

// The missile's parts are layered down from this value: body 16, nozzle 15, flame 14, sparks 13,
// smoke 12. Changing it moves the whole stack together.
constexpr int kMissileOrder = 16;
constexpr Vec2 kMissileSize{1.0f, 0.3f};

// The position is local, so the child keeps its place relative to the parent as the missile moves
// and turns.
GameObject& child(GameObject& parent, const char* name, Vec2 at) {
  GameObject& o = parent.world().create_object(name, &parent);
  o.transform().set_local_position(at);
  return o;
}

SpriteRenderer& look(GameObject& o, const char* sprite, int order, Vec2 size) {
  auto& s = o.add<SpriteRenderer>();
  s.sprite = sprite;
  s.sorting_order = order;
  s.size = size;
  return s;
}

// The missile's body: it moves itself (kinematic), its trigger area meets what it strikes, its
// engine hums.
void body(GameObject& o, const char* sprite, float scale = 1.0f) {
  auto& rb = o.add<Rigidbody>();
  rb.body_type = BodyType::Kinematic;
  rb.mass = 1.0f;
  auto& area = o.add<CircleCollider>();
  area.is_trigger = true;
  // The missile points along +x, and the area sits in its nose. At scale 1.7 the centre is 0.51
  // ahead and the radius 0.374, so it reaches 0.884, just past the 0.85 half-length of the body.
  area.radius = 0.22f * scale;
  area.offset = {0.3f * scale, 0};
  look(o, sprite, kMissileOrder, kMissileSize * scale);
  auto& engine = o.add<AudioSource>();
  engine.clip = "missile_engine";
  engine.loop = true;
  engine.volume = 0.45f;
  engine.priority = 70;
  engine.play_on_start = true;
}

// The engine's nozzle and its flickering flame.
void engine(GameObject& o, GameObject*& nozzle, GameObject*& flame, float scale = 1.0f) {
  // The two children go back through the reference parameters so that the caller can wire them
  // into its mover. The offsets follow the body's length: at scale 1 the tail is at -0.5, the
  // nozzle straddles it at -0.52, and the flame, 0.5 long, begins at -0.53.
  nozzle = &child(o, "Tobera", {-0.52f * scale, 0});
  look(*nozzle, "missile_nozzle", kMissileOrder - 1, {0.2f * scale, 0.2f * scale});
  flame = &child(o, "Fuego", {-0.78f * scale, 0});
  look(*flame, "missile_flame", kMissileOrder - 2, {0.5f * scale, 0.3f * scale});
  auto& sparks = flame->add<ParticleEmitter>();
  sparks.sprite = "particle_spark";
  // At 40 a second and at most 0.2 s of life about 8 sparks are alive at once, well under the cap
  // of 24. A longer life or higher rate needs the cap checked again.
  sparks.rate = 40;
  sparks.max_particles = 24;
  sparks.lifetime_min = 0.08f;
  sparks.lifetime_max = 0.2f;
  sparks.speed_min = 1;
  sparks.speed_max = 3;
  sparks.direction = 180;
  sparks.spread = 40;
  sparks.size_start = 0.12f * scale;
  sparks.size_end = 0.02f;
  sparks.color_start = Color::hex(0xFFE040);
  sparks.color_end = Color::hex(0xFF5020, 0.0f);
  sparks.sorting_order = kMissileOrder - 3;
}

// The smoke trail, left behind at the explosion.
GameObject& smoke(GameObject& o, float scale = 1.0f) {
  // The smoke has a child of its own, apart from the flame, so that the mover can be handed the
  // trail separately from the engine.
  GameObject& s = child(o, "Humo", {-0.8f * scale, 0});
  auto& e = s.add<ParticleEmitter>();
  e.sprite = "particle_smoke";
  e.rate = 36;
  // The longest-lived puffs give about 36 * 2.6 = 94 at once, so the cap does not cut the trail
  // short.
  e.max_particles = 200;
  e.lifetime_min = 1.6f;
  e.lifetime_max = 2.6f;
  e.speed_min = 0.1f;
  e.speed_max = 0.5f;
  e.spread = 360;
  e.drag = 1.5f;
  e.gravity = -0.02f;
  e.size_start = 0.25f * scale;
  e.size_end = 1.1f * scale;
  e.color_start = Color::hex(0xE8E8E8, 0.7f);
  e.color_end = Color::hex(0xC9CDD0, 0.0f);
  e.sorting_order = kMissileOrder - 4;
  s.add<ponerhumodemisil>();
  return s;
}

// The area sits at the missile's origin and its radius of 0.3 ignores the missile's scale. The
// caller must store the returned object in the mover.
GameObject& blast_area(GameObject& o) {
  GameObject& b = child(o, "Explosion", {});
  b.layer = layers::kDetectors;
  auto& c = b.add<CircleCollider>();
  c.is_trigger = true;
  c.radius = 0.3f;
  b.add<explosionmisil1>();
  return b;
}

// Big enough to be read at the battle camera's distance.
constexpr float kGuidedScale = 1.7f;

// Mover can be any component that has the fields assigned below; misilmover12 and Movermisil both
// do. The children have to be built before their fields are filled.
template <class Mover>
void guided(GameObject& o, const char* sprite) {
  body(o, sprite, kGuidedScale);
  auto& m = o.add<Mover>();
  GameObject* nozzle = nullptr;
  GameObject* flame = nullptr;
  engine(o, nozzle, flame, kGuidedScale);
  m.spritepropulsor = nozzle;
  m.fuegopropulsor = flame;
  m.objetoiunterioprhumomisil = &smoke(o, kGuidedScale);
  m.objetointeriormisil1 = &blast_area(o);
  m.ondmisil1 = kBlastFx;
  m.explosiontierrramisil1 = kGroundFx;
  m.explosionmisilboom = "missile_boom";
  // One that has met nothing for 25 s (a target off the field) is gone.
  o.add<Destrir>().tiempodedestrucion = 25.0f;
}

// Unlike a guided missile it gets neither a smoke trail nor a blast child, and its mover receives
// only effect names. The fuse radius replaces the 0.264 that body sets, while the area's forward
// offset of 0.36 stays.
void interceptor(GameObject& o) {
  body(o, "missile_interceptor", 1.2f);
  // A proximity fuse: it goes off near what it meets.
  if (auto* fuse = o.get<CircleCollider>()) fuse->radius = 1.6f;
  GameObject* nozzle = nullptr;
  GameObject* flame = nullptr;
  engine(o, nozzle, flame, 1.2f);
  auto& m = o.add<movermisilbuscaautomatica>();
  m.ondmisil2 = kSmallBlastFx;
  m.explosiontierrramisil2 = kGroundFx;
  // One that never meets anything is gone after a while.
  o.add<Destrir>().tiempodedestrucion = 14.0f;
}

// The ball is moved by physics, with a weak pull of gravity, where the missiles are kinematic.
// Both sides' balls are alike except for the tag. The collider's radius is half the sprite's
// width, so it matches what is drawn.
void turret_shot(GameObject& o, const char* tag) {
  o.set_tag(tag);
  auto& rb = o.add<Rigidbody>();
  rb.mass = 0.4f;
  rb.gravity_scale = 0.15f;
  o.add<CircleCollider>().radius = 0.12f;
  look(o, "turret_ball", kMissileOrder, {0.24f, 0.24f});
  o.add<Destrir>().tiempodedestrucion = 2.5f;
}

// An effect made of the game's explosion and a ring of the missile's own.
void effect(const char* name, const char* base, float lifetime, float ring, Color colour) {
  // The builder runs after this function has returned, so it captures by copy. The copied name
  // pointers stay valid because the callers pass string literals.
  add_castle_template(name, [=](GameObject& o) {
    // The base is looked up when the effect is built, not when it is registered, so it may be
    // registered later than this one. If it is still absent, only the ring appears.
    if (const Template* t = TemplateRegistry::instance().find(base)) t->build(o);
    // A lifetime already set by the base wins; the one passed in applies only when the base added
    // no Destrir.
    if (!o.get<Destrir>()) o.add<Destrir>().tiempodedestrucion = lifetime;
    GameObject& r = child(o, "OndaMisil", {});
    auto& e = r.add<ParticleEmitter>();
    e.sprite = "shock_ring";
    e.burst = 1;
    e.max_particles = 1;
    e.lifetime_min = e.lifetime_max = 0.45f;
    e.speed_min = e.speed_max = 0;
    e.size_start = 0.4f;
    // The ring argument is a radius and the particle size a width: 3.5 for the big blast ends 7
    // units across.
    e.size_end = ring * 2.0f;
    e.color_start = colour;
    e.color_end = Color{colour.r, colour.g, colour.b, 0};
    e.sorting_order = 27;
    e.destroy_when_done = true;
  });
}

void launch_fx(GameObject& o) {
  // This outlasts the longest smoke puff, 2 s, so the cloud has faded before the object goes.
  o.add<Destrir>().tiempodedestrucion = 2.5f;
  auto& flash = o.add<ParticleEmitter>();
  flash.sprite = "particle_soft";
  flash.burst = 3;
  flash.max_particles = 3;
  flash.lifetime_min = 0.12f;
  flash.lifetime_max = 0.2f;
  flash.speed_min = flash.speed_max = 0;
  flash.size_start = 1.4f;
  flash.size_end = 0.4f;
  flash.color_start = Color::hex(0xFFF4B0);
  flash.color_end = Color::hex(0xFF8A30, 0.0f);
  flash.sorting_order = 24;
  GameObject& s = child(o, "Humo", {});
  auto& e = s.add<ParticleEmitter>();
  e.sprite = "particle_smoke";
  e.burst = 18;
  e.max_particles = 18;
  e.lifetime_min = 1.0f;
  e.lifetime_max = 2.0f;
  e.speed_min = 1.0f;
  e.speed_max = 3.5f;
  e.direction = -90;
  e.spread = 160;
  e.drag = 2.0f;
  e.size_start = 0.4f;
  e.size_end = 1.6f;
  e.color_start = Color::hex(0xE8E8E8, 0.85f);
  e.color_end = Color::hex(0x9AA0A6, 0.0f);
  e.sorting_order = 18;
}

}  // namespace

void register_templates() {
  add_castle_template(kAuto, [](GameObject& o) { guided<misilmover12>(o, "missile_auto"); });
  add_castle_template(kManual, [](GameObject& o) {
    guided<Movermisil>(o, "missile_manual");
    GameObject& mark = child(o, "ObjetivoDedo", {});
    look(mark, "finger_target", 29, {2.2f, 2.2f});
    // guided has already added the Movermisil, so get finds it here. The mark must be set up after
    // that call.
    mark.add<FingerTarget>().missile = o.get<Movermisil>();
  });
  // The same mover as the player's automatic missile; only the tag and the sprite set the two
  // apart.
  add_castle_template(kEnemy, [](GameObject& o) {
    o.set_tag(tags::kRespawn);
    guided<misilmover12>(o, "missile_enemy");
  });
  add_castle_template(kInterceptor, interceptor);
  add_castle_template(kTurretShotPlayer, [](GameObject& o) { turret_shot(o, tags::kProjectil); });
  add_castle_template(kTurretShotEnemy,
                      [](GameObject& o) { turret_shot(o, tags::kProyectilenemigo); });
  add_castle_template(kLaunchFx, launch_fx);
  effect(kBlastFx, "fx_blast_big", 3.0f, 3.5f, Color::hex(0xDDF2FC, 0.9f));
  effect(kSmallBlastFx, "fx_blast_small", 2.5f, 1.8f, Color::hex(0xDDF2FC, 0.8f));
  effect(kGroundFx, "fx_ground_big", 2.0f, 2.5f, Color::hex(0xE3C98A, 0.7f));
}

}  // namespace kb::missile_templates
