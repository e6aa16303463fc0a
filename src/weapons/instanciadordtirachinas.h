#pragma once
// A slingshot: the spawner that loads one projectile at a time into its cradle (on the object
// tagged "instanciadordetirachinas1"). Stones are free; big, time and triple bombs come from the
// player's stock in the game data store, one unit per load, saved at once. After each release
// the next projectile comes `valordetimer` seconds later. Tapping the slingshot opens its panel.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "weapons/panel_tap.h"

namespace kb {

class AudioSource;
class DatosSobreJuego;

class instanciadordtirachinas : public Component {
 public:
  std::int32_t lsayuer = 4;  // layer mask of the tap (layer 2 only)
  Ref<GameObject> objetodelosdatos;
  Ref<DatosSobreJuego> scridatosjueg;
  Ref<AudioSource> miaudio;                                // the tap sound is its own clip
  bool tiempo2 = false, tiempo3 = false, tiempo4 = false;  // bomb kinds 2..4 on hand
  std::int32_t numero1 = 0, numero2 = 0, numero4 = 0;      // big, time, triple bombs
  std::vector<Ref<GameObject>>& coleccion = tap_.coleccion;
  std::vector<Ref<GameObject>>& coleccionapuntadores = tap_.coleccionapuntadores;
  Ref<GameObject> referenciacanvasact;                                 // its panel
  Ref<GameObject> referenciaapuntador;                                 // its aim marker
  bool bomba1 = true, bomba2 = false, bomba3 = false, bomba4 = false;  // the selected kind
  bool seguroproyectil = false;  // a projectile is due when the timer runs out
  std::string projectile1piedra, projectile2pidra, projectile3piedra;  // stones
  std::string projectile2, projectile3, projectile4;                   // big, time, triple bomb
  float timer = 5.0f;
  float valordetimer = 5.0f;

  // What it loaded last, how many it has loaded and let go (the battle's report, the bot).
  Ref<GameObject> loaded;
  int loads = 0;
  int releases = 0;

  void ponbomba1();
  void ponbomba2();
  void ponbomba3();
  void ponbomba4();
  void volverainstam();
  void quitarcanonesbotontransparente();
  // --- timed calls
  void actualizadificultadmia();
  void actualizartiempobombas();

  // The selected kind, 1..4.
  int selected_kind() const { return bomba4 ? 4 : bomba3 ? 3 : bomba2 ? 2 : 1; }

  void on_start() override;
  void on_frame() override;

  KB_METHODS(instanciadordtirachinas, {"ponbomba1", &instanciadordtirachinas::ponbomba1},
             {"ponbomba2", &instanciadordtirachinas::ponbomba2},
             {"ponbomba3", &instanciadordtirachinas::ponbomba3},
             {"ponbomba4", &instanciadordtirachinas::ponbomba4},
             {"volverainstam", &instanciadordtirachinas::volverainstam},
             {"quitarcanonesbotontransparente",
              &instanciadordtirachinas::quitarcanonesbotontransparente},
             {"actualizadificultadmia", &instanciadordtirachinas::actualizadificultadmia},
             {"actualizartiempobombas", &instanciadordtirachinas::actualizartiempobombas})

 private:
  void select(int kind);
  void CrearBolastirachinas();
  void load(const std::string& name);
  void load_stone();
  // Loads one bomb of a counted kind from the store's live count; none left: a stone, and the
  // selection goes back to stones.
  void load_bomb(const std::string& name, std::int32_t DatosSobreJuego::*count, std::int32_t& local,
                 bool& on_hand);
  WeaponTap tap_;
};

}  // namespace kb
