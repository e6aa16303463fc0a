#pragma once
// The player missile launcher's control, on the launcher's outer object (the one the player
// taps). It reloads for 20 s after each launch (or the league battle's own time), shows the
// selected missile on the launcher when it is ready, and launches on the fire button: the
// automatic missile onto the point the aim marker was dragged to, or the manual one that the
// player steers with the finger. The missiles are counted in the game data store, which is saved
// after each launch. Once the manual missile is selected nothing selects the automatic one again
// in that battle. Destroyed, it neither fires nor selects (its reload goes on) until the player
// pays 200 battle gold to repair it, which always leaves a 20 s reload.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class AudioSource;
class DatosSobreJuego;
class Slider;
class SpriteRenderer;
class Text;
class creadordebatallasniveldedesgaste;
class manejarCanvasprincipalprimero;
class pasartrayectorimisil;
class recibirdanosyreparar;

class controladorlanzadormisiles : public Component {
 public:
  static constexpr std::int32_t kRepairPrice = 200;
  static constexpr float kReloadAfterRepair = 20.0f;
  static constexpr float kClickVolume = 0.6f;

  Ref<GameObject> desgasteepisodios;
  Ref<creadordebatallasniveldedesgaste> scridesgasteepisodios;
  bool segurdificultad = false;
  std::int32_t lsayuer = 4;
  Ref<AudioSource> esteaudio;  // its clip is the launch
  std::string apret = "click";
  float numero = 0;
  Ref<GameObject> objetocanvasmisilmanejadomanual;  // the panel
  Ref<GameObject> objeto;
  Ref<DatosSobreJuego> datossobreennivel;
  std::vector<Ref<GameObject>> coleccion, coleccionapuntadores;
  Ref<GameObject> objectparaapu;  // the automatic missile's aim marker
  Ref<GameObject> miapuntador;    // the launcher's own marker
  Ref<GameObject> objetquedalatrayectoria;
  Ref<pasartrayectorimisil> pasartray;
  Vec2 nmkiu{};
  bool seguroimagenmisil = true;
  Ref<GameObject> imagendemisilantesdelanzar;
  Ref<SpriteRenderer> spritedeimagemmisil;
  std::string spritedeimagemmisilautomatico, spritedeimagemmisilmanual;
  Ref<Slider> slidertimerdisparo;
  Ref<GameObject> objetolanzador;  // launch point
  std::string misilautogrand, misilmanualdedo, fxlanzamiento;
  Ref<GameObject> posicionhumosalida;
  float timer8 = 20.0f;
  float valortimer8 = 20.0f;
  std::int32_t numeromisiles1 = 0, numeromisiles2 = 0;
  bool bomba1 = true, bomba2 = false;
  bool tiempo1 = false, tiempo2 = false;
  Ref<Text> textonumerobombagrnn, textonumerobombatim;
  Ref<GameObject> recibidordedano;
  Ref<recibirdanosyreparar> reci;
  Ref<SpriteRenderer> estespri;
  std::string roto, nuevo;
  Ref<manejarCanvasprincipalprimero> manejarcanvas;
  Ref<GameObject> objetocanvasprincipal;
  bool arre1misill = true;
  int launches = 0;  // missiles launched this battle (for the battle's report)

  // --- buttons
  void fuegomisilmanual();
  void ponermisilmanualed();
  void quitarcanvasmisilmanejadomanual();
  void reperarlanzamisiles();

  // --- called by the damage component
  void desfermisil();

  // --- timed calls
  void actualizardeentradaorobatallah();
  void actualizarparcambiarnivel();
  void actualizartiempobombas();

  void on_start() override;
  void on_frame() override;

  bool panel_open() const;

  KB_METHODS(controladorlanzadormisiles,
             {"fuegomisilmanual", &controladorlanzadormisiles::fuegomisilmanual},
             {"ponermisilmanualed", &controladorlanzadormisiles::ponermisilmanualed},
             {"quitarcanvasmisilmanejadomanual",
              &controladorlanzadormisiles::quitarcanvasmisilmanejadomanual},
             {"reperarlanzamisiles", &controladorlanzadormisiles::reperarlanzamisiles},
             {"desfermisil", &controladorlanzadormisiles::desfermisil},
             {"actualizardeentradaorobatallah",
              &controladorlanzadormisiles::actualizardeentradaorobatallah},
             {"actualizarparcambiarnivel", &controladorlanzadormisiles::actualizarparcambiarnivel},
             {"actualizartiempobombas", &controladorlanzadormisiles::actualizartiempobombas})

 private:
  void click();
  void show_counts();
  void show_picture(const std::string& sprite);
  // Launches `missile`, taking one from the store's `count`; false when none was left.
  bool launch(const std::string& missile, std::int32_t DatosSobreJuego::*count, std::int32_t& copy);
};

}  // namespace kb
