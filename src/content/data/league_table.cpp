/*
 * Reads one league's table and checks it against the scenes and store arrays fixed for that
 * league. The league number comes first, since it picks the row of facts to compare with and later
 * decides whether a level may be timed. Steps, base values and random rows may name only a short
 * list of adjustable fields, which are checked key by key. Everything goes into a local table that
 * replaces the caller's only if no error was recorded.
 */
#include "content/data/league_table.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/data/json_reader.h"
#include "data/vocabulary.h"

namespace kb {

namespace {

// The league builder's reload and duration values that a league may adjust.
constexpr std::array<std::string_view, 6> kAdjustable = {
    "tiemporecargaponer",       "tiempomirecargaponer",   "porcentiemrecargamisil",
    "porcentiemrecargamimisil", "porcentiemrecargalaser", "porcentiemduralaser"};

// The match is exact, including case.
bool adjustable(std::string_view f) {
  return std::find(kAdjustable.begin(), kAdjustable.end(), f) != kAdjustable.end();
}

// Each league's fixed scenes and store arrays.
struct LeagueFacts {
  const char* battle;
  const char* map;
  const char* flags;
  const char* stars;
};
// Indexed by league - 1, so the row order matters: league 4 takes row 3, with "recorrer4" and
// "puntos4". League 1's flags carry no number.
constexpr LeagueFacts kFacts[5] = {
    {escenas::kLiga1Batalla, escenas::kLiga1Mapa, "recorrer", "puntos1"},
    {escenas::kLiga2Batalla, escenas::kLiga2Mapa, "recorrer2", "puntos2"},
    {escenas::kLiga3Batalla, escenas::kLiga3Mapa, "recorrer3", "puntos3"},
    {escenas::kLiga4Batalla, escenas::kLiga4Mapa, "recorrer4", "puntos4"},
    {escenas::kLiga5Batalla, escenas::kLiga5Mapa, "recorrer5", "puntos5"},
};

}  // namespace

bool read_league_table(DataReader& reader, std::string_view text, LeagueTable& out) {
  nlohmann::json doc;
  if (!reader.parse(text, doc)) return false;
  ObjectReader r(reader, doc, "");
  LeagueTable t;
  t.league = r.required_integer("league", 1, 5);
  t.battle_scene = r.required_text("battle_scene");
  t.map_scene = r.required_text("map_scene");
  t.open_flags = r.required_text("open_flags");
  t.stars = r.required_text("stars");
  if (r.ok()) {
    // Without an error the league is 1 to 5, so the index stays inside the table.
    const LeagueFacts& f = kFacts[t.league - 1];
    // Unknown scene names are tested first, because only the first message is kept: a misspelt
    // name is told apart from a real scene of another league.
    for (auto [key, value] :
         {std::pair{"battle_scene", &t.battle_scene}, std::pair{"map_scene", &t.map_scene}})
      if (!escenas::is_known(*value)) return r.fail(key, "is not a scene of the game"), false;
    if (t.battle_scene != f.battle) r.fail("battle_scene", "is not this league's battle scene");
    if (t.map_scene != f.map) r.fail("map_scene", "is not this league's map scene");
    if (t.open_flags != f.flags) r.fail("open_flags", "is not this league's array of open levels");
    if (t.stars != f.stars) r.fail("stars", "is not this league's array of stars");
  }
  // Walks the member's keys itself, because they are field names chosen by the file. An absent
  // member leaves the map empty; values may be negative, down to -1000, so a step can lower a
  // reload.
  auto read_amounts = [](ObjectReader& o, std::string_view key, std::map<std::string, float>& m) {
    const nlohmann::json* obj = o.object(key);
    if (!obj) return;
    for (auto it = obj->begin(); it != obj->end(); ++it) {
      if (!adjustable(it.key()))
        return o.fail(key, "names \"" + it.key() + "\", not a value the league may adjust");
      if (!it->is_number() || !std::isfinite(it->get<double>()) ||
          std::fabs(it->get<double>()) > 1000)
        return o.fail(std::string(key) + "." + it.key(), "must be a number");
      m[it.key()] = it->get<float>();
    }
  };
  read_amounts(r, "base", t.base);
  if (const nlohmann::json* c = r.object("chances")) {
    // The outer reader knows only the key "chances", so the inner object needs its own reader and
    // finish() to refuse unknown fields. The fallbacks are the table's defaults: 50, 50 and 30.
    ObjectReader cr(reader, *c, "chances");
    t.chance_centre = cr.integer("centre", t.chance_centre, 0, 100);
    t.chance_back = cr.integer("back", t.chance_back, 0, 100);
    t.chance_secondary = cr.integer("secondary", t.chance_secondary, 0, 100);
    cr.finish();
  }
  if (const nlohmann::json* m = r.object("map")) {
    ObjectReader mr(reader, *m, "map");
    t.map_width = mr.number("width", 0, 0, 2000);
    mr.finish();
  }
  // Pools must start at strictly increasing levels: 0 then 30 passes, 30 then 30 fails. The order
  // lets the pool for a level be found as the last one that starts at or before it.
  r.each_object("pools", false, kLeagueLevels, [&](ObjectReader& p) {
    LeaguePool pool;
    pool.from = p.required_integer("from", 0, kLeagueLevels - 1);
    pool.castles = p.texts("castles", kMaxPoolCastles);
    // texts() returns an empty list for an absent field, so this also makes "castles" required.
    if (pool.castles.empty()) p.fail("castles", "must name at least one castle");
    if (!t.pools.empty() && pool.from <= t.pools.back().from)
      p.fail("from", "must come after the pool before it");
    t.pools.push_back(std::move(pool));
  });
  r.each_object("progress_steps", false, kLeagueLevels, [&](ObjectReader& s) {
    LeagueStep step;
    // Levels count from 0, so the last one is 83.
    step.level = s.required_integer("level", 0, kLeagueLevels - 1);
    read_amounts(s, "add", step.add);
    read_amounts(s, "set", step.set);
    t.progress_steps.push_back(std::move(step));
  });
  // These rows have no fixed fields, so they are checked without an ObjectReader and failures
  // return straight away.
  if (const nlohmann::json* rows = r.array("random_rows", false, 8))
    for (std::size_t i = 0; i < rows->size() && r.ok(); ++i) {
      const std::string at = "random_rows[" + std::to_string(i) + "]";
      const auto& row = (*rows)[i];
      if (!row.is_object()) return reader.fail(at, "must be an object"), false;
      std::map<std::string, Vec2> amounts;
      for (auto it = row.begin(); it != row.end(); ++it) {
        const auto& v = it.value();
        if (!adjustable(it.key()))
          return reader.fail(at, "names \"" + it.key() + "\", not a value the league may adjust"),
                 false;
        // The type tests come before the values are read. [3, 6] and [4, 4] pass; [6, 3] and [3.5,
        // 6] fail.
        if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() ||
            !v[1].is_number_integer() || v[0].get<int>() > v[1].get<int>() || v[0].get<int>() < 0 ||
            v[1].get<int>() > 1000)
          return reader.fail(at + "." + it.key(), "must be a range [low, high] of whole numbers"),
                 false;
        amounts[it.key()] = {v[0].get<float>(), v[1].get<float>()};
      }
      t.random_rows.push_back(std::move(amounts));
    }
  r.each_object("levels", false, kLeagueLevels, [&](ObjectReader& l) {
    LeagueLevel level;
    level.rounds = l.required_integer("rounds", 1, kMaxRounds);
    level.timed = l.boolean("timed", false);
    level.pos = l.vec2("pos", {}, 2000);
    // Unlike in a pool, an empty list is accepted here and leaves the level to its pool.
    level.castles = l.texts("castles", kMaxPoolCastles);
    // Only the laser and missile leagues fight against the clock.
    if (level.timed && t.league < 4) l.fail("timed", "only leagues 4 and 5 have a battle clock");
    t.levels.push_back(level);
  });
  r.finish();
  if (!reader.ok()) return false;
  // Replaces the whole table, so optional sections missing from the text go back to their
  // defaults.
  out = std::move(t);
  return true;
}

}  // namespace kb
