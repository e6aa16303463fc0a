/*
 * Builds the slingshot and each projectile it can load. The frame's cradle takes the taps and
 * holds the spawner, which knows its ammunition by template name; those names are registered at
 * the end, stones built from scratch and bombs adapted from the cannons' templates. Either way the
 * projectile passes through one last step that adds anchor, bands, spring and launcher and holds
 * it still until release. That step looks for parts the projectile already has, so it must run
 * after they are added.
 */
#include "content/weapons/slingshot.h"

#include "content/castles/castle_templates.h"
#include "content/catalogue.h"
#include "content/projectiles/projectile_templates.h"
#include "content/weapons/panel_kit.h"
#include "damage/destrir.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/spring_joint.h"
#include "platform/physics/tap_shape.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "projectiles/cambiodecoliderpiedra.h"
#include "projectiles/choquedepiedras.h"
#include "projectiles/impactointeriorpiedra.h"
#include "projectiles/trayectoria.h"
#include "weapons/creardivisionbombatirachinas.h"
#include "weapons/instanciadordtirachinas.h"
#include "weapons/lanzartirachinas.h"
#include "weapons/tirainstanciador.h"

namespace kb::slingshot {

namespace {

constexpr float kStoneMass = 8.0f;
constexpr float kStoneRadius = 0.24f;
constexpr int kFrameOrder = kWeaponOrder;
// Leaves room for the bands on either side: frame at +0, back band +1, projectile +2, front band
// +3, aim ring +4. The projectile is thus seen between the two bands.
constexpr int kShotOrder = kWeaponOrder + 2;
constexpr Color kBand = Color::hex(0x5E3B1A);
constexpr float kLongestFlight = 25.0f;  // after the release

// The line starts with no length, both ends at the band's own tip in world space, so the position
// has to be set before the ends are read.
void band(GameObject& o, Vec2 at, int order) {
  o.transform().set_local_position(at);
  auto& line = o.add<LineRenderer>();
  line.width = 0.1f;
  line.set_color(kBand);
  line.sorting_order = order;
  line.start = line.end = o.transform().position();
}

// What every loaded projectile shares: the anchor, the bands, its spring and its launcher. The
// projectile `shot` is a child of `root`; it flies free once it has passed the anchor.
void hold(GameObject& root, GameObject& shot) {
  World& w = root.world();
  // Given no offset, the anchor stands at the root's own position, and being kinematic it stays
  // put while the spring pulls on it.
  GameObject& anchor = w.create_object("Ancla", &root);
  auto& anchor_body = anchor.add<Rigidbody>();
  anchor_body.body_type = BodyType::Kinematic;
  GameObject& back = w.create_object("BandaTrasera", &root);
  band(back, kBackTip, kShotOrder - 1);
  GameObject& front = w.create_object("BandaDelantera", &root);
  band(front, kFrontTip, kShotOrder + 1);

  shot.set_tag(tags::kMuniuciontirachinas);
  shot.layer = layers::kProjectiles;
  // A stone brings its own body and a bomb's template may too; one is added only where it is
  // lacking, so that mass and damping already set are kept.
  auto* rb = shot.get<Rigidbody>();
  if (!rb) rb = &shot.add<Rigidbody>();
  // Kinematic while it waits, so gravity does not pull it out of the bands.
  rb->body_type = BodyType::Kinematic;
  // Continuous detection keeps a fast shot from passing through a thin block between two physics
  // steps.
  rb->continuous = true;
  // As a trigger the waiting projectile does not push against anything it touches while it is
  // being drawn back.
  if (auto* circle = shot.get<CircleCollider>()) circle->is_trigger = true;
  // The flight's time limit counts from the release.
  if (auto* limit = shot.get<Destrir>()) limit->enabled = false;
  // A rest length of zero draws the projectile right to the anchor. Automatic distance must be
  // off, or the joint could take its length from where the bodies stand; with no damping the pull
  // loses nothing to the spring.
  auto& spring = shot.add<SpringJoint>();
  spring.connected_body = &anchor_body;
  spring.auto_configure_distance = false;
  spring.distance = 0.0f;
  spring.frequency = kSpringFrequency;
  spring.damping_ratio = 0.0f;
  // It joins only once the projectile is let go: between two kinematic bodies it holds nothing.
  spring.enabled = false;
  auto& launcher = shot.add<lanzartirachinas>();
  launcher.catapultLineFront = front.get<LineRenderer>();
  launcher.catapultLineBack = back.get<LineRenderer>();
  // The root holds the anchor and both bands besides the projectile, so through it the launcher
  // can reach the whole loaded set.
  launcher.referenciaparades = &root;
  launcher.tiempodedestruirse = 0.5f;
  if (!shot.get<AudioSource>()) shot.add<AudioSource>();
}

// Adds the body, circle, sound and time limit first and calls hold last: hold switches the circle
// to a trigger and the limit off, and would miss whichever was added after it.
void stone(GameObject& root, const char* sprite) {
  World& w = root.world();
  GameObject& o = w.create_object("Piedra", &root);
  auto& rb = o.add<Rigidbody>();
  rb.mass = kStoneMass;
  rb.angular_damping = 0.6f;
  auto& look = o.add<SpriteRenderer>();
  look.sprite = sprite;
  look.size = {0.52f, 0.52f};
  look.sorting_order = kShotOrder;
  auto& circle = o.add<CircleCollider>();
  circle.radius = kStoneRadius;
  circle.friction = 0.7f;
  // A second shape, slightly flattened at 0.5 x 0.44 against the circle's 0.48 across. It starts
  // disabled so that only one solid shape is in force; the swap component below gets both
  // pointers.
  auto& capsule = o.add<CapsuleCollider>();
  capsule.size = {0.5f, 0.44f};
  capsule.direction = CapsuleDirection::Horizontal;
  capsule.friction = 0.8f;
  capsule.bounciness = 0.1f;
  capsule.enabled = false;
  auto& audio = o.add<AudioSource>();
  audio.priority = 45;
  o.add<trayectoria>().ola11 = "fx_trail_dot";
  o.add<Destrir>().tiempodedestrucion = kLongestFlight;

  GameObject& area = w.create_object("ImpactoInterior", &o);
  auto& ring = area.add<CircleCollider>();
  ring.is_trigger = true;
  ring.radius = kStoneRadius;
  ring.enabled = false;  // asleep until the stone's first contact
  // The rules are looked up by this string, so it has to match the name they are stored under.
  area.add<impactointeriorpiedra>().rules = blast_rules("impactointeriorpiedra");

  auto& body = o.add<choquedepiedras>();
  body.objetoimpactinterior = &area;
  body.impactladrillo = "bomb_knock_block";
  body.impacttierra = "bomb_knock_ground";
  body.crujir = "wood_creak";
  body.audiometal = "iron_clank";
  body.audiometal2 = "iron_bang";
  body.explosiontierrra = "fx_ground_small";
  body.ond = "fx_stone_wave";
  auto& swap = o.add<cambiodecoliderpiedra>();
  swap.micircule = &circle;
  swap.micapsule = &capsule;
  hold(root, o);
}

// A bomb of the cannons' own, loaded into the slingshot.
void bomb(GameObject& root, const char* bomb_template, const char* sprite = nullptr,
          void (*extra)(GameObject&) = nullptr) {
  World& w = root.world();
  // The bomb is changed inside the spawn callback: sprite first, then the extra part, then the
  // smoke removed, and hold last, so that its tag, layer and kinematic body replace what the
  // template set.
  w.spawn(bomb_template, root.transform().position(), 0.0f, &root, [&](GameObject& shot) {
    if (sprite)
      if (auto* s = shot.get<SpriteRenderer>()) s->sprite = sprite;
    if (extra) extra(shot);
    // No smoke from a bomb waiting in the bands: its path's markers show its flight.
    if (GameObject* smoke = shot.find_child("Estela")) w.destroy(*smoke);
    hold(root, shot);
  });
}

// Added only to the triple bomb, which is otherwise the ordinary one with another sprite. The two
// fragments are named by template, so those names must stay registered.
void tap_split(GameObject& shot) {
  auto& split = shot.add<creardivisionbombatirachinas>();
  split.municionqueinstanciar = "bomb_fragment";
  split.municionqueinstanciartiemp = "bomb_fragment_time";
}

// A single still ring that grows from 0.3 to 1.3 while it fades from half opacity to nothing. It
// lives 0.4 s, inside the 0.5 s limit, so it finishes growing before the object goes.
void wave(GameObject& o) {
  o.add<Destrir>().tiempodedestrucion = 0.5f;
  auto& e = o.add<ParticleEmitter>();
  e.sprite = "shock_ring";
  e.burst = 1;
  e.max_particles = 1;
  e.lifetime_min = e.lifetime_max = 0.4f;
  e.speed_min = e.speed_max = 0.0f;
  e.size_start = 0.3f;
  e.size_end = 1.3f;
  e.color_start = Color::hex(0xE3C98A, 0.5f);
  e.color_end = Color::hex(0xE3C98A, 0.0f);
  e.sorting_order = kShotOrder + 1;
  e.destroy_when_done = true;
}

// The order follows the pointers: the ring before the spawner that shows it, the cradle before the
// panel component that refers to it, and the panel's controls once both components are filled in.
void build(GameObject& o) {
  World& w = o.world();
  o.set_name("Tirachinas");
  GameObject& look = w.create_object("Armazon", &o);
  // Half the frame's height of 2.6, so its foot stands on the weapon's origin.
  look.transform().set_local_position({0.0f, 1.3f});
  auto& frame_look = look.add<SpriteRenderer>();
  frame_look.sprite = "slingshot_frame";
  frame_look.size = {1.2f, 2.6f};
  frame_look.sorting_order = kFrameOrder;

  GameObject& marker = panel_kit::aim_ring(o, kCradle, 2.2f, kShotOrder + 2);

  GameObject& cradle = w.create_object("Instanciador", &o);
  cradle.set_tag(tags::kInstanciadordetirachinas1);
  cradle.layer = layers::kIgnoreRays;
  cradle.transform().set_local_position(kCradle);
  auto& tap = cradle.add<TapShape>();
  tap.shape = TapShapeKind::Box;
  tap.size = {2.6f, 3.6f};
  // Shifted down because the cradle is near the frame's top: the box reaches 1.0 above the cradle
  // and 2.6 below it, so a tap on the frame's post counts as well.
  tap.offset = {0.0f, -0.8f};
  auto& sound = cradle.add<AudioSource>();
  sound.clip = "click";
  sound.priority = AudioSystem::kInterfacePriority;
  auto& spawner = cradle.add<instanciadordtirachinas>();
  // These are template names, not objects: each one has to be registered below under the same
  // constant for the spawner to load it.
  spawner.projectile1piedra = kStones[0];
  spawner.projectile2pidra = kStones[1];
  spawner.projectile3piedra = kStones[2];
  spawner.projectile2 = kBig;
  spawner.projectile3 = kTime;
  spawner.projectile4 = kTriple;
  spawner.referenciaapuntador = &marker;

  GameObject& panel_object = w.create_object("PanelTirachinas", &o);
  auto& panel = panel_object.add<tirainstanciador>();
  panel.disparadorinstanciadordebombasya = &cradle;
  auto& click = panel_object.add<AudioSource>();
  click.clip = "click";
  click.priority = AudioSystem::kInterfacePriority;
  build_panel(panel_object, spawner, panel);
}

}  // namespace

void register_templates() {
  add_castle_template(kTemplate, build);
  const char* looks[3] = {"stone_1", "stone_2", "stone_3"};
  // Stone k takes look k, so the two arrays must keep the same order and length. The sprite
  // pointer is captured by value because the local array is gone by the time a stone is built,
  // while the string literal it points to remains.
  for (int k = 0; k < 3; ++k)
    add_castle_template(kStones[k], [sprite = looks[k]](GameObject& o) { stone(o, sprite); });
  add_castle_template(kBig, [](GameObject& o) { bomb(o, "bomb_big"); });
  add_castle_template(kTime, [](GameObject& o) { bomb(o, "bomb_time"); });
  add_castle_template(kTriple,
                      [](GameObject& o) { bomb(o, "bomb_ordinary", "bomb_triple", tap_split); });
  add_castle_template("fx_stone_wave", wave);
}

}  // namespace kb::slingshot
