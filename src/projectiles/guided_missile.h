#pragma once
// What the player's two missiles (the path missile and the finger-steered one) share: their
// engine picture and flame, their sound, their smoke trail and their blast area, and the
// explosion: the sound, the blast wave (and a ground burst when it meets the ground), the smoke
// left behind, the blast area grown and made live, the picture hidden, the engine gone at once,
// the missile itself removed a moment later. The enemy launcher's missile is a path missile too.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class AudioSource;
class CircleCollider;
class SpriteRenderer;
class explosionmisil1;
class explota;
class ponerhumodemisil;

class GuidedMissile : public Component {
 public:
  float altura = 0, gy = 0, altura2 = 0;
  bool segurodemovimiento = true;
  bool segurodebomba = true;
  Vec2 diff{};
  Vec2 positioni{};
  float target = 0;  // rotation given to the spawned effects
  float timer = 0, timer2 = 0;

  Ref<GameObject> spritepropulsor, fuegopropulsor;  // engine picture and flame
  Ref<AudioSource> esteaudio;
  std::string explosionmisilboom = "missile_boom";
  Ref<GameObject> objetointeriormisil1;  // the blast area
  std::string explosiontierrramisil1;    // ground burst
  std::string ondmisil1;                 // blast wave
  Ref<GameObject> objetoiunterioprhumomisil;
  Ref<ponerhumodemisil> crearhumomisil;
  Ref<explosionmisil1> misilexplosion;
  Ref<explota> esplota;

 protected:
  void take_parts();
  // Explodes once: `volume` of the boom, a ground burst when `ground`.
  void explode(float volume, bool ground, float radius, double remove_after);
};

}  // namespace kb
