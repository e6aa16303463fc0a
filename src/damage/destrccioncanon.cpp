#include "damage/destrccioncanon.h"

#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/manejarcanomesconcanvaspropio.h"

namespace kb {

void DestrccionCanon::on_start() {
  if (auto* o = objetocanonencuestion.get())
    if (auto* panel = o->get<manejarcanomesconcanvaspropio>()) objetodatosbatalla1 = panel;
  if (auto* s = spritecannon.get()) este = s->get<SpriteRenderer>();
  estadestruido = false;
  currenthitpoints = kHitPoints;
}

void DestrccionCanon::on_frame() {
  if (currenthitpoints <= 0.0f) Killing();
}

void DestrccionCanon::set_collider(bool on) {
  if (auto* box = game_object().get<BoxCollider>()) box->enabled = on;
}

void DestrccionCanon::Killing() {
  set_collider(false);
  if (auto* s = este.get(); s && !canonmalo.empty()) s->sprite = canonmalo;
  if (auto* panel = objetodatosbatalla1.get()) panel->desfer1();
  estadestruido = true;
}

void DestrccionCanon::restours() {
  currenthitpoints = kHitPoints;
  set_collider(true);
  if (auto* s = este.get(); s && !canonbono.empty()) s->sprite = canonbono;
  if (auto* panel = objetodatosbatalla1.get()) panel->arreglar1();
  estadestruido = false;
}

}  // namespace kb
