// The battle command's time battle and hand-laid levels.
#include "app/battle_director.h"
#include "app/battle_kinds.h"
#include "app/headless.h"
#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "levels/batalladedesgasteenniveless.h"
#include "levels/gamemagerdenivele.h"
#include "levels/instacciadordemontanas.h"
#include "platform/core/world.h"

namespace kb {

bool open_time_battle(World& world, const BattleSpec&) {
  return open_start_scene(world, escenas::kTiempo);
}

bool open_hand_level(World& world, const BattleSpec& spec) {
  // The level goes through the store, as the levels' page hands it over; the loader asks for
  // it before its first frame.
  if (!open_start_scene(world, escenas::kNivelesAMano)) return false;
  GameObject* o = world.find_with_tag(tags::kGameController);
  auto* d = o ? o->get<DatosSobreJuego>() : nullptr;
  if (!d) return false;
  // The third argument is 0 here, where a league battle passes its league number, 1 to 5.
  d->seleccionarnivelahora(spec.level, spec.level + 1, 0);
  return true;
}

// If the tagged object or its component is gone, the report still says timed, with the clock
// figures left as they were.
void report_time_battle(World& world, BattleReport& r) {
  r.timed = true;
  GameObject* o = world.find_with_tag(tags::kCAAN);
  const auto* b = o ? o->get<instacciadordemontanas>() : nullptr;
  if (!b) return;
  // The clock is kept as minutes plus seconds, so 2 and 30 are reported as 150.
  r.clock_seconds = static_cast<double>(b->minutoverte) * 60.0 + b->tiempobatallatiempover;
  r.budget_seconds = b->tiempoduracionbatalla;
  // Both parts must have run down: 1 minute and 0 seconds is still time left.
  r.lost_on_time = !b->segurobatallatiempo && b->minutoverte <= 0 && b->tiempobatallatiempover <= 0;
}

void report_hand_level(World& world, BattleReport& r) {
  // The round and the clock come from two separate objects, so either can be reported without the
  // other.
  if (GameObject* a = world.find_with_tag(tags::kObjetodesgastedeniveles))
    if (const auto* m = a->get<batalladedesgasteenniveless>()) r.level_round = m->numerocuenta;
  GameObject* o = world.find_with_tag(tags::kGamemanajerdenivlleparabombas);
  const auto* m = o ? o->get<gamemagerdenivele>() : nullptr;
  // Only mode 4 has a clock; in other modes the timed fields keep their defaults.
  if (!m || m->elegirdificultad1o2o3y4esbatatie != 4) return;
  r.timed = true;
  r.clock_seconds = m->tiempobatallatiempo;
  r.lost_on_time = m->tiempobatallatiempo <= 0;
}

}  // namespace kb
