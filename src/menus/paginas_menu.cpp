#include "menus/paginas_menu.h"

#include <cmath>

#include "data/datos_sobre_juego.h"
#include "platform/audio/audio_system.h"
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

std::string texto_oro(std::int64_t oro) {
  const bool neg = oro < 0;
  std::string digits = std::to_string(neg ? -oro : oro);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return neg ? "-" + out : out;
}

void IndicadorOro::on_frame() {
  if (auto* d = store(world())) write(texto, texto_oro(d->oro));
}

void aplicar_volumen_guardado(World& world) {
  float v = settings(world).get_float(PaginaAjustes::kClaveVolumen, PaginaAjustes::kVolumenInicial);
  if (!(v >= 0.0f && v <= 1.0f)) v = PaginaAjustes::kVolumenInicial;
  world.system<AudioSystem>().set_master_volume(v);
}

void PaginaAjustes::on_start() {
  if (auto* s = volumen.get()) {
    float v = settings(world()).get_float(kClaveVolumen, kVolumenInicial);
    if (!(v >= 0.0f && v <= 1.0f)) v = kVolumenInicial;
    s->set_value(v * 100.0f);
  }
  mostrar();
}

void PaginaAjustes::cambiarvolumen() {
  auto* s = volumen.get();
  if (!s) return;
  const float v = std::round(s->value()) / 100.0f;
  settings(world()).set_float(kClaveVolumen, v);
  world().system<AudioSystem>().set_master_volume(v);
  mostrar();
}

void PaginaAjustes::mostrar() {
  if (auto* s = volumen.get()) write(textovolumen, std::to_string(std::lround(s->value())) + " %");
  const bool es = strings(world()).language() == "es";
  if (auto* o = marcaingles.get()) o->set_active(!es);
  if (auto* o = marcaespanol.get()) o->set_active(es);
}

void PaginaAjustes::elegir(const char* idioma) {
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
  cancel_invoke<&AvisoMenu::ocultaraviso>();
  invoke<&AvisoMenu::ocultaraviso>(segundos);
}

void AvisoMenu::ocultaraviso() {
  if (auto* p = panel.get()) p->set_active(false);
}

void AvisoPartidaDanada::on_start() {
  auto* d = store(world());
  auto notice = d ? d->take_save_notice() : std::nullopt;
  if (!notice) {
    cerrar();
    return;
  }
  using Kind = DatosSobreJuego::SaveNotice::Kind;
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
  write(texto, tr(world(), key, {notice->path, notice->reason}));
  if (auto* p = panel.get()) p->set_active(true);
}

void AvisoPartidaDanada::cerrar() {
  if (auto* p = panel.get()) p->set_active(false);
}

}  // namespace kb
