#pragma once
// The shield generator of a player castle, on the object the player taps to open its panel. It
// charges for 12.5 s (its slider runs from 25 down to 0); once charged, the panel's buy button
// switches the force field on for 25 s at a price of 300 battle gold, which needs 400 in hand.
// The generator then refills (the slider climbs back to 25 over about 25 s) before charging
// again.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "weapons/panel_tap.h"

namespace kb {

class AudioSource;
class DatosSobreJuego;
class Slider;
class campodefuerza;
class manejarCanvasprincipalprimero;

class manejarescudoindividual : public Component {
 public:
  static constexpr std::int32_t kGoldNeeded = 400;
  static constexpr std::int32_t kPrice = 300;
  static constexpr float kClickVolume = 0.6f;

  std::int32_t lsayuer = 4;  // layer mask of the tap (layer 2 only)
  Ref<AudioSource> audiomio;
  std::string romper1 = "click";
  Ref<manejarCanvasprincipalprimero> manejarcanvas;
  Ref<GameObject> objetocanvasprincipal;
  Ref<GameObject> objetocanvascanonespart;  // its panel
  std::vector<Ref<GameObject>>& coleccion = tap_.coleccion;
  std::vector<Ref<GameObject>>& coleccionapuntadores = tap_.coleccionapuntadores;
  Ref<GameObject> apuntadortovera;  // its aim marker
  Ref<GameObject> objetodatosdeljuego;
  Ref<DatosSobreJuego> datossobrejuego;
  Ref<Slider> sliderduracionescudo;
  Ref<GameObject> refeescudo;  // the force field
  Ref<campodefuerza> campofuerza;
  bool seguroescudo = true;  // charging or charged; false while it refills after a purchase
  float timerescudo = 25.0f;
  float valortimerescudo = 25.0f;

  void ponerescudodesde();
  void quitarcanonesbotontransparente();
  void actualizardeentradaorobatallah();

  // Whether a purchase would go through now (the panel shows it).
  bool ready() const { return seguroescudo && timerescudo <= 0; }
  int purchases() const { return purchases_; }

  void on_start() override;
  void on_frame() override;

  KB_METHODS(
      manejarescudoindividual, {"ponerescudodesde", &manejarescudoindividual::ponerescudodesde},
      {"quitarcanonesbotontransparente", &manejarescudoindividual::quitarcanonesbotontransparente},
      {"actualizardeentradaorobatallah", &manejarescudoindividual::actualizardeentradaorobatallah})

 private:
  void show();
  WeaponTap tap_;
  int purchases_ = 0;
};

}  // namespace kb
