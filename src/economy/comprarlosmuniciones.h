/*
 * Sells ammunition one unit at a time through nine methods without arguments, one for each kind.
 * What differs between the kinds is a counter in DatosSobreJuego and a unit price, and the private
 * comprar takes exactly these two, so a single routine can serve them all. The class holds the
 * link to the store next to the page's texts and lock pictures, and its method table lets the buy
 * calls be reached by name.
 */
#pragma once
// The ammunition shop: single units of the eight bomb kinds and of the automatic missile for
// gold, each saved at once.
#include <cstdint>
#include <string>

#include "data/datos_sobre_juego.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace kb {

class comprarlosmuniciones : public Component {
 public:
  Ref<AudioSource> audiomio;
  std::string romper1 = "click";  // the purchase sound
  // Seven pictures for nine kinds: the grande and triple bombs have none.
  Ref<GameObject> paneltiempo, panelQUINTUPLE, panelcombo, paneldemolition, panelpenetrante,
      panelnuclear, panelMISIL;  // lock pictures
  Ref<GameObject> objeto;
  Ref<DatosSobreJuego> datossobre;
  Ref<Text> textooro126;
  std::int32_t oroaki12 = 0;
  // Same order of kinds as the nine texts below; keep the two lists in step when adding a kind.
  std::int32_t numerobombagrande = 0, numerobombatiempo = 0, numerobombatriple = 0,
               numerobombaquintuple = 0, numerobombacombo = 0, numerobombademolition = 0,
               numerobombapenetrante = 0, numerobombanuclear = 0, numeromisilauto = 0;
  Ref<Text> bomgran, bomtie, bomtri, bomquintuple, bomcombo, bomdemolition, bompenetrante,
      bomnuclear, misilauto;

  // Gold for one unit: 1000 gold covers four units at 250, three at 300 (900) or two at 350 (700),
  // and no nuclear bomb.
  static constexpr std::int32_t kPrecioGrande = 250, kPrecioTiempo = 250, kPrecioTriple = 250,
                                kPrecioQuintuple = 300, kPrecioCombo = 350, kPrecioDemolition = 350,
                                kPrecioPenetrante = 350, kPrecioNuclear = 2000, kPrecioMisil = 300;

  void comprarbombagrande();
  void comprarbombatiempo();
  void comprarbombatriple();
  void comprarbombaquintuple();
  void comprarbombacombo();
  void comprarbombademolition();
  void comprarbombapenetrante();
  void comprarbombanuclear();
  void comprarmisilautomatic();

  void on_create() override;
  void on_start() override;

  // The strings are separate from the C++ names, so renaming a method leaves its string as it was,
  // and a new buy method needs its own entry to be callable by name.
  KB_METHODS(comprarlosmuniciones,
             {"comprarbombagrande", &comprarlosmuniciones::comprarbombagrande},
             {"comprarbombatiempo", &comprarlosmuniciones::comprarbombatiempo},
             {"comprarbombatriple", &comprarlosmuniciones::comprarbombatriple},
             {"comprarbombaquintuple", &comprarlosmuniciones::comprarbombaquintuple},
             {"comprarbombacombo", &comprarlosmuniciones::comprarbombacombo},
             {"comprarbombademolition", &comprarlosmuniciones::comprarbombademolition},
             {"comprarbombapenetrante", &comprarlosmuniciones::comprarbombapenetrante},
             {"comprarbombanuclear", &comprarlosmuniciones::comprarbombanuclear},
             {"comprarmisilautomatic", &comprarlosmuniciones::comprarmisilautomatic})

 private:
  // cuenta is a pointer to member: it picks which counter of the store to use and is bound to a
  // DatosSobreJuego object only at the point of use, so it accepts only std::int32_t fields.
  void comprar(std::int32_t DatosSobreJuego::*cuenta, std::int32_t precio);
  void refrescar();
};

}  // namespace kb
