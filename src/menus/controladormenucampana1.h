#pragma once
// One level node of a league map: its picture, lock and up to three stars, and a tap shape the
// player taps to play the level. Half a second after the map opens it reads whether its level is
// open and how many stars it earned, and records its x for the map's camera; a tap on an open
// node pops (so the tap is seen at once), hands the level (league, index, rounds, clock) to the
// game data store and, half a second later, shows the loading panel and loads the league's
// battle scene.
#include <cstdint>

#include "data/safe_array.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Activarpanelloading;
class AudioSource;
class DatosSobreJuego;
class SpriteRenderer;

class controladormenucampana1 : public Component {
 public:
  static constexpr int kStarOrder = 9;

  Ref<AudioSource> audiomio;
  std::int32_t estaligaes = 1;   // the league, 1..5
  std::int32_t esteniveles = 0;  // the level within it, 0..83
  std::int32_t cuantosroundshay = 1;
  std::int32_t esbatatiempo1y0noesbatiempo = 0;  // 1: fought against the clock
  std::int32_t numerosiguientenivel = 1;
  Ref<GameObject> estrellaizquierda, estrellacentro, estrellderecha;
  Ref<SpriteRenderer> izquierda, centro, derecha;
  Ref<GameObject> objeto;
  Ref<DatosSobreJuego> datossobre;
  LevelFlags listadeniveles;  // the league's open flags, as read
  LevelStars listapuntos;     // and its stars
  bool seguro = false;        // the level is open
  std::int32_t numerodeestrellas = 0;
  Ref<GameObject> dibujocandado;  // the lock picture
  // The outlines of the three stars, shown once the level is open: the stars not yet earned read
  // as empty shapes, not as missing ones.
  Ref<GameObject> star_outlines;
  Ref<GameObject> objetoload;
  Ref<Activarpanelloading> activarcanvas;

  void on_start() override;
  void on_frame() override;
  void actualizarprogreso();
  void BotonEscenamision1();

  // Seconds left of the pop a tapped node gives, so the tap is seen at once.
  float press_left() const { return press_left_; }

  KB_METHODS(controladormenucampana1,
             {"actualizarprogreso", &controladormenucampana1::actualizarprogreso},
             {"BotonEscenamision1", &controladormenucampana1::BotonEscenamision1})

 private:
  void animate_press();
  float press_left_ = 0.0f;
};

}  // namespace kb
