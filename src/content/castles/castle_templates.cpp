// The object templates that castle layouts and the tuning tables name: castle pieces of each
// material, soldiers, TNT, cannons and the projectiles of the ammunition kinds, with the effects
// they spawn. The cannons are here; each other family has a file of its own.
#include "content/castles/castle_templates.h"

#include <functional>
#include <string>

#include "content/weapons/enemy_cannon.h"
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

void add_castle_template(std::string name, std::function<void(GameObject&)> build) {
  registered_names().push_back(name);
  TemplateRegistry::instance().add(std::move(name), std::move(build));
}

void register_castle_templates() {
  static bool done = false;
  if (done) return;
  done = true;
  register_effect_templates();
  register_piece_templates();
  register_soldier_templates();
  register_projectile_templates();
  register_castle_controllers();
  add_castle_template("cannon_player", [](GameObject& o) { cannon(o, false); });
  enemy_cannon::register_templates();
}

}  // namespace kb
