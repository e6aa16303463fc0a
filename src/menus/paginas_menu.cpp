/*
 * Fills the menu pages from the game data store and the player settings: gold, settings,
 * statistics, campaign totals and notices. On the settings page a control saves its setting, has
 * the settings applied and calls mostrar to bring the labels and marks up to date. ocupado_ tells
 * the page's own slider changes from the player's. Pages that need the store leave their texts
 * alone when it is not found.
 */
#include "menus/paginas_menu.h"

#include <cmath>

#include "data/datos_sobre_juego.h"
#include "data/player_settings.h"
#include "platform/audio/audio_system.h"
#include "platform/core/number_text.h"
#include "platform/core/world.h"
#include "platform/services/settings.h"
#include "platform/ui/string_table.h"

namespace kb {
namespace {
DatosSobreJuego* store(World& w) {
  return DatosSobreJuego::find_by_name(w);
}
void write(Ref<Text>& t, std::string s) {
  if (auto* x = t.get()) x->text = std::move(s);
}
}  // namespace

// Groups with a fixed comma; the other overload asks the world for the mark.
std::string texto_oro(std::int64_t oro) {
  return grouped_number(oro, ",");
}

std::string texto_oro(World& world, std::int64_t oro) {
  return grouped_number(oro, thousands_mark(world));
}

// Reads the store again on each frame, so a change in gold shows without anyone notifying this
// component.
void IndicadorOro::on_frame() {
  if (auto* d = store(world())) write(texto, texto_oro(world(), d->oro));
}

void aplicar_volumen_guardado(World& world) {
  apply_player_settings(world);
}

void PaginaAjustes::on_start() {
  const PlayerSettings p = read_player_settings(world());
  // If setting a slider calls back into the cambiar methods, this flag makes poner_volumen return
  // at once, so opening the page does not save values the player never moved.
  ocupado_ = true;
  // Settings hold fractions and sliders whole percents: 0.756 becomes 76.
  auto set = [](const Ref<Slider>& r, float v) {
    if (auto* s = r.get()) s->set_value(std::round(v * 100.0f));
  };
  set(volumen, p.master);
  set(volumengeneral, p.master);
  set(volumenefectos, p.effects);
  set(volumenmusica, p.music);
  ocupado_ = false;
  if (auto* m = mezclador.get()) m->set_active(false);
  mostrar();
}

// Saves a slider as a fraction of whole percents: 73.4 is stored as 0.73. Does nothing while the
// page itself is moving sliders.
void PaginaAjustes::poner_volumen(const char* clave, const Ref<Slider>& slider) {
  auto* s = slider.get();
  if (!s || ocupado_) return;
  const float v = std::round(s->value()) / 100.0f;
  settings(world()).set_float(clave, v);
  // The string_view makes this compare characters; two plain pointers would compare addresses.
  if (clave == std::string_view(PlayerSettings::kMasterKey)) {
    // The page's slider and the mixer's show the same master volume.
    ocupado_ = true;
    // The slider being moved is skipped and only its twin is set, with the flag up so that this
    // does not start another save.
    for (const Ref<Slider>* other : {&volumen, &volumengeneral})
      if (auto* o = other->get(); o && o != s) o->set_value(s->value());
    ocupado_ = false;
  }
  // This call is given no value, so the new one must already be saved.
  apply_player_settings(world());
  mostrar();
}

void PaginaAjustes::cambiarvolumen() {
  poner_volumen(PlayerSettings::kMasterKey, volumen);
}
void PaginaAjustes::cambiarvolumengeneral() {
  poner_volumen(PlayerSettings::kMasterKey, volumengeneral);
}
void PaginaAjustes::cambiarefectos() {
  poner_volumen(PlayerSettings::kEffectsKey, volumenefectos);
  // A click at the new level, so the player hears what the effects sound like now.
  if (!ocupado_) world().system<AudioSystem>().play_interface("click");
}
void PaginaAjustes::cambiarmusica() {
  poner_volumen(PlayerSettings::kMusicKey, volumenmusica);
}

void PaginaAjustes::abrirmezclador() {
  world().system<AudioSystem>().play_interface("click");
  if (auto* m = mezclador.get()) m->set_active(true);
}
void PaginaAjustes::cerrarmezclador() {
  world().system<AudioSystem>().play_interface("click");
  if (auto* m = mezclador.get()) m->set_active(false);
}

// Shared by the two-way choices. The value is saved first because both the applying and mostrar
// work from the stored settings.
void PaginaAjustes::poner_opcion(const char* clave, int valor) {
  world().system<AudioSystem>().play_interface("click");
  settings(world()).set_int(clave, valor);
  apply_player_settings(world());
  mostrar();
}

void PaginaAjustes::textonormal() {
  poner_opcion(PlayerSettings::kTextSizeKey, 0);
}
void PaginaAjustes::textogrande() {
  poner_opcion(PlayerSettings::kTextSizeKey, 1);
}
void PaginaAjustes::movimientocompleto() {
  poner_opcion(PlayerSettings::kReducedMotionKey, 0);
}
void PaginaAjustes::movimientoreducido() {
  poner_opcion(PlayerSettings::kReducedMotionKey, 1);
}
void PaginaAjustes::sacudidano() {
  poner_opcion(PlayerSettings::kScreenShakeKey, 0);
}
void PaginaAjustes::sacudidasi() {
  poner_opcion(PlayerSettings::kScreenShakeKey, 1);
}

void PaginaAjustes::unbotonno() {
  poner_opcion(PlayerSettings::kOneButtonAimKey, 0);
}
void PaginaAjustes::unbotonsi() {
  poner_opcion(PlayerSettings::kOneButtonAimKey, 1);
}

// Percentages come from the sliders and most marks from the saved settings, so both must be up to
// date before this runs.
void PaginaAjustes::mostrar() {
  auto percent = [&](const Ref<Slider>& r, Ref<Text>& t) {
    if (auto* s = r.get())
      write(t, tr(world(), "settings.percent", {std::to_string(std::lround(s->value()))}));
  };
  percent(volumen, textovolumen);
  percent(volumengeneral, textogeneral);
  percent(volumenefectos, textoefectos);
  percent(volumenmusica, textomusica);
  auto tick = [](const Ref<GameObject>& r, bool on) {
    if (auto* o = r.get()) o->set_active(on);
  };
  // Any language other than Spanish ticks the English mark, so one of the two is always chosen.
  const bool es = strings(world()).language() == "es";
  tick(marcaingles, !es);
  tick(marcaespanol, es);
  const PlayerSettings p = read_player_settings(world());
  tick(marcatextonormal, p.text_size == 0);
  tick(marcatextogrande, p.text_size == 1);
  tick(marcamovimientocompleto, !p.reduced_motion);
  tick(marcamovimientoreducido, p.reduced_motion);
  tick(marcasacudidano, !p.screen_shake);
  tick(marcasacudidasi, p.screen_shake);
  tick(marcaunbotonno, !p.one_button_aim);
  tick(marcaunbotonsi, p.one_button_aim);
}

void PaginaAjustes::elegir(const char* idioma) {
  // Picking the language already in use stops here and spares the page a reload.
  if (strings(world()).language() == idioma) return;
  choose_language(world(), idioma);
  // Every text of the page was written in the old language: build the page again.
  world().load_scene(world().scene_name());
}

void PaginaAjustes::idiomaingles() {
  elegir("en");
}
void PaginaAjustes::idiomaespanol() {
  elegir("es");
}

void PaginaEstadisticas::on_start() {
  auto* d = store(world());
  if (!d) return;
  // Wins and losses list the same kinds in the same order, and index i of both goes to row i. A
  // change to one list needs the same change in the other, or a row would mix two kinds.
  const std::int32_t g[7] = {d->partidasganadas, d->niveltiempoparganas, d->facilnivelganar,
                             d->medionivelganar, d->dificilnivelganar,   d->lasernganar,
                             d->misilnganar};
  const std::int32_t p[7] = {d->partidaperdida,   d->niveltiempoparperdidas, d->facilnivelperder,
                             d->medionivelperder, d->dificilnivelperder,     d->lasernperder,
                             d->misilnperder};
  for (int i = 0; i < 7; ++i) {
    write(ganadas[i], std::to_string(g[i]));
    write(perdidas[i], std::to_string(p[i]));
  }
}

void PaginaCampanna::on_start() {
  auto* d = store(world());
  if (!d) return;
  const LevelFlags* flags[5] = {&d->recorrer, &d->recorrer2, &d->recorrer3, &d->recorrer4,
                                &d->recorrer5};
  const LevelStars* stars[5] = {&d->puntos1, &d->puntos2, &d->puntos3, &d->puntos4, &d->puntos5};
  for (int i = 0; i < 5; ++i) {
    int open = 0;
    std::int64_t st = 0;
    // Scans slots 0..83 of the league. Stars of 3, 2 and 9 add up to 5, as the 9 is dropped rather
    // than cut to 3.
    for (int k = 0; k < 84; ++k) {
      open += flags[i]->get(k) ? 1 : 0;
      const std::int32_t s = stars[i]->get(k);
      st += s >= 0 && s <= 3 ? s : 0;  // stars from a file are only trusted in 0..3
    }
    write(niveles[i], tr(world(), "campaign.levels", {std::to_string(open)}));
    write(estrellas[i], tr(world(), "campaign.stars", {std::to_string(st)}));
  }
}

void AvisoMenu::mostraraviso() {
  if (auto* p = panel.get()) p->set_active(true);
  // A repeated call restarts the time. With segundos at 3 and calls at 0 and 2 seconds, the notice
  // hides at 5; without the cancel the first timer would hide it at 3.
  cancel_invoke<&AvisoMenu::ocultaraviso>();
  invoke<&AvisoMenu::ocultaraviso>(segundos);
}

void AvisoMenu::ocultaraviso() {
  if (auto* p = panel.get()) p->set_active(false);
}

void AvisoPartidaDanada::on_start() {
  auto* d = store(world());
  auto notice = d ? d->take_save_notice() : std::nullopt;
  // A missing store and a store with nothing to tell end alike: the panel is closed, even if the
  // scene started with it shown.
  if (!notice) {
    cerrar();
    return;
  }
  using Kind = DatosSobreJuego::SaveNotice::Kind;
  // This default stands if the kind matches none of the cases.
  const char* key = "notice.damaged_save";
  switch (notice->kind) {
    case Kind::Damaged:
      key = notice->restored_from_backup ? "notice.damaged_save_backup" : "notice.damaged_save";
      break;
    case Kind::Unopenable:
      key = "notice.save_unopenable";
      break;
    case Kind::AlreadyRunning:
      key = "notice.already_running";
      break;
    case Kind::NotSaved:
      key = "notice.not_saved";
      break;
  }
  // The text is written before the panel is shown, so the panel does not appear with old words.
  write(texto, tr(world(), key, {notice->path, notice->reason}));
  if (auto* p = panel.get()) p->set_active(true);
}

void AvisoPartidaDanada::cerrar() {
  if (auto* p = panel.get()) p->set_active(false);
}

}  // namespace kb
