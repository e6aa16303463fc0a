#pragma once
// The menu pages' scene switcher: every button method plays the click, may test a lock in the
// game data store, may spawn the loading overlay, and loads one scene by name. On a league map
// it records the league in the store, so the shop exit returns there.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class DatosSobreJuego;

class ControladorMenu : public Component {
 public:
  Ref<GameObject> bansalida;  // the quit confirmation panel
  Ref<AudioSource> audiomio;  // the click: the audio source on this object
  Ref<GameObject> objeto;     // "Gamemanager"
  Ref<DatosSobreJuego> datossobre;
  std::int32_t numedeestaliga = 0;  // 1..5 on a league map, 0 elsewhere
  Ref<GameObject> elobjecreavideo;
  std::string objectcanvaloading;  // template of the loading overlay

  void BotonEscena0();
  void BotonEscena1();
  void BotonEscena2();
  void BotonEscena3();
  void BotonEscena4();
  void Botonconstru();
  void BotonMENURESOURCES();
  void BotonSceneMenuPrincipal();
  void BotonFACIL();
  void BotonDIFICIL();
  void BotonMIDIO();
  void BotonBatallaGuiada();  // the guided first battle again, from how to play
  void BotonDESGASTE();
  void Botonbatallaligas2();
  void Botonbatallasligas3();
  void Botonbatallasligas4();
  void BotonSINOBSTACULOS();
  void BotonMENUligas();
  void BotonCOMPRALASER();
  void BotonCOMPRAMISIL();
  void Botonmenuliga1();
  void Botonmenuliga22();
  void Botonmenuliga333();
  void Botonmenuliga444();
  void Botonmenuliga555();
  void botonsalidadecompra();
  void BotonSalir();
  void ponercansalida();
  void quitarcansalida();
  void ponerorograt();

  void on_start() override;

  // The locks its buttons test, also read by the pages that show a button as refused.
  static bool time_battle_open(const DatosSobreJuego& d);   // BotonDIFICIL
  static bool leagues_open(const DatosSobreJuego& d);       // BotonMENUligas
  static bool missile_shop_open(const DatosSobreJuego& d);  // BotonCOMPRAMISIL
  static bool league2_map_open(const DatosSobreJuego& d);   // Botonmenuliga22
  static bool league3_map_open(const DatosSobreJuego& d);   // Botonmenuliga333

  KB_METHODS(ControladorMenu, {"BotonEscena0", &ControladorMenu::BotonEscena0},
             {"BotonEscena1", &ControladorMenu::BotonEscena1},
             {"BotonEscena2", &ControladorMenu::BotonEscena2},
             {"BotonEscena3", &ControladorMenu::BotonEscena3},
             {"BotonEscena4", &ControladorMenu::BotonEscena4},
             {"Botonconstru", &ControladorMenu::Botonconstru},
             {"BotonMENURESOURCES", &ControladorMenu::BotonMENURESOURCES},
             {"BotonSceneMenuPrincipal", &ControladorMenu::BotonSceneMenuPrincipal},
             {"BotonFACIL", &ControladorMenu::BotonFACIL},
             {"BotonDIFICIL", &ControladorMenu::BotonDIFICIL},
             {"BotonMIDIO", &ControladorMenu::BotonMIDIO},
             {"BotonBatallaGuiada", &ControladorMenu::BotonBatallaGuiada},
             {"BotonDESGASTE", &ControladorMenu::BotonDESGASTE},
             {"Botonbatallaligas2", &ControladorMenu::Botonbatallaligas2},
             {"Botonbatallasligas3", &ControladorMenu::Botonbatallasligas3},
             {"Botonbatallasligas4", &ControladorMenu::Botonbatallasligas4},
             {"BotonSINOBSTACULOS", &ControladorMenu::BotonSINOBSTACULOS},
             {"BotonMENUligas", &ControladorMenu::BotonMENUligas},
             {"BotonCOMPRALASER", &ControladorMenu::BotonCOMPRALASER},
             {"BotonCOMPRAMISIL", &ControladorMenu::BotonCOMPRAMISIL},
             {"Botonmenuliga1", &ControladorMenu::Botonmenuliga1},
             {"Botonmenuliga22", &ControladorMenu::Botonmenuliga22},
             {"Botonmenuliga333", &ControladorMenu::Botonmenuliga333},
             {"Botonmenuliga444", &ControladorMenu::Botonmenuliga444},
             {"Botonmenuliga555", &ControladorMenu::Botonmenuliga555},
             {"botonsalidadecompra", &ControladorMenu::botonsalidadecompra},
             {"BotonSalir", &ControladorMenu::BotonSalir},
             {"ponercansalida", &ControladorMenu::ponercansalida},
             {"quitarcansalida", &ControladorMenu::quitarcansalida},
             {"ponerorograt", &ControladorMenu::ponerorograt})

 private:
  void click();
  void loading();
  void drop_adverts();
  void load(const char* scene);
};

}  // namespace kb
