/*
 * Takes the player's cannon out of action at zero hit points and brings it back on repair.
 * Collisions lower currenthitpoints through take_knock, the frame check sees the loss and calls
 * Killing, and restours undoes it when may_repair allows.
 */
#include "damage/destrccioncanon.h"

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/manejarcanomesconcanvaspropio.h"

namespace kb {

void DestrccionCanon::on_start() {
  actualizarbatallaturno();
  actualizarnumeroliga();
  if (auto* o = objetocanonencuestion.get())
    if (auto* panel = o->get<manejarcanomesconcanvaspropio>()) objetodatosbatalla1 = panel;
  compute_ju();
  if (auto* s = spritecannon.get()) este = s->get<SpriteRenderer>();
  estadestruido = false;
  currenthitpoints = kHitPoints;
}

// Nothing here clears the flag: once a turn object was found, a later call that finds none leaves
// the collider as it is.
void DestrccionCanon::actualizarbatallaturno() {
  batallaturno = world().find_with_tag(tags::kBatallaturnos);
  if (batallaturno)
    seguroesbatallaturno = true;
  else if (!seguroesbatallaturno)
    set_box(true);
}

void DestrccionCanon::on_frame() {
  if (currenthitpoints <= 0.0f) Killing();
}

void DestrccionCanon::on_collision_begin(const Collision& c) {
  // Slingshot stones never harm the player's cannon.
  take_knock(c, {.projectile_above = 30.0f, .slingshot_harms = false});
}

void DestrccionCanon::Killing() {
  set_box(false);
  if (auto* s = este.get(); s && !canonmalo.empty()) s->sprite = canonmalo;
  if (auto* panel = objetodatosbatalla1.get()) panel->desfer1();
  estadestruido = true;
}

void DestrccionCanon::restours() {
  if (!may_repair()) return;
  // Must rise above 0, or the next frame check would break the cannon again.
  currenthitpoints = kHitPoints;
  set_box(true);
  if (auto* s = este.get(); s && !canonbono.empty()) s->sprite = canonbono;
  if (auto* panel = objetodatosbatalla1.get()) panel->arreglar1();
  estadestruido = false;
}

}  // namespace kb
