#pragma once
// An enemy soldier (tag "soldadoenemigo"): its death counts it out of the enemy castle, pays the
// player 100 battle gold and shows the reward pop-up. Player shots cost it 10 above the impact
// threshold; any hard knock costs 2.
#include "damage/soldier.h"

namespace kb {

class cabar;
class manejarCanvasprincipalprimero;

class destruirsoldado : public Soldier {
 public:
  static constexpr int kDeathReward = 100;
  static constexpr double kCastleLookUp = 3.0;
  static constexpr double kControllerLookUp = 2.0;

  float& currenthitpoint3e = hit_points;
  std::string& particulassangreenemigo = blood;
  bool& seguro21 = seguro_partes;
  Ref<GameObject> castillomio;  // the enemy castle ("castilloenemigo") and its controller
  Ref<cabar> rot;
  Ref<manejarCanvasprincipalprimero> manejarcanvas;  // the battle controller ("canvasbueno")
  Ref<GameObject> objetocanvasprincipal;
  Ref<Rigidbody>&fusileenemigo = partes[0], &cabezaenemigo = partes[1], &brazoienemigo = partes[2],
  &brazodenemigo = partes[3], &pieienemigo = partes[4], &piedenemigo = partes[5],
  &munecadeenemigo = partes[6], &munecaizenemigo = partes[7], &piernadeenemigo = partes[8],
  &piernaienemigo = partes[9];

  // --- timed calls
  void actualizarlocalizadocastillo();
  void actualizarcastillomioparadarrecompensa();

  void on_start() override;

  KB_METHODS(destruirsoldado, {"llevarparentesis", &destruirsoldado::llevarparentesis},
             {"sonar", &destruirsoldado::sonar},
             {"actualizarlocalizadocastillo", &destruirsoldado::actualizarlocalizadocastillo},
             {"actualizarcastillomioparadarrecompensa",
              &destruirsoldado::actualizarcastillomioparadarrecompensa},
             {"avisadorsuelo", &destruirsoldado::avisadorsuelo})

 protected:
  const char* enemy_shot_tag() const override;
  bool controllers_known() override;
  void count_death() override;
};

}  // namespace kb
