/*
 * Ties each kind's name to a row of functions, so a battle can be checked, opened, driven and
 * reported without branching on its kind. Lookup and usage text both walk the same rows, so a new
 * row appears in both.
 */
#include "app/battle_kinds.h"

#include "app/battle_director.h"
#include "app/battle_league.h"
#include "app/headless.h"
#include "data/vocabulary.h"

namespace kb {

namespace {

bool open_individual(World& world, const BattleSpec&) {
  return open_start_scene(world, escenas::kIndividual);
}

std::vector<std::string> individual_chooser(const BattleSpec& spec) {
  // Anything other than "hard" or "medium", a misspelling included, picks the easy enemy.
  const std::string level = spec.difficulty == "hard"     ? "Dificil"
                            : spec.difficulty == "medium" ? "Medio"
                                                          : "Facil";
  return {"BotonMiCastillo", "BotonEnemigo" + level, spec.turns ? "BotonTurnos" : "BotonTiempoReal",
          "BotonLuchar"};
}

std::vector<std::string> no_chooser(const BattleSpec&) {
  return {};
}

void no_report(World&, BattleReport&) {}

// Only the league row sets a check; elsewhere that pointer stays null and must be tested before a
// call.
const BattleKind kKinds[] = {
    {"individual", true, false, open_individual, individual_chooser, no_report},
    {"time", false, false, open_time_battle, no_chooser, report_time_battle},
    {"level", false, true, open_hand_level, no_chooser, report_hand_level},
    {"league", false, true, open_league_battle, no_chooser, no_report, check_league_spec},
};

}  // namespace

const BattleKind* find_battle_kind(const std::string& name) {
  for (const BattleKind& k : kKinds)
    if (name == k.name) return &k;
  return nullptr;
}

std::string battle_kind_names() {
  std::string out;
  const std::size_t n = std::size(kKinds);
  for (std::size_t i = 0; i < n; ++i) {
    // The last name gets " or ": four rows give "individual, time, level or league".
    if (i > 0) out += i + 1 == n ? " or " : ", ";
    out += kKinds[i].name;
  }
  return out;
}

}  // namespace kb
