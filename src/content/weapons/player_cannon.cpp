/*
 * Assembles the player's cannon as a tree: the body with its damage part, a barrel that carries
 * the muzzle and the aim marker, and a separate child that takes the taps. Because muzzle and
 * marker hang from the barrel, turning it turns both together. The tap child's panel component is
 * handed pointers to the barrel, the muzzle, the marker and the body, and the damage part gets a
 * pointer back to the tap child. The bottom panel is built last, from parts that are already
 * linked.
 */
#include "content/weapons/player_cannon.h"

#include "content/castles/castle_templates.h"
#include "content/catalogue.h"
#include "content/weapons/weapon_parts.h"
#include "damage/destrccioncanon.h"
#include "damage/weapon_footing.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/tap_shape.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/angulo_canon1.h"
#include "weapons/cannon_panel_view.h"
#include "weapons/instanciador_de_disparos_canon1.h"
#include "weapons/manejarcanomesconcanvaspropio.h"

namespace kb::player_cannon {

namespace {

// The carriage is 1 x 0.7 units; the barrel turns about its trunnion above the axle.
constexpr Vec2 kTrunnion{0.0f, 0.22f};
constexpr float kBarrelLength = 1.2f;
constexpr float kBreech = 0.22f;  // barrel behind the trunnion
// Follows from the two lengths above: 1.2 - 0.22 = 0.98. If either changes, this must too, or
// shots leave from a point off the barrel's drawn end.
constexpr float kMuzzle = 0.98f;  // the muzzle's distance from the trunnion
constexpr float kMarkerLength = 3.0f;
// The tap area is wider than the cannon, so it can be hit at the battle camera's distance; the
// nearest cannon wins where two overlap.
constexpr Vec2 kTapSize{3.4f, 3.0f};
constexpr float kSignHeight = 1.45f;  // the repair badge over a broken cannon
// Shared by the box collider and the footing, so the two work from the same box.
constexpr Vec2 kBodySize{0.9f, 0.66f};

SpriteRenderer& look(GameObject& o, const char* sprite, int order) {
  auto& s = o.add<SpriteRenderer>();
  s.sprite = sprite;
  s.sorting_order = order;
  return s;
}

}  // namespace

void build(GameObject& o) {
  World& w = o.world();
  o.set_name("CanonJugador");
  o.set_tag(tags::kCanon1);
  auto& body = o.add<Rigidbody>();
  body.body_type = BodyType::Kinematic;
  body.mass = 4.0f;
  o.add<BoxCollider>().size = kBodySize;
  WeaponFooting::attach(o, kBodySize);
  auto& damage = o.add<DestrccionCanon>();
  damage.repairable_after_fall = true;
  damage.spritecannon = &weapon_parts::carriage(o, false);
  damage.canonbono = "cannon_base";
  damage.canonmalo = "cannon_base_broken";
  weapon_parts::broken_sign(o, "weapon_repair", kSignHeight);

  GameObject& barrel = w.create_object("Canon", &o);
  barrel.transform().set_local_position(kTrunnion);
  barrel.transform().set_local_rotation(kAngleStart);
  barrel.add<AnguloCanon1>();
  GameObject& tube = w.create_object("Tubo", &barrel);
  // The sprite is placed by its middle: 0.6 - 0.22 = 0.38 puts its ends at -0.22 and 0.98, so the
  // barrel turns about the trunnion and not about its own centre.
  tube.transform().set_local_position({kBarrelLength * 0.5f - kBreech, 0.0f});
  look(tube, "cannon_barrel_blue", kWeaponOrder);

  GameObject& muzzle = w.create_object("Boca", &barrel);
  muzzle.transform().set_local_position({kMuzzle, 0.0f});
  auto& launcher = muzzle.add<InstanciadorDeDisparosCanon1>();
  launcher.particulashumo = kMuzzleSmoke;
  // Each ammunition kind names the launcher field that its template name goes into; a kind for
  // which the launcher returns no field is skipped.
  for (const AmmunitionKind& kind : content().tuning.ammunition)
    if (std::string* field = launcher.projectile_field(kind.template_field))
      *field = kind.template_name;
  auto& shot_sound = muzzle.add<AudioSource>();
  shot_sound.clip = "cannon_shot";
  shot_sound.priority = 40;

  GameObject& marker = w.create_object("Apuntador", &barrel);
  marker.set_tag(tags::kApuntadores);
  marker.layer = layers::kIgnoreRays;
  look(marker, "aim_arrow", kWeaponOrder + 4).size = {kMarkerLength, 0.4f};
  // The centre lies at 0.98 + 0.15 + 1.5 = 2.63, so the arrow runs from 1.13, just clear of the
  // muzzle, to 4.13.
  marker.transform().set_local_position({kMuzzle + 0.15f + kMarkerLength * 0.5f, 0.0f});
  marker.set_active(false);

  GameObject& aim = w.create_object("Toque", &o);
  aim.set_tag(tags::kCanon1);
  aim.layer = layers::kIgnoreRays;
  auto& tap = aim.add<TapShape>();
  tap.shape = TapShapeKind::Box;
  tap.size = kTapSize;
  tap.offset = {0.0f, 0.3f};
  auto& sound = aim.add<AudioSource>();
  sound.clip = "click";
  sound.priority = AudioSystem::kInterfacePriority;
  auto& panel = aim.add<manejarcanomesconcanvaspropio>();
  panel.romper1 = "click";
  panel.apuntadortovera = &marker;
  panel.tobveracanon = &barrel;
  panel.disparadorinstanciadordebombasya = &muzzle;
  panel.objetocrecibedanosdecanon = &o;
  damage.objetocanonencuestion = &aim;
  auto& view = aim.add<CannonPanelView>();
  view.panel = &panel;
  view.marker = &marker;
  // The arrow's near end, the same 1.13 that its placing above starts from; the two sums have to
  // stay equal.
  view.marker_base = kMuzzle + 0.15f;
  view.marker_length = kMarkerLength;
  build_panel(o, panel, view, content().tuning);
}

void register_templates() {
  TemplateRegistry::instance().add(
      kMuzzleSmoke, [](GameObject& o) { weapon_parts::muzzle_smoke(o, "HumoCanon", false); });
}

}  // namespace kb::player_cannon
