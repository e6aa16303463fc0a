/*
 * Keeps a slingshot supplied: a release starts a countdown, and when it runs out one projectile of
 * the selected kind is spawned where this object stands. volverainstam arms the countdown,
 * on_frame runs it down and calls CrearBolastirachinas, which loads a stone or a bomb. The numero
 * fields are local copies of the store's counts; load_bomb reads the store itself and brings the
 * copy back in line.
 */
#include "weapons/instanciadordtirachinas.h"

#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"

namespace kb {

using S = instanciadordtirachinas;

void S::on_start() {
  if (auto* m = referenciaapuntador.get()) m->set_active(false);
  timer = valordetimer;
  miaudio = game_object().get<AudioSource>();
  invoke<&S::actualizadificultadmia>(0.5);
  ponbomba1();
  // Must come after the read at 0.5 s: the flags are raised from the numero fields, which are zero
  // by default until then.
  invoke<&S::actualizartiempobombas>(1.4);
  seguroproyectil = false;
  load_stone();
}

void S::actualizadificultadmia() {
  objetodelosdatos = world().find_with_tag(tags::kGameController);
  if (auto* o = objetodelosdatos.get()) scridatosjueg = o->get<DatosSobreJuego>();
  if (const DatosSobreJuego* d = scridatosjueg.get()) {
    numero1 = d->bombagranded;
    numero2 = d->bombatiempod;
    numero4 = d->bombatripled;
  }
}

void S::actualizartiempobombas() {
  // Raised only: a kind once on hand stays offered (its load checks the store).
  if (numero4 > 0) tiempo4 = true;
  if (numero1 > 0) tiempo2 = true;
  if (numero2 > 0) tiempo3 = true;
}

void S::select(int kind) {
  bomba1 = kind == 1;
  bomba2 = kind == 2;
  bomba3 = kind == 3;
  bomba4 = kind == 4;
}
void S::ponbomba1() {
  select(1);
}
void S::ponbomba2() {
  select(2);
}
void S::ponbomba3() {
  select(3);
}
void S::ponbomba4() {
  select(4);
}

// A second call before the load is due restarts the wait and still yields one projectile, because
// the request is a flag and not a count.
void S::volverainstam() {
  ++releases;
  seguroproyectil = true;
  timer = valordetimer;
}

void S::quitarcanonesbotontransparente() {
  close_weapon_panels(world(), referenciacanvasact, referenciaapuntador);
}

void S::on_frame() {
  if (timer >= -1.0f) timer -= world().time().delta_time();
  if (timer <= 0.0f && seguroproyectil) {
    CrearBolastirachinas();
    seguroproyectil = false;
  }
  if (tap_.pressed(game_object(), static_cast<std::uint32_t>(lsayuer), referenciacanvasact,
                   referenciaapuntador))
    if (auto* a = miaudio.get()) a->play();
}

void S::load(const std::string& name) {
  if (name.empty()) return;
  if (GameObject* o = world().spawn(name, transform().position(), transform().rotation())) {
    loaded = o;
    ++loads;
  }
}

void S::load_stone() {
  const std::string* stones[] = {&projectile1piedra, &projectile2pidra, &projectile3piedra};
  load(*stones[world().random().range_int(0, 2)]);
}

// With 2 in the store, a load leaves 1 and the kind stays selected for the next release; with 1 it
// leaves 0, so the flag drops and the selection returns to stones. Without a store the count is
// taken as zero and a stone is loaded.
void S::load_bomb(const std::string& name, std::int32_t DatosSobreJuego::*count,
                  std::int32_t& local, bool& on_hand) {
  DatosSobreJuego* d = scridatosjueg.get();
  if (!d || d->*count <= 0) {
    // What the player sees now counts, not the copy taken at the start.
    local = d ? d->*count : 0;
    on_hand = false;
    ponbomba1();
    load_stone();
    return;
  }
  load(name);
  d->*count -= 1;
  local = d->*count;
  d->Guardar();
  if (local <= 0) {
    on_hand = false;
    ponbomba1();
  }
}

void S::CrearBolastirachinas() {
  actualizartiempobombas();
  if (bomba1) {
    load_stone();
  } else if (bomba2) {
    load_bomb(projectile2, &DatosSobreJuego::bombagranded, numero1, tiempo2);
  } else if (bomba3) {
    load_bomb(projectile3, &DatosSobreJuego::bombatiempod, numero2, tiempo3);
  } else if (bomba4) {
    load_bomb(projectile4, &DatosSobreJuego::bombatripled, numero4, tiempo4);
  }
}

}  // namespace kb
