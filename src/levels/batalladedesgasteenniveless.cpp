/*
 * Runs the level as a chain of timed calls. on_start schedules the first round, and each call of
 * crearlimpiadornivel schedules the cleaner and, if rounds remain, the next round with its banner.
 * actualizarlocalizadocastillo then finds the castle, keeps it in rot and takes one off
 * numeroderepetici. Once that count is zero, on_frame clears seguroestenivelduracion on the castle
 * in every frame. With numeroderepetici at 2 the first look-up leaves 1, the first fall brings
 * round 2, and its look-up leaves 0.
 */
#include "levels/batalladedesgasteenniveless.h"

#include "damage/cabar.h"
#include "data/vocabulary.h"
#include "levels/content_spawners.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

namespace kb {

namespace {

constexpr double kFirstRound = 2.0;
// The look-up has to come after the round is built at 2 s: one that finds no castle leaves rot and
// the round count as they were.
constexpr double kFirstLookUp = 4.0;
constexpr double kSidePanel = 6.0;
constexpr double kFirstBannerOff = 5.5;
// These delays count from the call of crearlimpiadornivel: cleaner at 1 s, banner from 5 to 7 s,
// round at 6 s, look-up at 9 s. The cleaner must run before the round is built, or it would meet
// the new objects instead of the old ones.
constexpr double kCleaner = 1.0;
constexpr double kNextRound = 6.0;
constexpr double kNextLookUp = 9.0;
constexpr double kBannerOn = 5.0;
constexpr double kBannerOff = 7.0;

}  // namespace

void batalladedesgasteenniveless::on_create() {
  // Sets normal speed whatever scale was in force before.
  world().time().set_scale(1.0);
  if (!objetocontagaire.empty())
    world().spawn(objetocontagaire, transform().position(), transform().rotation());
}

void batalladedesgasteenniveless::on_start() {
  // Eight rounds have builders: a level set to more would never end, so it ends after the eighth.
  if (numeroderepetici > kRounds) {
    log_warn("hand-laid attrition level: ", numeroderepetici, " rounds asked, ", kRounds,
             " are built");
    numeroderepetici = kRounds;
  }
  // Written after the cap, so a level set to 10 shows 8 as its total.
  show(textofijo, numeroderepetici);
  numerocuenta += 1;
  show(textocuenta, numerocuenta);
  invoke<&batalladedesgasteenniveless::ponercanvasroundderecho>(kSidePanel);
  // Two counters hold the round number, numerocuenta for textocuenta and numerocuenta1 for the
  // centre banner. Both become 1 here; after a fall the banner's goes up at once, while it is
  // hidden, and the other 5 s later.
  numerocuenta1 += 1;
  show(roundcentrotexto, numerocuenta1);
  if (auto* c = canvasroundcentro.get()) c->set_active(true);
  invoke<&batalladedesgasteenniveless::quitarcanvasroundcentro>(kFirstBannerOff);
  invoke<&batalladedesgasteenniveless::Creacastilloenemigofacil>(kFirstRound);
  invoke<&batalladedesgasteenniveless::actualizarlocalizadocastillo>(kFirstLookUp);
}

void batalladedesgasteenniveless::on_frame() {
  if (numeroderepetici > 0) return;
  // A castle removed since it was found reads empty: nothing to write then.
  if (auto* c = rot.get()) c->seguroestenivelduracion = false;
}

void batalladedesgasteenniveless::crearlimpiadornivel() {
  numeroderepeticiparami += 1;
  const int c = numeroderepeticiparami;
  invoke<&batalladedesgasteenniveless::limpiuar>(kCleaner);
  invoke<&batalladedesgasteenniveless::actualizarlocalizadocastillo>(kNextLookUp);
  // c rounds are cleared, so the next is c + 1: the first fall gives c = 1 and brings round 2, the
  // seventh brings round 8, and an eighth would bring none.
  if (c >= 1 && c <= kRounds - 1 && numeroderepetici > 0) {
    schedule_round(c + 1, kNextRound);
    invoke<&batalladedesgasteenniveless::actualizarronud>(kBannerOn);
    numerocuenta1 += 1;
    show(roundcentrotexto, numerocuenta1);
    invoke<&batalladedesgasteenniveless::ponercanvasroundcentro>(kBannerOn);
    invoke<&batalladedesgasteenniveless::quitarcanvasroundcentro>(kBannerOff);
  }
}

void batalladedesgasteenniveless::schedule_round(int r, double delay) {
  using B = batalladedesgasteenniveless;
  // invoke takes the method as a template argument, so a round number known only at run time needs
  // a case for each builder; other numbers schedule nothing.
  switch (r) {
    case 2:
      return invoke<&B::Creacastilloenemigo11>(delay);
    case 3:
      return invoke<&B::Creacastilloenemigo22>(delay);
    case 4:
      return invoke<&B::Creacastilloenemigo33>(delay);
    case 5:
      return invoke<&B::Creacastilloenemigo44>(delay);
    case 6:
      return invoke<&B::Creacastilloenemigo55>(delay);
    case 7:
      return invoke<&B::Creacastilloenemigo66>(delay);
    case 8:
      return invoke<&B::Creacastilloenemigo77>(delay);
  }
}

void batalladedesgasteenniveless::build_round(int r) {
  if (r < 1 || r > kRounds) return;
  const Ronda& round = rondas[static_cast<std::size_t>(r - 1)];
  if (r == 1 && !paisaje1.empty())
    world().spawn(paisaje1, transform().position(), transform().rotation());
  spawn_beside(*this, round.enemygoprincipal, round.posicioenemigoprincipal.get());
  spawn_beside(*this, round.enemygo2, round.posicioenemigo2.get());
  // Rounds 4 to 8 have no third and fourth enemy object.
  if (r <= 3) {
    spawn_beside(*this, round.enemygo3, round.posicioenemigo3.get());
    spawn_beside(*this, round.enemygo4, round.posicioenemigo4.get());
  }
  spawn_beside(*this, round.montanadelcentro, round.posicionmontanacentro.get());
  spawn_beside(*this, round.montanadelatras, round.posicionmontanamasdetras.get());
}

void batalladedesgasteenniveless::Creacastilloenemigofacil() {
  build_round(1);
}
void batalladedesgasteenniveless::Creacastilloenemigo11() {
  build_round(2);
}
void batalladedesgasteenniveless::Creacastilloenemigo22() {
  build_round(3);
}
void batalladedesgasteenniveless::Creacastilloenemigo33() {
  build_round(4);
}
void batalladedesgasteenniveless::Creacastilloenemigo44() {
  build_round(5);
}
void batalladedesgasteenniveless::Creacastilloenemigo55() {
  build_round(6);
}
void batalladedesgasteenniveless::Creacastilloenemigo66() {
  build_round(7);
}
void batalladedesgasteenniveless::Creacastilloenemigo77() {
  build_round(8);
}

void batalladedesgasteenniveless::actualizarlocalizadocastillo() {
  GameObject* o = world().find_with_tag(tags::kCastilloenemigo);
  if (!o) return;
  // The count falls only when the tagged object carries a cabar, so rot and the count change
  // together.
  if (auto* c = o->get<cabar>()) {
    rot = c;
    numeroderepetici -= 1;
  }
}

void batalladedesgasteenniveless::limpiuar() {
  if (!limpiadorparacrear.empty())
    world().spawn(limpiadorparacrear, transform().position(), transform().rotation());
}

void batalladedesgasteenniveless::actualizarronud() {
  numerocuenta += 1;
  show(textocuenta, numerocuenta);
}

void batalladedesgasteenniveless::ponercanvasroundcentro() {
  if (auto* c = canvasroundcentro.get()) c->set_active(true);
}

void batalladedesgasteenniveless::quitarcanvasroundcentro() {
  if (auto* c = canvasroundcentro.get()) c->set_active(false);
}

void batalladedesgasteenniveless::ponercanvasroundderecho() {
  if (auto* c = canvasroundderecha.get()) c->set_active(true);
}

void batalladedesgasteenniveless::show(const Ref<Text>& text, int value) {
  if (auto* t = text.get()) t->text = std::to_string(value);
}

}  // namespace kb
