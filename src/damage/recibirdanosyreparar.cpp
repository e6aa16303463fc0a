/*
 * Breaks the player's launcher in the first frame that finds its hit points used up, and restores
 * it only when reparadorinterior() is called and may_repair() agrees.
 */
#include "damage/recibirdanosyreparar.h"

#include "weapons/controladorlanzadormisiles.h"

namespace kb {

void recibirdanosyreparar::on_start() {
  actualizarnumeroliga();
  danos = kHitPoints;
  destruidomisil = false;
  compute_ju();
  if (auto* o = objetoexteriorvisible.get())
    controlmisilmanual = o->get<controladorlanzadormisiles>();
}

void recibirdanosyreparar::on_frame() {
  if (danos <= 0.0f && !destruidomisil) searoto();
}

void recibirdanosyreparar::on_collision_begin(const Collision& c) {
  take_knock(
      c, {.projectile_above = kAnySpeed, .slingshot_harms = true, .slingshot_above = kAnySpeed});
}

void recibirdanosyreparar::searoto() {
  if (auto* control = controlmisilmanual.get()) control->desfermisil();
  set_box(false);
  destruidomisil = true;
}

void recibirdanosyreparar::reparadorinterior() {
  if (!may_repair()) return;
  set_box(true);
  destruidomisil = false;
  // Without this refill the next on_frame() would find danos still at 0 or below and break the
  // launcher again.
  danos = kHitPoints;
}

}  // namespace kb
