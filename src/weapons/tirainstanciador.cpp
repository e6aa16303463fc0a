/*
 * Connects the ammunition buttons to the slingshot's spawner: on_start finds the spawner and the
 * store, on_frame copies the spawner's counts to the labels, and the button methods select a kind.
 * Stones go straight through Ponerbomba1, while the three bombs share choose, which first looks at
 * the store's count.
 */
#include "weapons/tirainstanciador.h"

#include <string>

#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"
#include "weapons/instanciadordtirachinas.h"

namespace kb {

using P = tirainstanciador;

void P::on_start() {
  miaudio = game_object().get<AudioSource>();
  if (auto* o = disparadorinstanciadordebombasya.get())
    instaciadordebolas = o->get<instanciadordtirachinas>();
  objetodatosdeljuego = world().find_with_tag(tags::kGameController);
  if (auto* o = objetodatosdeljuego.get()) {
    datossobrejuego = o->get<DatosSobreJuego>();
    if (datossobrejuego) show_counts();
  }
}

void P::show_counts() {
  const instanciadordtirachinas* s = instaciadordebolas.get();
  if (!s) return;
  if (auto* t = textonumerobombatim.get()) t->text = std::to_string(s->numero2);
  if (auto* t = textonumerobombaTRIPLE.get()) t->text = std::to_string(s->numero4);
  if (auto* t = textonumerobombagrnn.get()) t->text = std::to_string(s->numero1);
}

void P::on_frame() {
  show_counts();
}

void P::click() {
  if (auto* a = miaudio.get()) a->play_one_shot(a->clip, kClickVolume);
}

void P::Ponerbomba1() {
  click();
  if (auto* s = instaciadordebolas.get()) s->ponbomba1();
}

// Member pointers name the count and the selection, so one body serves all three bombs. A count of
// zero or a missing store ends it before the click sound; nothing is subtracted here, and the save
// comes after the selection.
void P::choose(std::int32_t DatosSobreJuego::*count, void (instanciadordtirachinas::*select)()) {
  DatosSobreJuego* d = datossobrejuego.get();
  if (!d || d->*count <= 0) return;
  click();
  if (auto* s = instaciadordebolas.get()) (s->*select)();
  d->Guardar();
}

void P::Ponerbomba2() {
  choose(&DatosSobreJuego::bombagranded, &instanciadordtirachinas::ponbomba2);
}
void P::Ponerbomba3() {
  choose(&DatosSobreJuego::bombatiempod, &instanciadordtirachinas::ponbomba3);
}
void P::Ponerbomba4() {
  choose(&DatosSobreJuego::bombatripled, &instanciadordtirachinas::ponbomba4);
}

}  // namespace kb
