#pragma once
// The player missile launcher's damage component, on the object of its body (tagged "canon1").
// Any shot or stone, at any speed, and pieces flying above a low threshold lower its hit points;
// at 0 it is out of action (its control told, collider off) until the control repairs it.
#include "damage/weapon_damage.h"

namespace kb {

class controladorlanzadormisiles;

class recibirdanosyreparar : public WeaponDamage {
 public:
  recibirdanosyreparar() {
    gy = 3.0f;
    ju = 9.0f;
  }

  Ref<GameObject> objetoexteriorvisible;  // the visible outer object with the launcher control
  Ref<controladorlanzadormisiles> controlmisilmanual;
  float danos = kHitPoints;  // hit points
  bool destruidomisil = false;

  void searoto();
  void reparadorinterior();
  void actualizarnumeroliga() { league_check(); }

  void on_start() override;
  void on_frame() override;
  void on_collision_begin(const Collision& c) override;

  KB_METHODS(recibirdanosyreparar, {"searoto", &recibirdanosyreparar::searoto},
             {"reparadorinterior", &recibirdanosyreparar::reparadorinterior},
             {"actualizarnumeroliga", &recibirdanosyreparar::actualizarnumeroliga})

 protected:
  float& hit_points() override { return danos; }
};

}  // namespace kb
