/*
 * Turns the league options into a running battle in two steps. The check settles the castle number
 * and refuses values out of range; opening then writes the choice into the game data store and
 * loads the battle scene. Both steps read the league's table from the loaded content, so that must
 * be in place first.
 */
#include "app/battle_league.h"

#include "app/battle_director.h"
#include "app/headless.h"
#include "battle/battle_rules.h"
#include "content/catalogue.h"
#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "levels/creadordebatallasniveldedesgaste.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kb {

namespace {
const LeagueTable* table_of(int league) {
  const auto it = content().leagues.find(league);
  return it == content().leagues.end() ? nullptr : &it->second;
}
}  // namespace

std::string check_league_spec(BattleSpec& spec) {
  if (spec.league < 1 || spec.league > 5) return "--league needs a league from 1 to 5";
  const char* family = spec.league == 4 ? "laser" : spec.league == 5 ? "missile" : "cannon";
  // A castle family given by name must match the league's, and its number then replaces
  // spec.castle; without one, spec.castle stands.
  if (!spec.castle_family.empty()) {
    if (spec.castle_family != family)
      return "league " + std::to_string(spec.league) + " is fought with a " + family + " castle";
    spec.castle = spec.castle_number;
  }
  const LeagueTable* t = table_of(spec.league);
  // A league with no table counts as having no levels, so every level is refused.
  const int levels = t ? static_cast<int>(t->levels.size()) : 0;
  if (spec.level < 0 || spec.level >= levels)
    return "--level needs a level of league " + std::to_string(spec.league) + " (0 to " +
           std::to_string(levels - 1) + ")";
  const int castles = spec.league >= 4 ? 4 : 8;
  if (spec.castle < 1 || spec.castle > castles)
    return "--castle needs a castle from 1 to " + std::to_string(castles);
  return {};
}

bool open_league_battle(World& world, const BattleSpec& spec) {
  const LeagueTable* t = table_of(spec.league);
  const char* scene = battle_rules::league_battle_scene(spec.league);
  // The level is tested again here because it indexes the table below, whether or not the check
  // ran.
  if (!t || !scene || spec.level < 0 || static_cast<std::size_t>(spec.level) >= t->levels.size())
    return false;
  if (!open_start_scene(world, "")) return false;
  // Pending starts run before the store is filled, so none of them is left to run later over the
  // values set below.
  world.run_pending_starts();
  DatosSobreJuego* d = DatosSobreJuego::find_by_tag(world);
  if (!d) {
    log_error("league battle: no game data store");
    return false;
  }
  // The player has come this far: every level up to this one is open.
  if (LevelFlags* open = battle_rules::open_levels(*d, spec.league))
    for (int i = 0; i <= spec.level; ++i) open->set(i, true);
  if (spec.league == 4)
    d->numerocastillolaser = spec.castle;
  else if (spec.league == 5)
    d->numerocastillomisil = spec.castle;
  else
    d->numerocastillo = spec.castle;
  const LeagueLevel& level = t->levels[static_cast<std::size_t>(spec.level)];
  d->seleccionarnivelahora(spec.level, spec.level + 1, spec.league);
  d->numerorepetirounds = level.rounds;
  d->esbatallacontiempoes = level.timed ? 1 : 0;
  d->numeroligaestoy = spec.league;
  if (spec.league == 5) {
    // A given count wins, even 0. With -1, a fresh save gets 12 automatic and 4 manual missiles,
    // while a kept save holds on to its own.
    const bool fresh = spec.fresh_save;
    if (spec.missiles_automatic >= 0 || fresh)
      d->misilautomatic = spec.missiles_automatic >= 0 ? spec.missiles_automatic : 12;
    if (spec.missiles_manual >= 0 || fresh)
      d->misilmanual = spec.missiles_manual >= 0 ? spec.missiles_manual : 4;
  }
  // The store is complete by now, so whatever the scene reads from it while opening is this
  // battle's choice.
  if (!world.open_scene(scene)) return false;
  if (!spec.enemy_castle.empty()) {
    // Every round of the level fights that layout.
    GameObject* o = world.find_with_tag(tags::kObjetodesgaste);
    // The builder is looked up only once its scene is open. An unknown layout is logged and the
    // battle still opens.
    auto* b = o ? o->get<creadordebatallasniveldedesgaste>() : nullptr;
    if (b && content().castle(spec.enemy_castle))
      for (std::string& c : b->castillosenemigos) c = castle_template(spec.enemy_castle);
    else
      log_error("no castle layout \"" + spec.enemy_castle + "\": the builder draws the enemy");
  }
  return true;
}

}  // namespace kb
