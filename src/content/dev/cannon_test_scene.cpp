/*
 * Assembles a playable field from a CannonTestSetup and registers it under two scene names that
 * differ only in the turns marker. The build spawns the landscape and both castles at their
 * layouts' origins, finishes their raising, and only then places the markers, the wind and the
 * interface. A castle name without a layout is logged and skipped, so the rest of the field still
 * gets built.
 */
#include "content/dev/cannon_test_scene.h"

#include "content/battle/battle_interface.h"
#include "content/castles/castle_raising.h"
#include "content/catalogue.h"
#include "content/scenery/battle_camera.h"
#include "content/scenery/wind_area.h"
#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "platform/core/log.h"

namespace kb {

namespace {

std::string player_castle(World& w, const CannonTestSetup& s) {
  if (!s.player.empty()) return s.player;
  // The number stays 1 when no DatosSobreJuego is found; a numerocastillo of 7 gives cannon_7, or
  // cannon_1 if no such layout exists.
  int number = 1;
  if (GameObject* o = w.find_with_tag(tags::kGameController))
    if (auto* d = o->get<DatosSobreJuego>()) number = d->numerocastillo;
  const std::string name = "cannon_" + std::to_string(number);
  return content().castle(name) ? name : "cannon_1";
}

void place_castle(World& w, const std::string& name) {
  const CastleLayout* layout = content().castle(name);
  if (!layout) {
    log_error("cannontest: no castle layout named " + name);
    return;
  }
  w.spawn(castle_template(name), layout->origin);
}

}  // namespace

void build_cannon_test(World& w, const CannonTestSetup& s) {
  w.time().set_scale(1.0);  // as every battle builder does
  make_battle_camera(w);
  if (content().landscape(s.landscape)) w.spawn(landscape_template(s.landscape));
  place_castle(w, player_castle(w, s));
  place_castle(w, s.enemy);
  // The interface comes in the same frame here, not a second later: the castles stand at once.
  CastleRaising::finish_all(w);
  w.create_object("Creador").set_tag(tags::kIndividibata);
  if (s.turns) w.create_object("Turnos").set_tag(tags::kBatallaturnos);
  w.spawn(wind_area::kTemplate, {10.0f, 0.0f});
  w.spawn(battle_interface::kTemplate);
}

void register_cannon_test_scenes() {
  auto add = [](const char* name, CannonTestSetup s) {
    SceneRegistry::instance().add(name, [s](World& w) { build_cannon_test(w, s); });
  };
  add("cannontest", {});
  add("cannontest_turns", {.turns = true});
}

}  // namespace kb
