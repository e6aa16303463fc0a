/*
 * Feeds the gun turrets their aim points: a trigger entry stores the tagged shot as the target,
 * and the recurring step passes its position to crear1's gtu, or calls rotacioninicial when there
 * is none. The two classes differ in how they treat a shot whose tag changes.
 */
#include "weapons/radar.h"

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "weapons/crear1.h"

namespace kb {

void radar::on_start() {
  if (auto* t = frg.get()) crear = t->get<crear1>();
  segure = false;
}

void radar::on_trigger_enter(Collider& other) {
  if (other.destroyed() || !other.game_object().compare_tag(tags::kProyectilenemigo)) return;
  sombra = &other.game_object();
}

void radar::on_physics_step() {
  GameObject* tracked = sombra.get();
  if (!tracked || !tracked->compare_tag(tags::kProyectilenemigo)) {
    segure = false;
    if (auto* c = crear.get()) c->rotacioninicial();
  }
  // It keeps aiming at a tracked shot even after the shot's tag has changed.
  if (tracked) segure = true;
  if (segure && tracked) {
    ikk = tracked->transform().position();
    if (auto* c = crear.get()) c->gtu(ikk);
  }
}

void radarenemigo::on_start() {
  if (auto* t = frge.get()) crear = t->get<crear1>();
  segure1 = false;
}

void radarenemigo::on_trigger_enter(Collider& other) {
  if (other.destroyed() || !other.game_object().compare_tag(tags::kProjectil)) return;
  sombra1 = &other.game_object();
  segure1 = true;
}

void radarenemigo::on_frame() {
  GameObject* tracked = sombra1.get();
  if (!tracked || !tracked->compare_tag(tags::kProjectil)) {
    // Only on_trigger_enter sets segure1 again, so a shot dropped for its tag stays dropped even
    // if the tag comes back.
    segure1 = false;
    if (auto* c = crear.get()) c->rotacioninicial();
  }
  if (segure1 && tracked) {
    ikks = tracked->transform().position();
    if (auto* c = crear.get()) c->gtu(ikks);
  }
}

}  // namespace kb
