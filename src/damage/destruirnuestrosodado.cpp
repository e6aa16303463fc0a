/*
 * Looks for the castle controller at the start and again each frame until it is found, ahead of
 * the base class step that may count the death with it.
 */
#include "damage/destruirnuestrosodado.h"

#include "damage/cabarnuetro.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"

namespace kb {

void destruirnuestrosodado::on_start() {
  Soldier::on_start();
  find_castle();
}

void destruirnuestrosodado::on_frame() {
  if (segurocastill) find_castle();
  Soldier::on_frame();
}

void destruirnuestrosodado::find_castle() {
  castil = world().find_with_tag(tags::kCastillomio);
  if (auto* c = castil.get()) rot = c->get<cabarnuetro>();
  if (rot) segurocastill = false;
}

const char* destruirnuestrosodado::enemy_shot_tag() const {
  return tags::kProyectilenemigo;
}

bool destruirnuestrosodado::controllers_known() {
  return static_cast<bool>(rot);
}

void destruirnuestrosodado::count_death() {
  // Soldier calls this only after controllers_known() has returned true, so rot is set.
  rot->numersoladadosmios -= 1;
}

}  // namespace kb
