/*
 * Explodes on a collision or on a direct call to Killbomba. Collisions go through set_off, which
 * adds the sound and clears seguroexplosion so that further knocks do nothing. Killbomba does not
 * look at that flag: a direct call shows the effects and arms the blast again, while the removal
 * stays scheduled once.
 */
#include "projectiles/explota.h"

#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/collision.h"
#include "platform/render/sprite_renderer.h"
#include "projectiles/bomb_body.h"
#include "projectiles/sperbombinterior.h"

namespace kb {

void explota::on_start() {
  audiomio = game_object().get<AudioSource>();
  seguroexplosion = true;
  // Squared so that the collision test needs no square root: 5 x 5 x 0.25 = 6.25, which is 2.5
  // squared.
  jux2 = gy * gy * 0.25f;
  target = 0;
}

void explota::on_collision_begin(const Collision& c) {
  if (c.relative_velocity.length_squared() > jux2 && seguroexplosion) set_off();
  const GameObject* other = c.game_object.get();
  // A fast shot passes both tests, but the first set_off has cleared the flag by now, so it counts
  // once.
  if (other && other->compare_tag(tags::kProjectil) && seguroexplosion) set_off();
}

void explota::set_off() {
  Killbomba();
  if (auto* a = audiomio.get())
    if (!a->is_playing()) a->play();
  seguroexplosion = false;
}

void explota::Killbomba() {
  ++times_set_off_;
  elegiboom();
  if (GameObject* e = explosion.get())
    if (auto* blast = e->get<Sperbombinterior>()) blast->arm(blast_radius);
  if (auto* s = game_object().get<SpriteRenderer>()) s->enabled = false;
  if (!sittemaparticulas.empty()) world().spawn(sittemaparticulas, transform().position(), target);
  // The first removal wins; later ones could only come later.
  if (!removal_scheduled_) {
    removal_scheduled_ = true;
    world().destroy(game_object(), remove_after);
  }
}

void explota::elegiboom() {
  const std::string& pick = debris_choice(world().random(), splite1, splite2, splite3, splite4);
  if (!pick.empty()) world().spawn(pick, transform().position(), target);
}

}  // namespace kb
