#pragma once
// The nuclear bomb: at its first contact of any kind the inner wave (radius 4.5) strikes at once;
// a second later the two outer shock waves (radii 10 and 13) strike together. A long rumble
// follows the blast, a second wave effect rolls out at 0.5 s, the device vibrates once at 0.8 s,
// and the bomb with its waves is removed 3.5 s after the contact.
#include <string>

#include "projectiles/bomb_body.h"

namespace kb {

class bombanuvclearexterior : public BombBody {
 public:
  float inner_radius = 4.5f, middle_radius = 10.0f, outer_radius = 13.0f;
  double remove_after = 3.5;
  std::string ondasola;                  // second wave effect
  Ref<GameObject> explosiondaexpansiva;  // wave 2 (its circle starts disabled)
  Ref<GameObject> expondaexpansivaulti;  // wave 3 (its circle starts disabled)
  std::string crujirr;                   // the long nuclear sound
  bool seguroexplosion = true;           // not gone off yet
  bool segurevibracion = true;           // the device has not vibrated yet

  // --- timed calls
  void ondaultima();
  void ondaexnuclar();
  void musica();
  void vibracioo();

  void on_start() override;
  void on_collision_begin(const Collision& c) override;

  KB_METHODS(bombanuvclearexterior, {"ondaultima", &bombanuvclearexterior::ondaultima},
             {"ondaexnuclar", &bombanuvclearexterior::ondaexnuclar},
             {"musica", &bombanuvclearexterior::musica},
             {"vibracioo", &bombanuvclearexterior::vibracioo})

 private:
  static void arm_wave(GameObject* wave, float radius);
};

}  // namespace kb
