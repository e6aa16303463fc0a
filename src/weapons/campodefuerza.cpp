/*
 * Runs a timed field that destroys tagged objects entering its trigger. Switching it on sets the
 * flag, the timer and the sprite together; on_frame counts the time down and clears flag and
 * sprite at zero, and on_trigger_enter acts only while the flag is set.
 */
#include "weapons/campodefuerza.h"

#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace kb {

void campodefuerza::on_start() {
  if (!imagenescudo) imagenescudo = game_object().get<SpriteRenderer>();
  if (auto* s = imagenescudo.get()) s->enabled = seguactivar;
  timerghu = kDuration;
  audiomio = game_object().get<AudioSource>();
}

void campodefuerza::on_frame() {
  if (timerghu > 0) timerghu -= world().time().delta_time();
  if (timerghu <= 0) {
    seguactivar = false;
    if (auto* s = imagenescudo.get()) s->enabled = false;
  }
}

// Calling this while the field is on restarts the full time and does not add to what is left.
void campodefuerza::ponescuya() {
  seguactivar = true;
  timerghu = kDuration;
  if (auto* s = imagenescudo.get()) s->enabled = true;
}

void campodefuerza::on_trigger_enter(Collider& other) {
  if (!seguactivar || other.destroyed()) return;
  GameObject& o = other.game_object();
  if (o.destroyed() || !(o.compare_tag(tags::kProyectilenemigo) || o.compare_tag(tags::kRespawn)))
    return;
  // Position and rotation are copied before the object is destroyed, because the particles are
  // spawned from them afterwards.
  const Vec2 at = o.transform().position();
  const float turn = o.transform().rotation();
  world().destroy(o);
  ++destroyed_;
  if (auto* a = audiomio.get()) a->play();
  if (!particulasdedestruir.empty()) world().spawn(particulasdedestruir, at, turn);
}

}  // namespace kb
