// The object templates that castle layouts and the tuning tables name: castle pieces of each
// material, soldiers, TNT, cannons and the projectiles of the ammunition kinds. For now each is a
// body with its look and collider; the components that bring them to life are added here as the
// battle is built.
#include "content/castles/castle_templates.h"

#include <functional>
#include <string>

#include "content/behaviours.h"
#include "content/catalogue.h"
#include "content/weapons/player_cannon.h"
#include "damage/cabar.h"
#include "damage/cabarnuetro.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/tap_shape.h"
#include "platform/render/sprite_renderer.h"

namespace kb {

namespace {

Rigidbody& body(GameObject& o, BodyType type, float mass) {
  auto& rb = o.add<Rigidbody>();
  rb.body_type = type;
  rb.mass = mass;
  return rb;
}

SpriteRenderer& look(GameObject& o, const char* sprite, int order, bool flip = false) {
  auto& s = o.add<SpriteRenderer>();
  s.sprite = sprite;
  s.sorting_order = order;
  s.flip_x = flip;
  return s;
}

// A castle piece: the castle builder sets its look, collider, size, mass and kinematic flag.
void piece(GameObject& o, const char* tag) {
  o.set_tag(tag);
  body(o, BodyType::Kinematic, 1.0f);
  look(o, "", kPieceOrder);
}

// Soldiers stand frozen on their floor until something frees them.
void soldier(GameObject& o, const char* tag, const char* sprite, bool enemy) {
  o.set_tag(tag);
  body(o, BodyType::Kinematic, 1.0f);
  look(o, sprite, kSoldierOrder, enemy);
  o.add<BoxCollider>().size = {0.36f, 0.76f};
}

// A cannon on its carriage; the player's can be tapped (on the layer rays ignore) to open its
// panel. Enemy cannons face left.
void cannon(GameObject& o, bool enemy) {
  o.set_tag(enemy ? tags::kCanon2 : tags::kCanon1);
  body(o, BodyType::Kinematic, 4.0f);
  o.add<BoxCollider>().size = {0.9f, 0.66f};
  look(o, "cannon_base", kWeaponOrder + 1, enemy);
  GameObject& barrel = o.world().create_object("Canon", &o);
  barrel.transform().set_local_position({enemy ? -0.2f : 0.2f, 0.2f});
  barrel.transform().set_local_rotation(enemy ? -25.0f : 25.0f);
  look(barrel, enemy ? "cannon_barrel_red" : "cannon_barrel_blue", kWeaponOrder, enemy);
  if (!enemy) {
    GameObject& tap = o.world().create_object("Toque", &o);
    tap.layer = layers::kIgnoreRays;
    auto& shape = tap.add<TapShape>();
    shape.shape = TapShapeKind::Box;
    shape.size = {1.8f, 1.5f};
    shape.offset = {0.0f, 0.2f};
  }
}

void projectile(GameObject& o, float scale) {
  o.set_tag(tags::kProjectil);
  body(o, BodyType::Dynamic, 1.0f).continuous = true;
  look(o, "bomb", kWeaponOrder + 2).size = {0.32f * scale, 0.32f * scale};
  o.add<CircleCollider>().radius = 0.15f * scale;
}

}  // namespace

namespace {
std::vector<std::string>& registered_names() {
  static std::vector<std::string> n;
  return n;
}
}  // namespace

const std::vector<std::string>& castle_template_names() {
  return registered_names();
}

void register_castle_templates() {
  struct Registry {
    void add(const char* name, std::function<void(GameObject&)> build) {
      registered_names().push_back(name);
      TemplateRegistry::instance().add(name, std::move(build));
    }
  } reg;
  reg.add("piece_wood", [](GameObject& o) { piece(o, tags::kTablacorte); });
  reg.add("piece_stone", [](GameObject& o) { piece(o, tags::kColumnas); });
  reg.add("piece_iron", [](GameObject& o) { piece(o, tags::kColumnasmetal); });
  reg.add("soldier_player",
          [](GameObject& o) { soldier(o, tags::kSoldadonuestro, "soldier_blue", false); });
  reg.add("soldier_enemy",
          [](GameObject& o) { soldier(o, tags::kSoldadoenemigo, "soldier_red", true); });
  reg.add("tnt", [](GameObject& o) {
    o.set_tag(tags::kTnT);
    body(o, BodyType::Dynamic, 2.0f);
    look(o, "tnt_barrel", kPieceOrder + 1);
    auto& box = o.add<BoxCollider>();
    box.size = {0.46f, 0.64f};
    box.offset = {0.0f, -0.08f};
    box.friction = 0.8f;
  });
  reg.add(player_cannon::kTemplate, player_cannon::build);
  reg.add("cannon_enemy", [](GameObject& o) { cannon(o, true); });
  const std::pair<const char*, float> bombs[] = {
      {"bomb_ordinary", 1.0f},   {"bomb_big", 1.4f},         {"bomb_time", 1.1f},
      {"bomb_triple", 1.1f},     {"bomb_quintuple", 1.2f},   {"bomb_combo", 1.2f},
      {"bomb_demolition", 1.3f}, {"bomb_penetrating", 1.0f}, {"bomb_nuclear", 1.6f}};
  for (auto [name, scale] : bombs)
    reg.add(name, [scale = scale, name = name](GameObject& o) {
      projectile(o, scale);
      // The ammunition table gives each kind's mass.
      for (const AmmunitionKind& k : content().tuning.ammunition)
        if (k.template_name == name) o.get<Rigidbody>()->mass = k.mass;
    });

  // What a castle root's controller slot becomes: the side's castle controller.
  set_behaviour_attach("cabar", [](GameObject& o, const BehaviourSlot&) { o.add<cabar>(); });
  set_behaviour_attach("cabarnuetro", [](GameObject& o, const BehaviourSlot& slot) {
    auto& c = o.add<cabarnuetro>();
    if (const SlotValue* gold = slot.field("oronuestrobatallahora"))
      c.oronuestrobatallahora = gold->integer;
  });
}

}  // namespace kb
