#include "damage/cabar.h"

#include "battle/manejar_canvasprincipalprimero.h"
#include "damage/destruirsoldado.h"
#include "data/vocabulary.h"
#include "levels/creadordebatallasniveldedesgaste.h"
#include "platform/core/world.h"

namespace kb {

namespace {

// The builders' operation that clears the fallen castle and starts the next round.
constexpr const char* kNextRound = "crearlimpiador";
constexpr const char* kNextLevelRound = "crearlimpiadornivel";

// The first component on the object that has an operation of that name.
Component* with_operation(GameObject* o, const char* name) {
  if (!o) return nullptr;
  for (const auto& c : o->components())
    if (!c->destroyed() && c->has_method(name)) return c.get();
  return nullptr;
}

}  // namespace

void cabar::on_start() {
  target = 0;
  seguroestenivelduracion = false;
  invoke<&cabar::actualizaniveldeduracion>(kAttritionLookUpDelay);
  invoke<&cabar::actualizaniveldeduracionennivel>(kAttritionLookUpDelay);
  dey = true;
  invoke<&cabar::actualiza6>(kLookUpDelay);
  invoke<&cabar::actualizarsoldadosahora>(kLookUpDelay);
  // 40 % of castles have 1000 or 3000 gold to repair with (even odds), the others 2000.
  Random& r = world().random();
  if (r.range_int_excl(0, 200) < 80)
    oroparalabatalla = r.range_int(0, 99) < 50 ? 1000 : 3000;
  else
    oroparalabatalla = 2000;
}

void cabar::actualizaniveldeduracion() {
  objetovivelduracion = world().find_with_tag(tags::kObjetodesgaste);
  if (auto* o = objetovivelduracion.get()) {
    desgartescrip = o->get<creadordebatallasniveldedesgaste>();
    if (desgartescrip) seguroestenivelduracion = true;
  }
}

void cabar::actualizaniveldeduracionennivel() {
  objetovivelduracionnivel = world().find_with_tag(tags::kObjetodesgastedeniveles);
  scripdesgstenivel = with_operation(objetovivelduracionnivel.get(), kNextLevelRound);
  if (scripdesgstenivel) seguroestenivelduracion = true;
}

void cabar::actualiza6() {
  gamemanegercrearguerra = world().find_with_tag(tags::kCanvasbueno);
  if (auto* o = gamemanegercrearguerra.get())
    canvasprinciplal = o->get<manejarCanvasprincipalprimero>();
}

void cabar::actualizarsoldadosahora() {
  // Only soldiers whose death has not been counted: a dead one lies there for 3 s after its
  // count, and counting it again would leave a soldier the battle can never kill.
  soldadosquehay.clear();
  for (GameObject* o : world().find_all_with_tag(tags::kSoldadoenemigo))
    if (auto* s = o->get<destruirsoldado>(); s && s->segurosold) soldadosquehay.emplace_back(o);
  longy = static_cast<std::int32_t>(soldadosquehay.size());
  numersoladados1 = longy;
}

void cabar::testarsoldado() {
  numersoladados1 -= 1;
}

void cabar::on_frame() {
  if (numersoladados1 > 0 || !dey) return;
  if (seguroestenivelduracion) {
    if (desgartescrip) invoke<&cabar::mandardesgaste>(kNextRoundDelay);
    if (scripdesgstenivel) invoke<&cabar::mandardesgastenivel>(kNextRoundDelay);
    dey = false;
    return;
  }
  // The end is reported once the battle controller is known (3 s after start).
  if (!canvasprinciplal) return;
  victory();
  dey = false;
}

void cabar::victory() {
  if (auto* c = canvasprinciplal.get()) c->hemosganado();
}

void cabar::mandardesgaste() {
  // A builder that has no rounds to build leaves the victory to this castle.
  if (Component* b = with_operation(objetovivelduracion.get(), kNextRound))
    b->call_method(kNextRound);
  else
    victory();
}

void cabar::mandardesgastenivel() {
  if (auto* b = scripdesgstenivel.get()) b->call_method(kNextLevelRound);
}

void cabar::pop_up(const std::string& what, Vec2 at) {
  if (!what.empty()) world().spawn(what, at, target);
}

void cabar::crearmensajepremio(Vec2 lkip) {
  pop_up(numerodepremio, lkip);
}
void cabar::crearmensajepremiocolumna(Vec2 lkip) {
  pop_up(numerodepremiocolumna, lkip);
}
void cabar::crearmensajepremiometal(Vec2 lkip) {
  pop_up(numerodepremiometal, lkip);
}
void cabar::crearmensajepremiosoldado(Vec2 lkip) {
  pop_up(numerodepremiosoldado, lkip);
}

}  // namespace kb
