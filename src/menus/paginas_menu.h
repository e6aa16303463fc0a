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

// Gold with thousands separators in the chosen language's form ("12,500", "12.500"); also used
// by other pages. Without a world: the English form.
std::string texto_oro(World& world, std::int64_t oro);
std::string texto_oro(std::int64_t oro);

// Shows the store's gold, kept current every frame.
class IndicadorOro : public Component {
 public:
  Ref<Text> texto;
  void on_frame() override;
};

// The settings page: the sound (the master volume, and the mixer of master, effects and music in
// a dialog of its own), the language, the text size, reduced motion and the screen shake, all
// kept in the settings store and applied at once.
class PaginaAjustes : public Component {
 public:
  Ref<Slider> volumen;  // the master volume, on the page
  Ref<Text> textovolumen;
  Ref<GameObject> marcaingles, marcaespanol;  // the chosen language's tick
  // The mixer dialog.
  Ref<GameObject> mezclador;
  Ref<Slider> volumengeneral, volumenefectos, volumenmusica;
  Ref<Text> textogeneral, textoefectos, textomusica;
  // The ticks of the chosen text size, motion and shake.
  Ref<GameObject> marcatextonormal, marcatextogrande;
  Ref<GameObject> marcamovimientocompleto, marcamovimientoreducido;
  Ref<GameObject> marcasacudidano, marcasacudidasi;
  Ref<GameObject> marcaunbotonno, marcaunbotonsi;  // one-button aiming

  void cambiarvolumen();
  void cambiarvolumengeneral();
  void cambiarefectos();
  void cambiarmusica();
  void abrirmezclador();
  void cerrarmezclador();
  void idiomaingles();
  void idiomaespanol();
  void textonormal();
  void textogrande();
  void movimientocompleto();
  void movimientoreducido();
  void sacudidano();
  void sacudidasi();
  void unbotonno();
  void unbotonsi();
  void on_start() override;

  KB_METHODS(PaginaAjustes, {"cambiarvolumen", &PaginaAjustes::cambiarvolumen},
             {"cambiarvolumengeneral", &PaginaAjustes::cambiarvolumengeneral},
             {"cambiarefectos", &PaginaAjustes::cambiarefectos},
             {"cambiarmusica", &PaginaAjustes::cambiarmusica},
             {"abrirmezclador", &PaginaAjustes::abrirmezclador},
             {"cerrarmezclador", &PaginaAjustes::cerrarmezclador},
             {"idiomaingles", &PaginaAjustes::idiomaingles},
             {"idiomaespanol", &PaginaAjustes::idiomaespanol},
             {"textonormal", &PaginaAjustes::textonormal},
             {"textogrande", &PaginaAjustes::textogrande},
             {"movimientocompleto", &PaginaAjustes::movimientocompleto},
             {"movimientoreducido", &PaginaAjustes::movimientoreducido},
             {"sacudidano", &PaginaAjustes::sacudidano}, {"sacudidasi", &PaginaAjustes::sacudidasi},
             {"unbotonno", &PaginaAjustes::unbotonno}, {"unbotonsi", &PaginaAjustes::unbotonsi})

 private:
  void elegir(const char* idioma);
  void mostrar();
  void poner_volumen(const char* clave, const Ref<Slider>& slider);
  void poner_opcion(const char* clave, int valor);
  bool ocupado_ = false;  // the sliders are being brought in line with each other
};

// Applies the saved sound mix and text size to the world (every menu page does this as it opens).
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
