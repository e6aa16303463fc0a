#pragma once
// A player cannon's damage component, on the object of its body (tagged "canon1"). Shots of
// either side and flying castle pieces lower its hit points; at 0 it is out of action (collider
// off, broken look, its panel told) until the player pays for the repair through the panel.
#include <string>

#include "damage/weapon_damage.h"

namespace kb {

class SpriteRenderer;
class manejarcanomesconcanvaspropio;

class DestrccionCanon : public WeaponDamage {
 public:
  Ref<GameObject> batallaturno;  // the object tagged "batallaturnos", if any
  bool seguroesbatallaturno = false;
  float currenthitpoints = kHitPoints;
  bool estadestruido = false;             // the panel's repair button reads it
  Ref<GameObject> objetocanonencuestion;  // the object of the cannon's panel
  Ref<manejarcanomesconcanvaspropio> objetodatosbatalla1;
  Ref<GameObject> spritecannon;  // the child whose renderer draws the body
  Ref<SpriteRenderer> este;
  std::string canonbono, canonmalo;  // intact and broken look

  // Out of action now: collider off, broken look, the panel told. Idempotent.
  void Killing();
  // Repaired: hit points back, collider on, intact look, the panel back in action.
  void restours();
  void actualizarbatallaturno();
  void actualizarnumeroliga() { league_check(); }

  void on_start() override;
  void on_frame() override;
  void on_collision_begin(const Collision& c) override;

  KB_METHODS(DestrccionCanon, {"Killing", &DestrccionCanon::Killing},
             {"restours", &DestrccionCanon::restours},
             {"actualizarbatallaturno", &DestrccionCanon::actualizarbatallaturno},
             {"actualizarnumeroliga", &DestrccionCanon::actualizarnumeroliga})

 protected:
  float& hit_points() override { return currenthitpoints; }
};

}  // namespace kb
