#pragma once
// The enemy laser, on its muzzle object (the launcher object its damage component switches off
// while it is broken). It starts 1 to 3 s late, aims at a player soldier 4 s after it wakes up
// and then every 30 s while it reloads, turning its barrel there at once, and fires in bursts: a
// reload of 17 s, a beam of 4 s. The beam is cast from where the muzzle stood at start along the
// muzzle's -x (the laser faces the player's side) and burns the first thing it meets, on either
// side: planks 30, stone 25, iron 21, player soldiers 21, player cannons 8, player lasers and
// missile launchers 15, enemy weapons 8 hit points a second; TNT goes off.
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "weapons/laser_beam.h"

namespace kb {

class AngulodelCanonenemigo;
class AudioSource;
class LineRenderer;
class SpriteRenderer;
class creadordebatallasniveldedesgaste;

class instanciadorlaserenemigo45 : public Component {
 public:
  static constexpr float kPlank = 30, kColumn = 25, kMetal = 21, kSoldier = 21;
  static constexpr float kPlayerCannon = 8, kPlayerLaser = 15, kPlayerLauncher = 15;
  static constexpr float kEnemyWeapon = 8;
  static constexpr double kFirstAim = 4.0;

  Ref<GameObject> desgasteepisodios;
  Ref<creadordebatallasniveldedesgaste> scridesgasteepisodios;
  bool segurdificultad = false;
  Ref<AudioSource> esteaudio;
  std::string crujirr = "laser_crackle";
  float volumen = 0.06f;
  Ref<SpriteRenderer> bomeneencendida, bomeneapagada;
  std::int32_t longitus = 0;
  Ref<GameObject> posicionsoldadoam;
  float objetivosoldado = 0;
  Ref<GameObject> chispasdeimpactoenemigo;
  Ref<GameObject> gtposicionlasesintocar;  // the far end when nothing is met
  Ref<GameObject> angulocanonlaser;        // the barrel
  Ref<AngulodelCanonenemigo> scripangulolaser;
  Ref<LineRenderer> laserLineFront;
  bool abrirfuegoenemigo = false;
  Ref<GameObject> blanco2;
  laser_beam::Cast hit;
  laser_beam::Ray ray;
  float timercanon1 = 17.0f;
  float valordeTimercanon1 = 17.0f;
  float timerdurarayoene = 4.0f;
  float valordetimerdurarayoene = 4.0f;
  float timerduraapuntar = 30.0f;
  float valorduraapuntar = 30.0f;
  float valorgytr = 0;  // start delay, 1..3 whole seconds
  bool segurotiempoduralaser = false;
  bool segurouni = true;

  void restaurartimecanon1ene() { timercanon1 = valordeTimercanon1; }
  void actualizar3();  // aim at a player soldier
  void crearpuntocolisionlaser();

  void on_start() override;
  void on_frame() override;

  KB_METHODS(instanciadorlaserenemigo45,
             {"restaurartimecanon1ene", &instanciadorlaserenemigo45::restaurartimecanon1ene},
             {"actualizar3", &instanciadorlaserenemigo45::actualizar3},
             {"crearpuntocolisionlaser", &instanciadorlaserenemigo45::crearpuntocolisionlaser})

 private:
  void off(float dt);
};

}  // namespace kb
