#pragma once
// A player cannon's control panel, on the cannon's aiming object (the one the player taps). It
// owns the cannon's canvas: angle and force sliders with plus and minus buttons, the reload bar,
// the fire buttons, the repair button and the ammunition panel with the counts of the counted
// kinds. It turns the barrel to the chosen angle every frame and tells the launcher which
// ammunition to load and when to fire with which force. Only one weapon panel is open at a time:
// tapping a cannon opens its own and hides every other panel and aim marker.
//
// In a turn battle the fire button fires one shot at once while the battle controller has given
// this cannon its shot for the turn; in every other battle it switches automatic fire on, and
// the cannon fires each time its reload timer runs out until the other fire button stops it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class AnguloCanon1;
class AudioSource;
class DatosSobreJuego;
class DestrccionCanon;
class InstanciadorDeDisparosCanon1;
class Slider;
class Text;
class creadordebatallasniveldedesgaste;
class manejarCanvasprincipalprimero;

class manejarcanomesconcanvaspropio : public Component {
 public:
  static constexpr float kAngleStep = 0.5f;  // per frame while an angle button is held
  static constexpr float kForceStep = 3.0f;  // per frame while a force button is held
  static constexpr float kDefaultReload = 14.0f;
  static constexpr float kReloadAfterRepair = 8.0f;
  static constexpr std::int32_t kRepairPrice = 200;
  static constexpr float kClickVolume = 0.6f;

  // --- the cannon's objects (set by its template)
  Ref<GameObject> objetocanvascanonespart;           // its own panel, tagged "paracanvas"
  Ref<GameObject> apuntadortovera;                   // its aim marker, tagged "apuntadores"
  Ref<GameObject> tobveracanon;                      // the barrel (AnguloCanon1)
  Ref<GameObject> disparadorinstanciadordebombasya;  // the muzzle (the launcher)
  Ref<GameObject> objetocrecibedanosdecanon;         // the body (DestrccionCanon)
  Ref<GameObject> objetomunicion;                    // the ammunition panel
  std::string romper1 = "click";                     // plus and minus buttons, tapping the cannon

  // --- controls
  Ref<Slider> sliderAngulocanon1;
  Ref<Text> textonumeroangul;
  Ref<Slider> sliderfuerzadisparocanon1;
  Ref<Text> textonumerofuerza;
  Ref<Slider> slidertiempodedisparo;  // the reload bar
  Ref<Text> textonumerobombagrnn, textonumerobombatim, textonumerobombaTRIPLE,
      textonumerobombaquintuple, textonumerobombacombo, textonumerobombademolition,
      textonumerobombapenetrante, textonumerobombanuclear;

  // --- found at run time
  Ref<GameObject> batallaturno;
  bool seguroesbatallaturno = false;
  Ref<GameObject> objetodatosdeljuego;
  Ref<DatosSobreJuego> datossobrejuego;
  Ref<GameObject> objetocanvasprincipal;
  Ref<manejarCanvasprincipalprimero> manejarcanvas;
  Ref<GameObject> desgasteepisodios;
  Ref<creadordebatallasniveldedesgaste> scridesgasteepisodios;
  Ref<AnguloCanon1> scriangulocanon1;
  bool seguroangulocanvas1 = false;
  Ref<InstanciadorDeDisparosCanon1> instaciadordebolas;
  bool segurofuerzacanvas1 = false;
  Ref<DestrccionCanon> arreglador1;
  bool seguroarreglador1 = false;
  Ref<AudioSource> audiomio;  // its own clip is the button sound
  std::vector<Ref<GameObject>> coleccion, coleccionapuntadores;

  // --- state
  std::int32_t lsayuer = 4;  // layer mask of the tap (layer 2 only)
  bool sumardemas1 = false, restardemas1 = false;
  bool sumarfuerzacanon1 = false, restarfuerzacanon1 = false;
  float timercanon1 = 0.0f;  // seconds to the next automatic shot
  float valordeTimercanon1 = kDefaultReload;
  bool disparocanon1 = false;    // automatic fire is on
  bool disparoturnomio = false;  // turn battles: this cannon still has its shot
  bool arre1 = true;             // in action (not destroyed)

  // --- buttons
  void sumarmascanon1();
  void pararsumarcanon1();
  void restermascanon1();
  void pararrestarcanon1();
  void Sumarfuerzacanon1();
  void Pararsumarfuerzacanon1();
  void RestarFuerzacanon1();
  void Pararrestarfuerzacanon1();
  void fireautomaticcanon1();
  void firemanualcanon1();
  void restaurartimecanon1();
  void ponermuniciones();
  void quitarmunicion();
  void Ponerbomba1();
  void Ponerbomba2();
  void Ponerbomba3();
  void Ponerbomba4();
  void Ponerbombaquintuple();
  void Ponerbombacombo();
  void Ponerbombademolition();
  void Ponerbombapenetrante();
  void Ponerbombanuclear();
  void reperarrcanon1();
  void quitarcanonesbotontransparente();

  // --- called by other components
  void arreglar1() { arre1 = true; }
  void desfer1() { arre1 = false; }
  void mandarangulo();

  // --- timed call
  void actualizardeentradaorobatallah();

  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void on_physics_step() override;

  // Whether the panel is shown, and the launcher and damage part when linked.
  bool panel_open() const;
  InstanciadorDeDisparosCanon1* launcher() const;
  // The count text of counted kind k (1..8 in the launcher's order), or nullptr.
  Ref<Text>* count_text(int k);

  KB_METHODS(manejarcanomesconcanvaspropio,
             {"sumarmascanon1", &manejarcanomesconcanvaspropio::sumarmascanon1},
             {"pararsumarcanon1", &manejarcanomesconcanvaspropio::pararsumarcanon1},
             {"restermascanon1", &manejarcanomesconcanvaspropio::restermascanon1},
             {"pararrestarcanon1", &manejarcanomesconcanvaspropio::pararrestarcanon1},
             {"Sumarfuerzacanon1", &manejarcanomesconcanvaspropio::Sumarfuerzacanon1},
             {"Pararsumarfuerzacanon1", &manejarcanomesconcanvaspropio::Pararsumarfuerzacanon1},
             {"RestarFuerzacanon1", &manejarcanomesconcanvaspropio::RestarFuerzacanon1},
             {"Pararrestarfuerzacanon1", &manejarcanomesconcanvaspropio::Pararrestarfuerzacanon1},
             {"fireautomaticcanon1", &manejarcanomesconcanvaspropio::fireautomaticcanon1},
             {"firemanualcanon1", &manejarcanomesconcanvaspropio::firemanualcanon1},
             {"restaurartimecanon1", &manejarcanomesconcanvaspropio::restaurartimecanon1},
             {"ponermuniciones", &manejarcanomesconcanvaspropio::ponermuniciones},
             {"quitarmunicion", &manejarcanomesconcanvaspropio::quitarmunicion},
             {"Ponerbomba1", &manejarcanomesconcanvaspropio::Ponerbomba1},
             {"Ponerbomba2", &manejarcanomesconcanvaspropio::Ponerbomba2},
             {"Ponerbomba3", &manejarcanomesconcanvaspropio::Ponerbomba3},
             {"Ponerbomba4", &manejarcanomesconcanvaspropio::Ponerbomba4},
             {"Ponerbombaquintuple", &manejarcanomesconcanvaspropio::Ponerbombaquintuple},
             {"Ponerbombacombo", &manejarcanomesconcanvaspropio::Ponerbombacombo},
             {"Ponerbombademolition", &manejarcanomesconcanvaspropio::Ponerbombademolition},
             {"Ponerbombapenetrante", &manejarcanomesconcanvaspropio::Ponerbombapenetrante},
             {"Ponerbombanuclear", &manejarcanomesconcanvaspropio::Ponerbombanuclear},
             {"reperarrcanon1", &manejarcanomesconcanvaspropio::reperarrcanon1},
             {"quitarcanonesbotontransparente",
              &manejarcanomesconcanvaspropio::quitarcanonesbotontransparente},
             {"arreglar1", &manejarcanomesconcanvaspropio::arreglar1},
             {"desfer1", &manejarcanomesconcanvaspropio::desfer1},
             {"mandarangulo", &manejarcanomesconcanvaspropio::mandarangulo},
             {"actualizardeentradaorobatallah",
              &manejarcanomesconcanvaspropio::actualizardeentradaorobatallah})

 private:
  void link_parts();  // barrel, launcher, automatic fire off, damage part
  void play_click();
  // A choice button: kind k of the launcher's table, counted kinds only while the store has one.
  void choose(int k);
  void select_tap();
  void show_counts();
};

}  // namespace kb
