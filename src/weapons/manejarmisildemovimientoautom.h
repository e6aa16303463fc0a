#pragma once
// The enemy's missile launcher, on the launcher object of an enemy weapon (off while the weapon
// is broken, which pauses its countdown). It reloads for 40 s (a league battle sets later
// reloads), shows its missile 3 s before the launch and picks the player soldier it will dive
// on, then launches a path missile upwards through its path trigger, which hands the missile the
// soldier's position as its target.
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class AudioSource;
class cabar;
class creadordebatallasniveldedesgaste;
class pasartrayectorimisil;

class manejarmisildemovimientoautom : public Component {
 public:
  static constexpr float kShowBefore = 3.0f;

  Ref<GameObject> desgasteepisodios;
  Ref<creadordebatallasniveldedesgaste> scridesgasteepisodios;
  bool segurdificultad = false;
  Ref<GameObject> castillomio;
  Ref<cabar> rot;
  Ref<AudioSource> esteaudio;
  Ref<GameObject> objetquedalatrayectoria;
  Ref<pasartrayectorimisil> pasartray;
  Vec2 nmkiu{};
  bool seguroimagenmisil = true;
  Ref<GameObject> imagendemisilantesdelanzar;  // the missile on the launcher before launch
  std::string misilautogrand, fxlanzamiento;
  Ref<GameObject> posicionhumosalida;
  float timer8 = 40.0f;
  float valorenetimer8 = 40.0f;
  std::int32_t longitus = 0;
  Ref<GameObject> posicionsoldadoam;
  float objetivosoldado = 0;

  void actualizar3();  // choose the target
  void actualizarlocalizadocastillo();

  void on_start() override;
  void on_frame() override;

  KB_METHODS(manejarmisildemovimientoautom,
             {"actualizar3", &manejarmisildemovimientoautom::actualizar3},
             {"actualizarlocalizadocastillo",
              &manejarmisildemovimientoautom::actualizarlocalizadocastillo})
};

}  // namespace kb
