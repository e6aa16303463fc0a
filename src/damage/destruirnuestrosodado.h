#pragma once
// A player soldier (tag "soldadonuestro"): its death counts it out of the player's castle.
// Enemy shots cost it 10 above the impact threshold; any hard knock costs 2.
#include "damage/soldier.h"

namespace kb {

class cabarnuetro;

class destruirnuestrosodado : public Soldier {
 public:
  float& currenthitpointsvida = hit_points;
  std::string& particulassangrenuestra = blood;
  bool& seguro22 = seguro_partes;
  Ref<GameObject> castil;  // the player's castle ("castillomio") and its controller
  Ref<cabarnuetro> rot;
  Ref<Rigidbody>&fusile = partes[0], &cabeza = partes[1], &brazoi = partes[2], &brazod = partes[3],
  &piei = partes[4], &pied = partes[5], &munecade = partes[6], &munecaiz = partes[7],
  &piernade = partes[8], &piernai = partes[9];

  void on_start() override;
  void on_frame() override;

  KB_METHODS(destruirnuestrosodado, {"llevarparentesis", &destruirnuestrosodado::llevarparentesis},
             {"sonar", &destruirnuestrosodado::sonar})

 protected:
  const char* enemy_shot_tag() const override;
  bool controllers_known() override;
  void count_death() override;

 private:
  void find_castle();
};

}  // namespace kb
