#pragma once
// What every bomb body shares: the effects it shows when it goes off (a shock wave, one of four
// debris effects, a ground burst when it struck the ground), its blast area child, its sound,
// and stopping dead and hiding where it went off.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class AudioSource;
class CircleCollider;
class ParticleEmitter;
class Rigidbody;
class SpriteRenderer;

class Random;

// The debris choice of bombs and barrels: two draws 0..99; below 66 the first gives the first
// effect up to 60 and the second above; otherwise the third up to 50 and the fourth above.
const std::string& debris_choice(Random& r, const std::string& s1, const std::string& s2,
                                 const std::string& s3, const std::string& s4);

class BombBody : public Component {
 public:
  std::string splite1, splite2, splite3, splite4;  // debris effects
  std::string ond;                                 // shock-wave effect
  std::string explosiontierrra;                    // ground burst
  Ref<GameObject> explosion;                       // the blast area child
  Ref<AudioSource> audiomio;                       // its clip is the explosion
  Ref<Rigidbody> rb;
  Ref<SpriteRenderer> sprite;
  Ref<ParticleEmitter> flight_smoke;  // what it trails in flight: stops when it goes off
  float target = 0;                   // rotation of every effect

  // One of the four debris effects: about 40 %, 26 %, 17 % and 17 %.
  void elegiboom();
  void spawn_effect(const std::string& name);
  // Stops dead and hangs where it is.
  void stop();
  void hide();
  void play_explosion();
  CircleCollider* blast_circle() const;

  void on_start() override;
};

}  // namespace kb
