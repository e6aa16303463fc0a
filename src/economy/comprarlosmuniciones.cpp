/*
 * Sells ammunition for the gold kept in the game data store. Creation finds the store and hides
 * panels by its flags, start fetches the sound source and fills in the labels, and the buy methods
 * hand a counter and a price to comprar(). The numbers held here are copies for display: a
 * purchase tests and changes the store's own values, then refreshes the copies.
 */
#include "economy/comprarlosmuniciones.h"
#include "data/vocabulary.h"

#include "data/datos_sobre_juego.h"
#include "data/saturating.h"
#include "menus/paginas_menu.h"
#include "platform/core/world.h"

namespace kb {
namespace {
void hide(Ref<GameObject>& o) {
  if (auto* g = o.get()) g->set_active(false);
}
void show_count(Ref<Text>& t, std::int32_t v) {
  if (auto* x = t.get()) x->text = std::to_string(v);
}
}  // namespace

void comprarlosmuniciones::on_create() {
  objeto = world().find(names::kGamemanager);
  if (auto* o = objeto.get()) datossobre = o->get<DatosSobreJuego>();
  auto* d = datossobre.get();
  // Without a store even paneltiempo, otherwise hidden whatever the flags say, stays as it was.
  if (!d) return;
  oroaki12 = d->oro;
  hide(paneltiempo);
  if (d->recorrer[0]) {
    hide(panelQUINTUPLE);
    hide(panelcombo);
    hide(paneldemolition);
    hide(panelpenetrante);
    hide(panelnuclear);
  }
  // The same flag lets comprarmisilautomatic() sell, so this panel is hidden when the missile can
  // be bought.
  if (d->recorrer4[78]) hide(panelMISIL);
}

void comprarlosmuniciones::on_start() {
  audiomio = game_object().get<AudioSource>();
  refrescar();
}

// Pulls every number from the store again before writing the labels; an unbound label is skipped,
// but its number is still updated.
void comprarlosmuniciones::refrescar() {
  auto* d = datossobre.get();
  if (!d) return;
  oroaki12 = d->oro;
  numerobombagrande = d->bombagranded;
  numerobombatiempo = d->bombatiempod;
  numerobombatriple = d->bombatripled;
  numerobombaquintuple = d->bombaquintuple;
  numerobombacombo = d->bombacombo;
  numerobombademolition = d->bombademolition;
  numerobombapenetrante = d->bombapenetrante;
  numerobombanuclear = d->bombanuclear;
  numeromisilauto = d->misilautomatic;
  if (auto* t = textooro126.get()) t->text = texto_oro(world(), oroaki12);
  show_count(bomgran, numerobombagrande);
  show_count(bomtie, numerobombatiempo);
  show_count(bomtri, numerobombatriple);
  show_count(bomquintuple, numerobombaquintuple);
  show_count(bomcombo, numerobombacombo);
  show_count(bomdemolition, numerobombademolition);
  show_count(bompenetrante, numerobombapenetrante);
  show_count(bomnuclear, numerobombanuclear);
  show_count(misilauto, numeromisilauto);
}

// The pointer to member picks which of the store's counters grows, so one body serves every kind
// of ammunition.
void comprarlosmuniciones::comprar(std::int32_t DatosSobreJuego::*cuenta, std::int32_t precio) {
  // The purchase sound plays whether or not the purchase goes through.
  if (auto* a = audiomio.get()) a->play_one_shot(romper1, 0.6f);
  auto* d = datossobre.get();
  // Gold equal to the price is enough: 50 gold against a price of 50 buys and leaves 0.
  if (!d || d->oro < precio) return;
  sat_increment(d->*cuenta);
  sat_sub_from(d->oro, precio);
  // Saved only after both changes, so the new round and its payment are stored together.
  d->Guardar();
  refrescar();
}

void comprarlosmuniciones::comprarbombagrande() {
  comprar(&DatosSobreJuego::bombagranded, kPrecioGrande);
}
void comprarlosmuniciones::comprarbombatiempo() {
  comprar(&DatosSobreJuego::bombatiempod, kPrecioTiempo);
}
void comprarlosmuniciones::comprarbombatriple() {
  comprar(&DatosSobreJuego::bombatripled, kPrecioTriple);
}
void comprarlosmuniciones::comprarbombaquintuple() {
  comprar(&DatosSobreJuego::bombaquintuple, kPrecioQuintuple);
}
void comprarlosmuniciones::comprarbombacombo() {
  comprar(&DatosSobreJuego::bombacombo, kPrecioCombo);
}
void comprarlosmuniciones::comprarbombademolition() {
  comprar(&DatosSobreJuego::bombademolition, kPrecioDemolition);
}
void comprarlosmuniciones::comprarbombapenetrante() {
  comprar(&DatosSobreJuego::bombapenetrante, kPrecioPenetrante);
}
void comprarlosmuniciones::comprarbombanuclear() {
  comprar(&DatosSobreJuego::bombanuclear, kPrecioNuclear);
}
void comprarlosmuniciones::comprarmisilautomatic() {
  auto* d = datossobre.get();
  if (!d || !d->recorrer4[78]) return;  // locked: not even the sound
  comprar(&DatosSobreJuego::misilautomatic, kPrecioMisil);
}

}  // namespace kb
