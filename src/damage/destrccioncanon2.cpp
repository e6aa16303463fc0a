/*
 * Breaks and repairs the player's laser. Collisions lower currenthitpoints through take_knock, and
 * the frame check calls Killing at zero or below. restourslaser restores the hit points, collider,
 * panel and look, if may_repair allows.
 */
#include "damage/destrccioncanon2.h"

#include "platform/render/sprite_renderer.h"
#include "weapons/manejarlaserconcanvaspropio.h"

namespace kb {

namespace {

void show(const Ref<SpriteRenderer>& r, bool shown) {
  if (auto* s = r.get()) s->enabled = shown;
}

}  // namespace

void Destrccioncanon2::on_start() {
  set_box(true);
  compute_ju();
  actualizarnumeroliga();
  este = game_object().get<SpriteRenderer>();
  sdg = true;
  estadestruidolaser = false;
  currenthitpoints = kHitPoints;
}

void Destrccioncanon2::on_frame() {
  // The panel is looked for every frame until it is found, then sdg stops the search.
  if (sdg)
    if (auto* o = objetocanonencuestionlaser.get())
      if (auto* panel = o->get<manejarlaserconcanvaspropio>()) {
        objetodatosbatalla1 = panel;
        sdg = false;
      }
  // Repeats every frame until the repair, so a panel found late is still told.
  if (currenthitpoints <= 0.0f) Killing();
}

void Destrccioncanon2::on_collision_begin(const Collision& c) {
  // Slingshot stones have their own threshold, half that of projectiles: 15 against 30.
  take_knock(c, {.projectile_above = 30.0f, .slingshot_harms = true, .slingshot_above = 15.0f});
}

void Destrccioncanon2::Killing() {
  set_box(false);
  if (auto* s = este.get(); s && !canonmalo.empty()) s->sprite = canonmalo;
  if (auto* panel = objetodatosbatalla1.get()) panel->desfer1laser();
  estadestruidolaser = true;
  for (auto* r : {&bombillaen, &bombillaapag, &apoyodetras, &lupaentera}) show(*r, false);
}

void Destrccioncanon2::restourslaser() {
  if (!may_repair()) return;
  currenthitpoints = kHitPoints;
  set_box(true);
  if (auto* panel = objetodatosbatalla1.get()) panel->arreglar1laser();
  if (auto* s = este.get(); s && !canonbono.empty()) s->sprite = canonbono;
  estadestruidolaser = false;
  // The lit bulb stays dark until the panel lights it.
  for (auto* r : {&bombillaapag, &apoyodetras, &lupaentera}) show(*r, true);
}

}  // namespace kb
