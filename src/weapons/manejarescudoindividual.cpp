/*
 * One timer and one flag drive the shield. With the flag set, the frame step runs the timer down
 * at twice real time; a purchase needs it at or below zero, raises the field, takes the gold and
 * clears the flag. The timer then climbs at real time until the flag is set again. Taps on the
 * generator are handled in the same frame step.
 */
#include "weapons/manejarescudoindividual.h"

#include "battle/manejar_canvasprincipalprimero.h"
#include "data/datos_sobre_juego.h"
#include "data/saturating.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/ui/slider.h"
#include "weapons/campodefuerza.h"

namespace kb {

using G = manejarescudoindividual;

void G::on_start() {
  seguroescudo = true;
  timerescudo = valortimerescudo;
  show();
  objetodatosdeljuego = world().find_with_tag(tags::kGameController);
  if (auto* o = objetodatosdeljuego.get()) datossobrejuego = o->get<DatosSobreJuego>();
  audiomio = game_object().get<AudioSource>();
  // The canvas that holds the gold is fetched a second later, and until then purchases are
  // refused.
  invoke<&G::actualizardeentradaorobatallah>(1.0);
  if (auto* f = refeescudo.get()) campofuerza = f->get<campodefuerza>();
}

void G::actualizardeentradaorobatallah() {
  objetocanvasprincipal = world().find_with_tag(tags::kCanvasbueno);
  if (auto* o = objetocanvasprincipal.get())
    manejarcanvas = o->get<manejarCanvasprincipalprimero>();
}

void G::show() {
  if (auto* s = sliderduracionescudo.get()) s->set_value(timerescudo);
}

void G::on_frame() {
  const float dt = world().time().delta_time();
  if (!seguroescudo) {
    if (timerescudo <= valortimerescudo) timerescudo += dt;
    if (timerescudo >= valortimerescudo) seguroescudo = true;
    show();
  }
  // The countdown stops at the first value below zero: 0.01 with a 0.02 s frame ends at -0.03.
  if (seguroescudo && timerescudo >= 0) {
    timerescudo -= 2 * dt;
    show();
  }
  if (tap_.pressed(game_object(), static_cast<std::uint32_t>(lsayuer), objetocanvascanonespart,
                   apuntadortovera))
    if (auto* a = audiomio.get()) a->play_one_shot(romper1, kClickVolume);
}

void G::ponerescudodesde() {
  auto* c = manejarcanvas.get();
  auto* field = campofuerza.get();  // no field to raise: nothing is sold
  // Having the price is not enough: 350 gold is refused, while 400 leaves 100.
  if (!c || !field || c->oroakibatalla < kGoldNeeded || timerescudo > 0 || !seguroescudo) return;
  field->ponescuya();
  sat_sub_from(c->oroakibatalla, kPrice);
  c->actualizarorobatalla();
  seguroescudo = false;
  ++purchases_;
}

void G::quitarcanonesbotontransparente() {
  close_weapon_panels(world(), objetocanvascanonespart, apuntadortovera);
}

}  // namespace kb
