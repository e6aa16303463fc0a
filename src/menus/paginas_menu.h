#pragma once
// Small display components of the menu pages: the gold, the settings page, the statistics,
// the campaign progress, a short notice, and the damaged-save notice of the main menu.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace kb {

class DatosSobreJuego;

// Gold with thousands separators ("12,500"); also used by other pages.
std::string texto_oro(std::int64_t oro);

// Shows the store's gold, kept current every frame.
class IndicadorOro : public Component {
 public:
  Ref<Text> texto;
  void on_frame() override;
};

// Sound volume and language, kept in the settings store.
class PaginaAjustes : public Component {
 public:
  Ref<Slider> volumen;
  Ref<Text> textovolumen;
  Ref<GameObject> marcaingles, marcaespanol;  // the chosen language's tick

  static constexpr const char* kClaveVolumen = "volume";
  static constexpr float kVolumenInicial = 0.8f;

  void cambiarvolumen();
  void idiomaingles();
  void idiomaespanol();
  void on_start() override;

  KB_METHODS(PaginaAjustes, {"cambiarvolumen", &PaginaAjustes::cambiarvolumen},
             {"idiomaingles", &PaginaAjustes::idiomaingles},
             {"idiomaespanol", &PaginaAjustes::idiomaespanol})

 private:
  void elegir(const char* idioma);
  void mostrar();
};

// Applies the saved volume to the world's sound (every menu page does this as it opens).
void aplicar_volumen_guardado(World& world);

// Won and lost battles of every kind.
class PaginaEstadisticas : public Component {
 public:
  std::array<Ref<Text>, 7> ganadas, perdidas;  // individual, time, leagues 1..5
  void on_start() override;
};

// Open levels and stars of each league.
class PaginaCampanna : public Component {
 public:
  std::array<Ref<Text>, 5> niveles, estrellas;
  void on_start() override;
};

// A short notice that shows for a few seconds (for example why a button is not available yet).
class AvisoMenu : public Component {
 public:
  Ref<GameObject> panel;
  float segundos = 2.5f;
  void mostraraviso();
  void ocultaraviso();
  KB_METHODS(AvisoMenu, {"mostraraviso", &AvisoMenu::mostraraviso},
             {"ocultaraviso", &AvisoMenu::ocultaraviso})
};

// Tells once that the old save could not be read and where it was kept.
class AvisoPartidaDanada : public Component {
 public:
  Ref<GameObject> panel;
  Ref<Text> texto;
  void cerrar();
  void on_start() override;
  KB_METHODS(AvisoPartidaDanada, {"cerrar", &AvisoPartidaDanada::cerrar})
};

}  // namespace kb
