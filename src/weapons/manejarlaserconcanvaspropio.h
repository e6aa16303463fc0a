#pragma once
// The player laser's control panel, on the laser's aiming object (the one the player taps). The
// laser fires in bursts: a reload of 10 s, then a beam of 8 s. One press of the manual fire button
// after the reload has run out gives one beam (a press during the reload is not remembered); the
// automatic button has it fire whenever it is ready. The angle buttons turn the barrel 0.12
// degrees a frame within the slider's range. While destroyed it neither fires nor aims, and the
// repair button brings it back for 200 battle gold, into a full reload.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class AnguloCanon1;
class AudioSource;
class Destrccioncanon2;
class Slider;
class Text;
class laserinstanciador11;
class manejarCanvasprincipalprimero;

class manejarlaserconcanvaspropio : public Component {
 public:
  static constexpr float kAngleStep = 0.12f;  // degrees per frame while a button is held
  static constexpr std::int32_t kRepairPrice = 200;
  static constexpr float kReloadAfterRepair = 10.0f;

  std::int32_t lsayuer = 4;  // layer mask of the tap (layer 2 only)
  Ref<manejarCanvasprincipalprimero> manejarcanvas;
  Ref<GameObject> objetocanvasprincipal;
  Ref<GameObject> objetocanvascanonespart;  // this laser's panel
  std::vector<Ref<GameObject>> coleccion, coleccionapuntadores;
  Ref<GameObject> tobveracanon;                      // the barrel (AnguloCanon1)
  Ref<GameObject> disparadorinstanciadordebombasya;  // the muzzle (laserinstanciador11)
  Ref<GameObject> apuntadortovera;                   // this laser's aim marker
  bool restardemas1 = false, sumardemas1 = false;
  Ref<Slider> sliderAngulocanon1;
  Ref<AnguloCanon1> scriangulocanon1;
  bool arre1 = true;  // in action (false while destroyed)
  Ref<Text> textonumeroangul;
  float timerlaser1 = 10.0f;
  float valordeTimercanon1 = 10.0f;
  float timerdurarayo = 0.0f;
  float valordetimerdurarayo = 8.0f;
  bool segurotiempoduralaser = false;
  bool segurouni = true;
  bool disparocanon1 = false;  // automatic fire
  bool segurecanon1 = false;   // a manual shot was asked for
  Ref<laserinstanciador11> instaciadordebolas;
  Ref<Slider> slidertiempodedisparo;
  Ref<GameObject> objetocrecibedanosdecanon;  // the body (Destrccioncanon2)
  Ref<Destrccioncanon2> arreglador1;
  bool seguroarreglador1 = false;
  Ref<GameObject> instancialaser;  // the beam's object, off while destroyed
  Ref<AudioSource> audiomio;       // the buttons' click
  std::string romper1 = "click";
  int bursts = 0;  // beams begun this battle (for the battle's report)

  // --- buttons
  void sumarmascanon1() { sumardemas1 = true; }
  void pararsumarcanon1() { sumardemas1 = false; }
  void restermascanon1() { restardemas1 = true; }
  void pararrestarcanon1() { restardemas1 = false; }
  void firemanualcanon1();
  void fireautomaticcanon1();
  void reperarrcanon1();
  void quitarcanonesbotontransparente();

  // --- called by the damage component
  void desfer1laser();
  void arreglar1laser();

  void actualizardeentradaorobatallah();

  void on_create() override;
  void on_start() override;
  void on_frame() override;

  bool panel_open() const;
  bool firing() const;

  KB_METHODS(manejarlaserconcanvaspropio,
             {"sumarmascanon1", &manejarlaserconcanvaspropio::sumarmascanon1},
             {"pararsumarcanon1", &manejarlaserconcanvaspropio::pararsumarcanon1},
             {"restermascanon1", &manejarlaserconcanvaspropio::restermascanon1},
             {"pararrestarcanon1", &manejarlaserconcanvaspropio::pararrestarcanon1},
             {"firemanualcanon1", &manejarlaserconcanvaspropio::firemanualcanon1},
             {"fireautomaticcanon1", &manejarlaserconcanvaspropio::fireautomaticcanon1},
             {"reperarrcanon1", &manejarlaserconcanvaspropio::reperarrcanon1},
             {"quitarcanonesbotontransparente",
              &manejarlaserconcanvaspropio::quitarcanonesbotontransparente},
             {"desfer1laser", &manejarlaserconcanvaspropio::desfer1laser},
             {"arreglar1laser", &manejarlaserconcanvaspropio::arreglar1laser},
             {"actualizardeentradaorobatallah",
              &manejarlaserconcanvaspropio::actualizardeentradaorobatallah})

 private:
  void set_bar(float max, float value);
  void click();
};

}  // namespace kb
