#pragma once
// A small helper of the ammunition shop's family: when it is created it has the game data store
// hand the selected castle to the individual battle builder; it forwards two castle purchases;
// and it repairs two player cannons for repair coins of its own (100 to start, 60 more every 20 s
// of game time, 100 a repair). The coins are not gold and are never saved or shown.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class DatosSobreJuego;
class DestrccionCanon;

class ArregladorCanones : public Component {
 public:
  static constexpr std::int32_t kRepairCost = 100;
  static constexpr std::int32_t kGrant = 60;
  static constexpr float kGrantEvery = 20.0f;

  Ref<GameObject> objetodatos;  // the store's object, "Gamemanager"
  Ref<DatosSobreJuego> datossobrejuego;
  float timer = 0.0f;  // seconds since the last grant
  std::int32_t monedas = 100;
  Ref<DestrccionCanon> destruccioncanon1, destruccioncanon2;  // the cannons it mends

  void arreglarcanon1();
  void arreglarcanon2();
  void comprarcastillo2();
  void comprarcastillo3();

  void on_create() override;
  void on_start() override;
  void on_frame() override;

  KB_METHODS(ArregladorCanones, {"arreglarcanon1", &ArregladorCanones::arreglarcanon1},
             {"arreglarcanon2", &ArregladorCanones::arreglarcanon2},
             {"comprarcastillo2", &ArregladorCanones::comprarcastillo2},
             {"comprarcastillo3", &ArregladorCanones::comprarcastillo3})

 private:
  void mend(const Ref<DestrccionCanon>& cannon);
};

}  // namespace kb
