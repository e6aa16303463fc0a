#pragma once
// What the three castle shop screens share: one castle shown at a time, two arrows stepping the
// view in steps of 75 along x, a buy-or-select button per castle, price tags hidden once a castle
// is owned. Each screen says which castles, flags and store methods are its own.
#include <array>
#include <cstdint>

#include "data/datos_sobre_juego.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace kb {

class TiendaCastillos : public Component {
 public:
  static constexpr float kPrimeraPosicion = -75.0f;
  static constexpr float kPaso = 75.0f;

  Ref<AudioSource> audiomio;
  Ref<GameObject> objeto;
  Ref<DatosSobreJuego> datossobre;
  Ref<Text> textooro126;
  std::int32_t oroaki12 = 0;

  void restar();
  void sumar();
  void revisarsiestacomprado();

  void on_create() override;
  void on_start() override;

  // The view position of castle page k (1-based).
  static float posicion(int k) { return kPrimeraPosicion + kPaso * static_cast<float>(k - 1); }

 protected:
  struct Castillo {
    Ref<GameObject>* pagina = nullptr;
    bool* copia = nullptr;                       // owned copy (none for the first castle)
    bool DatosSobreJuego::*propiedad = nullptr;  // the store's ownership flag
    Ref<GameObject>* etiqueta = nullptr;         // price tag
    Ref<GameObject>* candado = nullptr;          // lock picture over this castle
    void (DatosSobreJuego::*comprar)() = nullptr;
  };
  struct Familia {
    int cuantos = 0;
    std::int32_t DatosSobreJuego::*seleccion = nullptr;
    bool requiere_anterior = false;  // castles 3.. need the one before them owned
    std::array<Castillo, 8> castillos{};
  };
  virtual Familia familia() = 0;
  // Buy or select castle k (1-based within the screen).
  void comprar(int k);

 private:
  void mostrar_pagina_de_la_posicion();
  void click();
};

}  // namespace kb
