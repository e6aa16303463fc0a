/*
 * Runs the laser's break and repair cycle as a check of hit points and flags in each frame. Knocks
 * lower the hit points through the base class; a frame that finds them at 0 or below breaks the
 * weapon, and a later frame books one delayed repair once the castle has the gold. The castle is
 * looked up a single time, 3 s after the start, so no repair is booked before that.
 */
#include "damage/destruirellaserenemigo.h"

#include "damage/cabar.h"
#include "data/saturating.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/instanciadorlaserenemigo45.h"

namespace kb {

using L = destruirellaserenemigo;

namespace {

void show(const Ref<SpriteRenderer>& r, bool shown) {
  if (auto* s = r.get()) s->enabled = shown;
}

}  // namespace

void L::on_start() {
  actualizarnumeroliga();
  if (auto* launcher = instanciadorenemigoquitarponerlo.get())
    scriplaseenemigo = launcher->get<instanciadorlaserenemigo45>();
  pagado = false;
  compute_ju();
  if (auto* t = tober.get()) este = t->get<SpriteRenderer>();
  currenthitpointsgto = kHitPoints;
  rotur = rotur1 = false;
  segurocastill = true;
  invoke<&L::actualizarlocalizadocastillo>(3.0);
}

void L::actualizarlocalizadocastillo() {
  castillomio = world().find_with_tag(tags::kCastilloenemigo);
  if (auto* o = castillomio.get())
    if (auto* c = o->get<cabar>()) {
      rot = c;
      segurocastill = false;
    }
}

void L::on_frame() {
  cabar* castle = rot.get();
  // Clearing rotur lets only one repair be booked per break, while rotur1 stays set until
  // reponer() and keeps Killingy() from running again in the meantime. The gold is only checked
  // here; pagado records that the price is still owed.
  if (!fallen && !segurocastill && rotur && castle && castle->oroparalabatalla >= kRepairGold) {
    invoke<&L::reponer>(world().random().range_int_excl(kShortestRepair, kLongestRepair));
    pagado = true;
    rotur = false;
  }
  if (currenthitpointsgto <= 0.0f && !rotur1) Killingy();
}

void L::on_collision_begin(const Collision& c) {
  take_knock(c, {.projectile_above = 30.0f, .slingshot_harms = true, .slingshot_above = 10.0f});
}

void L::Killingy() {
  rotur = rotur1 = true;
  set_box(false);
  if (auto* laser = scriplaseenemigo.get()) {
    laser->restaurartimecanon1ene();
    laser->timerduraapuntar = laser->valordetimerdurarayoene;
    laser->abrirfuegoenemigo = false;
  }
  if (auto* launcher = instanciadorenemigoquitarponerlo.get()) launcher->set_active(false);
  for (auto* r : {&bomapa, &bombienc, &pilardetr, &lupae}) show(*r, false);
  if (auto* s = este.get(); s && !canonroto.empty()) s->sprite = canonroto;
}

void L::reponer() {
  if (fallen) return;
  if (auto* laser = scriplaseenemigo.get()) {
    laser->restaurartimecanon1ene();
    laser->timerduraapuntar = laser->valordetimerdurarayoene;
  }
  if (auto* launcher = instanciadorenemigoquitarponerlo.get()) launcher->set_active(true);
  set_box(true);
  // The lit bulb stays dark until the beam lights it.
  for (auto* r : {&bomapa, &pilardetr, &lupae}) show(*r, true);
  if (auto* s = este.get(); s && !canonbueno.empty()) s->sprite = canonbueno;
  currenthitpointsgto = kHitPoints;
  // The price leaves the castle when a booked repair is carried out. A call of reponer() with no
  // booking finds pagado false and costs nothing.
  if (auto* castle = rot.get(); castle && pagado) {
    castle->oroparalabatalla = sat_sub(castle->oroparalabatalla, kRepairPrice);
    pagado = false;
  }
  rotur1 = false;
}

}  // namespace kb
