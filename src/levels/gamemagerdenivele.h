#pragma once
// A hand-laid single-castle level of a fixed difficulty, or a level against a countdown, on the
// object tagged "gamemanajerdenivlleparabombas" (the enemy cannons read their bomb share and
// reload from it, the castle-on-mountain spawners their difficulty). A second after start it
// places the landscape and the four enemy objects, with a centre mountain from difficulty 2 on
// and a back mountain from 3 on; difficulty 4 places what 3 does and runs the countdown, which
// loses the level when it reaches 0.
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Text;
class manejarCanvasprincipalprimero;

class gamemagerdenivele : public Component {
 public:
  std::int32_t elegirdificultad1o2o3y4esbatatie = 1;  // 1 easy, 2 medium, 3 hard, 4 countdown
  std::int32_t porcentajedifucultadbombasentr0y100 = 50;
  std::int32_t segundosquetardaenrecargarelcanonentrew9y15 = 12;
  std::int32_t gradodedificultadinst1amontade1a3 = 1, gradodedificultadinst2amontade1a3 = 1,
               gradodedificultadinsta3montade1a3 = 1;
  float tiempobatallatiempo = 120;  // the countdown, seconds
  bool segurobatallatiempo = false;
  Ref<GameObject> canvastiempobatalla;
  Ref<Text> tiempodurabatalla;
  Ref<manejarCanvasprincipalprimero> canvasprinciplalv;
  std::string paisaje1, enemygoprincipal, enemygo2, enemygo3, enemygo4, montanadelcentro,
      montanadelatras;
  Ref<GameObject> posicioenemigoprincipal, posicioenemigo2, posicioenemigo3, posicioenemigo4,
      posicionmontanamasdetras;

  void on_start() override;
  void on_frame() override;

  // --- timed calls
  void crearnivelfacil();
  void crearnivelmedio();
  void crearniveldificil();
  void crearniveltiempobatalla();
  void actualiza6v();

  KB_METHODS(gamemagerdenivele, {"crearnivelfacil", &gamemagerdenivele::crearnivelfacil},
             {"crearnivelmedio", &gamemagerdenivele::crearnivelmedio},
             {"crearniveldificil", &gamemagerdenivele::crearniveldificil},
             {"crearniveltiempobatalla", &gamemagerdenivele::crearniveltiempobatalla},
             {"actualiza6v", &gamemagerdenivele::actualiza6v})

 private:
  void place_level(bool centre_mountain, bool back_mountain);
};

}  // namespace kb
