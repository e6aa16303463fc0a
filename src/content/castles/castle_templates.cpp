// The object templates that castle layouts and the tuning tables name: castle pieces of each
// material, soldiers, TNT, cannons and the projectiles of the ammunition kinds, with the effects
// they spawn. Each family has a file of its own; this one keeps their names.
#include "content/castles/castle_templates.h"

#include <functional>
#include <string>

#include "content/weapons/enemy_cannon.h"
#include "content/weapons/laser_weapons.h"
#include "content/weapons/missile_weapons.h"
#include "content/weapons/player_cannon.h"
#include "platform/core/world.h"

namespace kb {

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
  add_castle_template(player_cannon::kTemplate, player_cannon::build);
  enemy_cannon::register_templates();
  laser_weapons::register_templates();
  missile_weapons::register_templates();
}

}  // namespace kb
