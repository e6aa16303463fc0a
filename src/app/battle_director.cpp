/*
 * Drives one battle from inside its world and gathers the report on it. After on_start, on_frame
 * first answers the scene's chooser button by button, then watches the fight, and in both phases
 * holds it to the time limit. Things that may vanish before the end, such as enemy shots, missiles
 * and castles, are counted as they appear; the rest is read from the world by fill_battle_report
 * when finish is called. The first finish settles the result, and BattleReport::json writes it all
 * as one line.
 */
#include "app/battle_director.h"

#include <cmath>
#include <cstdio>

#include "app/battle_kinds.h"
#include "app/bot/battle_bot.h"
#include "app/bot/bot_finger.h"
#include "app/bot/slingshot_bot.h"
#include "app/bot/weapon_bot.h"
#include "app/headless.h"
#include "app/own_castle.h"
#include "battle/manejar_canvasprincipalprimero.h"
#include "content/catalogue.h"
#include "damage/cabar.h"
#include "damage/cabarnuetro.h"
#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"
#include "projectiles/misilmover12.h"
#include "weapons/controladorlanzadormisiles.h"
#include "weapons/instanciador_de_disparos_canon1.h"
#include "weapons/instanciadordtirachinas.h"
#include "weapons/manejarlaserconcanvaspropio.h"
#include "weapons/radardemisil.h"

namespace kb {

namespace {

// Counts failed tries in a row for one button, which is ten seconds at 1/60 s a frame; the count
// starts again after each button found.
constexpr int kChooserTries = 600;  // frames to wait for a button of the chooser

bool piece(const GameObject& o) {
  return o.compare_tag(tags::kTablacorte) || o.compare_tag(tags::kColumnas) ||
         o.compare_tag(tags::kColumnasmetal);
}

// Counts the root itself and everything below it. Called once per castle, when it is first seen,
// so the total is that of the castle as it stood then.
int count_pieces(const GameObject& root) {
  int n = piece(root) ? 1 : 0;
  for (const GameObject* child : root.transform().children()) n += count_pieces(*child);
  return n;
}

std::string number(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// Null when the tagged object or its component is absent; both callers then skip what they would
// read from it.
manejarCanvasprincipalprimero* controller(World& w) {
  GameObject* o = w.find_with_tag(tags::kCanvasbueno);
  return o ? o->get<manejarCanvasprincipalprimero>() : nullptr;
}

}  // namespace

// The first fields are written for every battle, later ones only where they apply, so a reader
// must not count on "clock", "round", "defence" or "error" being there. The hash is text of
// exactly 16 hex digits, padded with zeros, which with the terminator fills the 17 characters.
std::string BattleReport::json(const BattleSpec& spec) const {
  char hash_text[17];
  std::snprintf(hash_text, sizeof hash_text, "%016llx", static_cast<unsigned long long>(hash));
  const std::string which =
      spec.kind == "individual" ? ", \"difficulty\": \"" + spec.difficulty + "\""
      : spec.kind == "level"    ? ", \"level\": " + std::to_string(spec.level)
      : spec.kind == "league"   ? ", \"league\": " + std::to_string(spec.league) +
                                    ", \"level\": " + std::to_string(spec.level) +
                                    ", \"castle\": " + std::to_string(spec.castle) +
                                    ", \"rounds\": " + std::to_string(rounds) +
                                    ", \"rounds_fought\": " + std::to_string(rounds_fought) +
                                    ", \"stars\": " + std::to_string(stars)
                              : "";
  std::string s = "{\"result\": \"" + result + "\", \"kind\": \"" + spec.kind + "\"" + which +
                  ", \"turns\": " + (spec.turns ? "true" : "false") +
                  ", \"game_seconds\": " + number(game_seconds, 2) +
                  ", \"frames\": " + std::to_string(frames) +
                  ", \"shots\": {\"player\": " + std::to_string(player_shots) +
                  ", \"enemy\": " + std::to_string(enemy_shots) +
                  "}, \"enemy_pieces\": {\"destroyed\": " + std::to_string(pieces_destroyed) +
                  ", \"total\": " + std::to_string(pieces_total) +
                  "}, \"soldiers\": {\"player\": " + std::to_string(player_soldiers) +
                  ", \"enemy\": " + std::to_string(enemy_soldiers) +
                  "}, \"battle_gold\": " + std::to_string(battle_gold) +
                  ", \"seed\": " + std::to_string(seed) + ", \"hash\": \"" + hash_text + "\"";
  if (timed)
    s += ", \"clock\": {\"left\": " + number(clock_seconds, 2) +
         ", \"budget\": " + number(budget_seconds, 0) +
         ", \"ran_out\": " + (lost_on_time ? "true" : "false") + "}";
  if (level_round > 0) s += ", \"round\": " + std::to_string(level_round);
  // A league battle has already written its castle as a plain number above, so only the counts are
  // added. Other kinds name family and number together, as in "laser_2", and only when an own
  // castle was chosen.
  if (spec.kind == "league")
    s += ", \"beams\": " + std::to_string(beams) + ", \"missiles\": " + std::to_string(missiles);
  else if (!spec.castle_family.empty())
    s += ", \"castle\": \"" + spec.castle_family + "_" + std::to_string(spec.castle_number) +
         "\", \"beams\": " + std::to_string(beams) + ", \"missiles\": " + std::to_string(missiles);
  if (enemy_missiles > 0 || interceptors > 0)
    s += ", \"defence\": {\"enemy_missiles\": " + std::to_string(enemy_missiles) +
         ", \"exploded\": " + std::to_string(enemy_missile_blasts) +
         ", \"watched\": " + std::to_string(station_watched) +
         ", \"interceptors\": " + std::to_string(interceptors) +
         ", \"intercepts\": " + std::to_string(intercepts) + "}";
  // Quotes, backslashes and control characters are dropped, not escaped, which keeps the line
  // valid JSON. The cast matters: where char is signed, bytes of 0x80 and up would be negative and
  // be dropped as well.
  if (!error.empty()) {
    s += ", \"error\": \"";
    for (char c : error)  // our own texts and object names, kept to plain characters
      if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) s += c;
    s += "\"";
  }
  return s + "}";
}

// The sums are set to zero before adding up, so a second call does not double them. Result, enemy
// shots, enemy missiles, piece total and rounds fought are not touched: the director counts those.
void fill_battle_report(World& world, BattleReport& r) {
  r.game_seconds = world.time().game_time;
  r.frames = static_cast<long long>(world.time().frame);
  r.player_shots = 0;
  for (auto* l : world.find_components<InstanciadorDeDisparosCanon1>())
    r.player_shots += l->shots_fired;
  for (auto* s : world.find_components<instanciadordtirachinas>()) r.player_shots += s->releases;
  r.beams = r.missiles = 0;
  for (auto* l : world.find_components<manejarlaserconcanvaspropio>()) r.beams += l->bursts;
  for (auto* l : world.find_components<controladorlanzadormisiles>()) r.missiles += l->launches;
  r.station_watched = r.interceptors = r.intercepts = 0;
  for (auto* s : world.find_components<radardemisil>()) {
    r.station_watched += s->detected;
    r.interceptors += s->launches;
    r.intercepts += s->intercepts;
  }
  // The castles' own counts of soldiers alive (the ones the battle's end follows).
  GameObject* mine = world.find_with_tag(tags::kCastillomio);
  GameObject* theirs = world.find_with_tag(tags::kCastilloenemigo);
  // When a castle or its component is gone, the soldiers are counted by their tag instead.
  const auto* own = mine ? mine->get<cabarnuetro>() : nullptr;
  const auto* enemy = theirs ? theirs->get<cabar>() : nullptr;
  r.player_soldiers =
      own ? own->numersoladadosmios : static_cast<int>(world.count_with_tag(tags::kSoldadonuestro));
  r.enemy_soldiers = enemy ? enemy->numersoladados1
                           : static_cast<int>(world.count_with_tag(tags::kSoldadoenemigo));
  if (auto* c = controller(world)) {
    r.battle_gold = c->oroakibatalla;
    r.pieces_destroyed = c->porcentajedestruidos;
    // Stars are taken only from a won league match; otherwise the report keeps the value it had.
    if (c->hemosganadogt && c->segupartidaligas) r.stars = c->estees;
  }
  if (GameObject* o = world.find_with_tag(tags::kGameController))
    if (auto* d = o->get<DatosSobreJuego>(); d && d->picked_level_league != 0)
      r.rounds = d->numerorepetirounds;
  r.hash = world_state_hash(world);
  // Mixes the physics state into the hash when the world has that system. The multiplier is odd,
  // so multiplying modulo 2^64 keeps different physics hashes different.
  if (const auto* physics = world.find_system<PhysicsWorld>())
    r.hash ^= physics->state_hash() * 0x9E3779B97F4A7C15ull;
}

// A league battle leaves early with fighting_ set, so it has no chooser list and its own castle is
// not prepared here. For the other kinds chooser_ holds the buttons to press, in order.
void BattleDirector::on_start() {
  report_.seed = spec.seed;
  if (spec.bot && !spec.replay) game_object().add<bot::BattleBot>();  // a replay plays the record
  if (spec.bot && !spec.replay) game_object().add<bot::WeaponBot>();
  if (spec.bot && !spec.replay) game_object().add<bot::SlingshotBot>();
  if (spec.kind == "league") {
    fighting_ = true;  // a league level has no chooser: the map's pick is in the store
    return;
  }
  if (const BattleKind* k = find_battle_kind(spec.kind)) chooser_ = k->chooser(spec);
  prepare_own_castle(world(), spec, spec.fresh_save);
}

// The time limit is tested after the battle itself, so a victory on the very frame the limit is
// reached still counts as a victory.
void BattleDirector::on_frame() {
  if (finished_) return;
  if (!fighting_) {
    answer_chooser();
  } else {
    watch();
  }
  if (!finished_ && world().time().game_time >= spec.max_seconds) finish("none");
}

// Handles at most one button per frame, waiting kTapFrames after each so that one tap can end
// before the next begins. Once the list is empty, one more call switches to fighting, and watch
// starts on the frame after that.
void BattleDirector::answer_chooser() {
  if (wait_ > 0) {
    --wait_;
    return;
  }
  if (chooser_.empty()) {
    fighting_ = true;
    return;
  }
  // Played back, the recorded taps answer it: the director follows the same buttons.
  bot::BotFinger finger(world());
  // In a replay the button is only looked up, not tapped, as a second tap on top of the recorded
  // one would change the battle.
  if (spec.replay ? finger.control(chooser_.front(), nullptr)
                  : finger.tap_control(chooser_.front())) {
    chooser_.erase(chooser_.begin());
    wait_ = bot::BotFinger::kTapFrames;
    tries_ = 0;
  } else if (++tries_ > kChooserTries) {
    report_.error = "the difficulty chooser has no button " + chooser_.front();
    finish("none");
  }
}

// Runs every frame of the fight, because an object that comes and goes between two looks would be
// missed. Each one is remembered by its handle, so it counts once however long it lives.
void BattleDirector::watch() {
  // Once a second: a position gone non-finite ends the battle with a report of where.
  if (world().time().frame % 60 == 0) {
    const std::string bad = non_finite_object(world());
    if (!bad.empty()) {
      report_.error = "a non-finite position on " + bad;
      finish("none");
      return;
    }
  }
  // The key puts the index in the upper 32 bits and the generation in the lower: index 3 with
  // generation 2 gives 0x300000002. The same index with another generation is therefore a new
  // shot.
  for (GameObject* o : world().find_all_with_tag(tags::kProyectilenemigo))
    if (enemy_shots_seen_.insert(std::uint64_t{o->handle().index} << 32 | o->handle().generation)
            .second)
      ++report_.enemy_shots;
  for (GameObject* o : world().find_all_with_tag(tags::kRespawn)) {
    const auto* m = o->get<misilmover12>();
    if (!m) continue;
    const std::uint64_t key = std::uint64_t{o->handle().index} << 32 | o->handle().generation;
    if (enemy_missiles_seen_.insert(key).second) ++report_.enemy_missiles;
    // Blasts have a set of their own, so a missile counts once when seen and once more when
    // segurodebomba is found false, even if both happen on the same frame.
    if (!m->segurodebomba && enemy_missile_blasts_seen_.insert(key).second)
      ++report_.enemy_missile_blasts;
  }
  // Every enemy castle of the battle counts, once (a league level brings one per round, and
  // perhaps a secondary one beside it).
  for (const char* tag : {tags::kCastilloenemigo, tags::kCanonenemigoinsta})
    for (GameObject* enemy : world().find_all_with_tag(tag))
      if (enemy_castles_seen_
              .insert(std::uint64_t{enemy->handle().index} << 32 | enemy->handle().generation)
              .second) {
        // A negative total is treated as zero before adding: starting from -1, a castle of 40
        // pieces gives 40, not 39.
        pieces_total_ = std::max(0, pieces_total_) + count_pieces(*enemy);
        // Only the main castle tag marks a round; a castle with the other tag adds its pieces but
        // no round.
        if (enemy->compare_tag(tags::kCastilloenemigo)) ++rounds_seen_;
      }
  // Kept up to date, so a battle left before its end (a closed window) still says how far it got.
  report_.pieces_total = std::max(0, pieces_total_);
  report_.rounds_fought = rounds_seen_;
  auto* c = controller(world());
  if (!c) return;
  // Should both flags be set, victory stands, since the second finish returns at once.
  if (c->hemosganadogt) finish("victory");
  if (c->hemosperdidoogt) finish("defeat");
}

// The order matters: the director's own totals go in first, then what the world shows, and last
// the kind's report, which can add to or replace the values before it.
void BattleDirector::finish(const std::string& result) {
  if (finished_) return;
  finished_ = true;
  report_.result = result;
  report_.pieces_total = std::max(0, pieces_total_);
  report_.rounds_fought = rounds_seen_;
  fill_battle_report(world(), report_);
  if (const BattleKind* k = find_battle_kind(spec.kind)) k->report(world(), report_);
}

}  // namespace kb
