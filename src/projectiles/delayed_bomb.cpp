/*
 * Runs the fuse and the one-time effects of a bomb. The contact callbacks keep atocado current,
 * schedule_explosion starts the fuse through invoke, and ondaexpansiva reads atocado when the fuse
 * ends. The flags are cleared as their effect is used, so a repeated contact or call does not
 * repeat it.
 */
#include "projectiles/delayed_bomb.h"

#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "projectiles/explosion_blast.h"

namespace kb {

void DelayedBomb::on_start() {
  BombBody::on_start();
  seguroaudio2 = seguroaudio22 = seguroaudio = segurollamarexplosi = true;
  atocado = false;
}

bool DelayedBomb::is_ground(const Collision& c) {
  const GameObject* o = c.game_object.get();
  return o && o->compare_tag(tags::kSuelo);
}

bool DelayedBomb::is_block(const Collision& c) {
  const GameObject* o = c.game_object.get();
  return o && (o->compare_tag(tags::kTablacorte) || o->compare_tag(tags::kColumnas));
}

void DelayedBomb::on_collision_stay(const Collision& c) {
  if (is_ground(c)) atocado = true;
}

// Leaving one ground collider clears the flag even if another still touches; the next stay report
// from that one sets it again.
void DelayedBomb::on_collision_end(const Collision& c) {
  if (is_ground(c)) atocado = false;
}

void DelayedBomb::schedule_explosion(double seconds) {
  // A later contact cannot restart or shorten the fuse: calls with 3 and then 1 still explode
  // after 3 s.
  if (!segurollamarexplosi) return;
  segurollamarexplosi = false;
  invoke<&DelayedBomb::ondaexpansiva>(seconds);
}

// unplayed is the caller's own flag, and it is used up even when the clip is empty or there is no
// audio source.
void DelayedBomb::play_knock(const std::string& clip, bool& unplayed) {
  if (!unplayed) return;
  unplayed = false;
  if (auto* a = audiomio.get(); a && !clip.empty()) a->play_one_shot(clip, kKnockVolume);
}

void DelayedBomb::ondaexpansiva() {
  hide();
  if (auto* body = rb.get()) body->set_velocity({});
  stop();
  if (GameObject* e = explosion.get())
    if (auto* blast = e->get<Explosion>()) blast->arm(blast_radius);
  if (seguroexplosion) {
    seguroexplosion = false;
    spawn_effect(ond);
    elegiboom();
  }
  if (atocado && seguroexplosiotierra) {
    seguroexplosiotierra = false;
    spawn_effect(explosiontierrra);
  }
  if (seguroaudio) {
    seguroaudio = false;
    play_explosion();
  }
  world().destroy(game_object(), remove_after);
}

}  // namespace kb
