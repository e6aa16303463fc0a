/*
 * Turns collisions into lost hit points for a weapon, switches its box collider off in certain
 * battles, and decides whether a fallen weapon may be mended. Damage goes straight into the field
 * that the derived component exposes through `hit_points()`; nothing here acts when it reaches
 * zero. The repair rules read the state that `WeaponFooting` keeps on a child object.
 */
#include "damage/weapon_damage.h"

#include "damage/weapon_footing.h"
#include "data/vocabulary.h"
#include "levels/creadordebatallasniveldedesgaste.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"

namespace kb {

void WeaponDamage::take_knock(const Collision& c, const Knocks& knocks) {
  // The other side may have been removed earlier in this batch: then it has no tag to test.
  const GameObject* other = c.game_object.get();
  if (!other) return;
  // Speeds are compared squared, which spares a root: the default threshold of 30 means a speed of
  // about 5.5.
  const float s = c.relative_velocity.length_squared();
  float& hp = hit_points();
  // A weapon is harmed by its own side's shots as much as by the other side's.
  if (other->compare_tag(tags::kProjectil) && s > knocks.projectile_above) hp -= kShotDamage;
  if (other->compare_tag(tags::kProyectilenemigo) && s > knocks.projectile_above) hp -= kShotDamage;
  if (knocks.slingshot_harms && other->compare_tag(tags::kMuniuciontirachinas) &&
      s > knocks.slingshot_above)
    hp -= kShotDamage;
  if (s > ju)
    for (const char* piece : {tags::kTablacorte, tags::kColumnas, tags::kColumnasmetal})
      if (other->compare_tag(piece)) hp -= kPieceDamage;
}

void WeaponDamage::league_check() {
  objetodatosbatalla1278 = world().find_with_tag(tags::kObjetodesgaste);
  if (GameObject* o = objetodatosbatalla1278.get()) {
    gamemanegercrearguerra1278 = o->get<creadordebatallasniveldedesgaste>();
    if (auto* league = gamemanegercrearguerra1278.get())
      if (league->numeroestaligaes == 4 || league->numeroestaligaes == 5) set_box(false);
  }
  objetiempo = world().find_with_tag(tags::kCAAN);
  if (objetiempo) set_box(false);
}

// Only answers and changes nothing, unlike `may_repair`; a repairable fallen weapon without a
// footing is not refused.
bool WeaponDamage::repair_refused() const {
  if (!fallen) return false;
  if (!repairable_after_fall) return true;
  const auto* footing = game_object().get_in_children<WeaponFooting>();
  return footing && footing->released && !footing->landed;
}

bool WeaponDamage::may_repair() {
  if (!fallen) return true;
  if (!repairable_after_fall) return false;
  if (auto* footing = game_object().get_in_children<WeaponFooting>())
    if (!footing->stand_up()) return false;
  // Cleared only after the footing has stood the weapon up, so a refusal in mid-fall leaves it
  // marked fallen.
  fallen = false;
  return true;
}

void WeaponDamage::set_box(bool on) {
  if (auto* box = game_object().get<BoxCollider>()) box->enabled = on;
}

}  // namespace kb
