#pragma once
// The player laser's damage component, on the object of its body (tagged "canon1"). Shots,
// slingshot stones and flying pieces lower its hit points; at 0 it is out of action (collider
// off, broken look, its bulbs, support and lens hidden, its panel told) until the player pays for
// the repair through the laser's panel.
#include <string>

#include "damage/weapon_damage.h"

namespace kb {

class SpriteRenderer;
class manejarlaserconcanvaspropio;

class Destrccioncanon2 : public WeaponDamage {
 public:
  bool sdg = true;  // the laser panel has not been found yet
  float currenthitpoints = kHitPoints;
  bool estadestruidolaser = false;             // the laser panel's repair button reads it
  Ref<GameObject> objetocanonencuestionlaser;  // the object of the laser panel
  Ref<manejarlaserconcanvaspropio> objetodatosbatalla1;
  // Unlit bulb, lit bulb, rear support and lens of the laser's picture.
  Ref<SpriteRenderer> bombillaapag, bombillaen, apoyodetras, lupaentera;
  Ref<SpriteRenderer> este;          // on this object
  std::string canonbono, canonmalo;  // intact and broken look

  void Killing();
  void restourslaser();
  void actualizarnumeroliga() { league_check(); }

  void on_start() override;
  void on_frame() override;
  void on_collision_begin(const Collision& c) override;

  KB_METHODS(Destrccioncanon2, {"Killing", &Destrccioncanon2::Killing},
             {"restourslaser", &Destrccioncanon2::restourslaser},
             {"actualizarnumeroliga", &Destrccioncanon2::actualizarnumeroliga})

 protected:
  float& hit_points() override { return currenthitpoints; }
};

}  // namespace kb
