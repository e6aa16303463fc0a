#pragma once
// The player laser's beam, on the muzzle object. While the panel has it fire (abrirfuego), it
// casts a beam every frame from where the muzzle stood when the laser woke up, along the muzzle's
// +x, and burns the first thing it meets by its tag: planks 50, stone 33, iron 33, enemy soldiers
// 32 and enemy weapons 15 hit points a second; a TNT barrel goes off; the ground only sparks.
// The player's own pieces in its way burn like the enemy's.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "weapons/laser_beam.h"

namespace kb {

class AudioSource;
class LineRenderer;
class SpriteRenderer;

class laserinstanciador11 : public Component {
 public:
  static constexpr float kPlank = 50, kColumn = 33, kMetal = 33, kSoldier = 32, kWeapon = 15;

  Ref<AudioSource> esteaudio;  // the hum (its clip) on its own object
  std::string crujirr = "laser_crackle";
  float volumen = 0.06f;
  Ref<GameObject> chispasdeimpacto;  // sparks where the beam ends
  Ref<SpriteRenderer> bomencendedia, bomenapagada;
  Ref<LineRenderer> laserLineFront;
  bool abrirfuego = false;
  Ref<GameObject> gt;  // the far end when nothing is met
  Ref<GameObject> blanco;
  bool seguro1 = false;
  float hyu1 = 0;
  Vec2 mida1{};
  laser_beam::Cast hit;
  laser_beam::Ray ray;

  void crearpuntocolisionlaser();

  void on_start() override;
  void on_frame() override;

  KB_METHODS(laserinstanciador11,
             {"crearpuntocolisionlaser", &laserinstanciador11::crearpuntocolisionlaser})
};

}  // namespace kb
