/*
 * Places a level in three timed steps driven by two stored numbers, the level and the castle.
 * on_start has the data store refresh the selection, which comes back through receive_level. The
 * delayed calls read the numbers when they fire, so the answer has to arrive within 0.5 s for the
 * layout and 1 s for the castle.
 */
#include "levels/gamemanagerdenivellesprincipal.h"

#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kb {

void gamemanagerdenivellesprincipal::on_start() {
  world().time().set_scale(1.0);
  GameObject* o = world().find_with_tag(tags::kGameController);
  datossobrejuego = o ? o->get<DatosSobreJuego>() : nullptr;
  auto* d = datossobrejuego.get();
  // Without the store nothing is scheduled, so no layout, castle or interface appears.
  if (!d) return;
  d->actualizarelnivel();
  invoke<&gamemanagerdenivellesprincipal::crearcreadordeniveles>(0.5);
  invoke<&gamemanagerdenivellesprincipal::Creacastillo28>(1.0);
  invoke<&gamemanagerdenivellesprincipal::instamciadorcanvas23>(1.5);
}

void gamemanagerdenivellesprincipal::llamarcastillonivel(int numero) {
  numeromicastillo = numero;
}

void gamemanagerdenivellesprincipal::llamarnumeronivelparacrear(int numero) {
  numeronivel = numero;
}

void gamemanagerdenivellesprincipal::receive_level(std::int32_t level, std::int32_t castle) {
  llamarcastillonivel(castle);
  llamarnumeronivelparacrear(level);
}

void gamemanagerdenivellesprincipal::crearcreadordeniveles() {
  // The league maps number their levels up to 83; only the hand-laid ones have a layout.
  if (numeronivel < 0 || numeronivel >= kLevels) {
    log_warn("hand-laid levels: level ", numeronivel, " has no layout; nothing is placed");
    return;
  }
  // The range check above uses kLevels and not the vector's size, so objetonivel must keep its 13
  // entries.
  const std::string& t = objetonivel[static_cast<std::size_t>(numeronivel)];
  if (!t.empty()) world().spawn(t, transform().position(), transform().rotation());
}

void gamemanagerdenivellesprincipal::Creacastillo28() {
  const int n = numeromicastillo;
  const std::string* t = nullptr;
  // Castle 3 reads Castillo[2]. Castle 6 goes to the second list at index 6 - 5 - 1 = 0, and
  // castle 8 at index 2. With three entries there, 0 or 9 leaves t null and ends in the warning.
  if (n >= 1 && n <= kCastles)
    t = &Castillo[static_cast<std::size_t>(n - 1)];
  else if (n > kCastles && n <= kCastles + static_cast<int>(owned_beyond_five.size()))
    t = &owned_beyond_five[static_cast<std::size_t>(n - kCastles - 1)];
  if (!t || t->empty()) {
    log_warn("hand-laid levels: castle ", n, " has no template; no castle is placed");
    return;
  }
  const GameObject* at = miposicion.get();
  if (at) world().spawn(*t, at->transform().position(), at->transform().rotation());
}

void gamemanagerdenivellesprincipal::instamciadorcanvas23() {
  if (!todobueno25.empty())
    world().spawn(todobueno25, transform().position(), transform().rotation());
}

}  // namespace kb
