/*
 * Runs the explosion as a timeline started by the first contact, which freezes and hides the bomb,
 * arms the inner wave and queues the later stages as timed calls. Those delays, 1 s at most, must
 * stay below remove_after, since the stages use this object and its references.
 */
#include "projectiles/bombanuvclearexterior.h"

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/services/vibration.h"
#include "projectiles/bombanucleinterior.h"

namespace kb {

void bombanuvclearexterior::on_start() {
  BombBody::on_start();
  seguroexplosion = true;
}

void bombanuvclearexterior::arm_wave(GameObject* wave, float radius) {
  if (!wave) return;
  if (auto* blast = wave->get<bombanucleinterior>()) blast->arm(radius);
  // Enabled last, so the circle becomes active with its final radius and an already armed blast.
  if (auto* circle = wave->get<CircleCollider>()) circle->enabled = true;
}

void bombanuvclearexterior::on_collision_begin(const Collision&) {
  if (!seguroexplosion) return;
  seguroexplosion = false;
  spawn_effect(ond);
  invoke<&bombanuvclearexterior::ondaultima>(0.5);
  if (auto* body = rb.get()) body->set_velocity({});
  stop();
  arm_wave(explosion.get(), inner_radius);
  hide();
  world().destroy(game_object(), remove_after);
  elegiboom();
  play_explosion();
  invoke<&bombanuvclearexterior::ondaexnuclar>(1.0);
  invoke<&bombanuvclearexterior::musica>(0.1);
  invoke<&bombanuvclearexterior::vibracioo>(0.8);
}

void bombanuvclearexterior::ondaultima() {
  spawn_effect(ondasola);
}

void bombanuvclearexterior::ondaexnuclar() {
  arm_wave(explosiondaexpansiva.get(), middle_radius);
  arm_wave(expondaexpansivaulti.get(), outer_radius);
}

void bombanuvclearexterior::musica() {
  if (auto* a = audiomio.get()) {
    a->priority = 255;
    if (!crujirr.empty()) a->play_one_shot(crujirr, 1.0f);
  }
}

void bombanuvclearexterior::vibracioo() {
  // The flag limits the device to one vibration per bomb, however often this is called.
  if (!segurevibracion) return;
  segurevibracion = false;
  vibration(world()).vibrate(700, 1.0f);
}

}  // namespace kb
