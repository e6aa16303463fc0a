/*
 * Turns the words of a battle's options into fields of a BattleSpec, then carries those choices
 * into a loaded world. Parsing only checks and stores, and changes the spec once an option's
 * values have all passed. Later prepare_own_castle writes the missile counts into the store and
 * the castle layouts into the builder, so it needs a world where those objects exist, and skips
 * whichever is absent.
 */
#include "app/own_castle.h"

#include <charconv>

#include "app/battle_director.h"
#include "content/catalogue.h"
#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "levels/game_maneger_crearbatalla.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kb {

namespace {

// The whole word must be a number: "3x" stops short of the end, and a number too big for an int
// gives an error. Since out may be written even when the answer is false, callers parse into
// locals.
bool whole(const std::string& s, int lo, int hi, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && out >= lo && out <= hi;
}

gameManegerCrearbatalla* builder(World& world) {
  GameObject* o = world.find_with_tag(tags::kIndividibata);
  return o ? o->get<gameManegerCrearbatalla>() : nullptr;
}

}  // namespace

int parse_own_castle_option(const std::vector<std::string>& args, std::size_t& i, BattleSpec& spec,
                            std::string* error) {
  const std::string& a = args[i];
  if (a == "--castle") {
    if (i + 2 >= args.size()) return *error = "--castle needs a family and a number", -1;
    const std::string& family = args[i + 1];
    // A limit of 0 marks an unknown family, so the test below refuses it without looking at the
    // number.
    const int most = family == "cannon" ? 8 : family == "laser" || family == "missile" ? 4 : 0;
    int n = 0;
    if (most == 0 || !whole(args[i + 2], 1, most, n))
      return *error = "--castle needs cannon 1..8, laser 1..4 or missile 1..4", -1;
    spec.castle_family = family;
    spec.castle_number = n;
    // Leaves i on the last value, not after it: "--castle laser 2" read at 0 ends with i at 2, and
    // the caller still has to step once.
    i += 2;
    return 1;
  }
  if (a == "--enemy") {
    // A word with a leading dash is taken for the next option, not for a name. Whether the layout
    // exists is only checked in prepare_own_castle.
    if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1][0] == '-')
      return *error = "--enemy needs the name of a castle layout", -1;
    spec.enemy_castle = args[++i];
    return 1;
  }
  if (a == "--missiles") {
    int automatic = 0, manual = 0;
    if (i + 2 >= args.size() || !whole(args[i + 1], 0, 9999, automatic) ||
        !whole(args[i + 2], 0, 9999, manual))
      return *error = "--missiles needs two counts, 0..9999", -1;
    spec.missiles_automatic = automatic;
    spec.missiles_manual = manual;
    i += 2;
    return 1;
  }
  return 0;
}

std::string own_castle_layout(const BattleSpec& spec) {
  if (spec.castle_family != "laser" && spec.castle_family != "missile") return {};
  return spec.castle_family + "_" + std::to_string(spec.castle_number);
}

void prepare_own_castle(World& world, const BattleSpec& spec, bool fresh_save) {
  GameObject* o = world.find_with_tag(tags::kGameController);
  auto* store = o ? o->get<DatosSobreJuego>() : nullptr;
  if (store) {
    int automatic = spec.missiles_automatic, manual = spec.missiles_manual;
    // A negative count means none was asked for, while 0 is a real request. A fresh save with a
    // missile castle and no request gets 12 and 4; any count still negative leaves the store as it
    // was.
    if (automatic < 0 && fresh_save && spec.castle_family == "missile") automatic = 12;
    if (manual < 0 && fresh_save && spec.castle_family == "missile") manual = 4;
    if (automatic >= 0) store->misilautomatic = automatic;
    if (manual >= 0) store->misilmanual = manual;
  }
  auto* b = builder(world);
  if (!b) return;
  // An unknown name changes none of the enemy fields. A known one goes into all forty, so
  // whichever is picked holds that layout.
  if (!spec.enemy_castle.empty() && !content().castle(spec.enemy_castle))
    log_error("no castle layout \"" + spec.enemy_castle + "\": the builder draws the enemy");
  else if (!spec.enemy_castle.empty())
    for (std::string* c : {&b->castilloEnemigo1,  &b->castilloEnemigo2,  &b->castilloEnemigo3,
                           &b->castilloEnemigo4,  &b->castilloEnemigo5,  &b->castilloEnemigo6,
                           &b->castilloEnemigo7,  &b->castilloEnemigo8,  &b->castilloEnemigo9,
                           &b->castilloEnemigo10, &b->castilloEnemigo11, &b->castilloEnemigo12,
                           &b->castilloEnemigo13, &b->castilloEnemigo14, &b->castilloEnemigo15,
                           &b->castilloEnemigo16, &b->castilloEnemigo17, &b->castilloEnemigo18,
                           &b->castilloEnemigo19, &b->castilloEnemigo20, &b->castilloEnemigo21,
                           &b->castilloEnemigo22, &b->castilloEnemigo23, &b->castilloEnemigo24,
                           &b->castilloEnemigo25, &b->castilloEnemigo26, &b->castilloEnemigo27,
                           &b->castilloEnemigo28, &b->castilloEnemigo29, &b->castilloEnemigo30,
                           &b->castilloEnemigo31, &b->castilloEnemigo32, &b->castilloEnemigo33,
                           &b->castilloEnemigo34, &b->castilloEnemigo35, &b->castilloEnemigo36,
                           &b->castilloEnemigo37, &b->castilloEnemigo38, &b->castilloEnemigo39,
                           &b->castilloEnemigo40})
      *c = castle_template(spec.enemy_castle);
  if (spec.castle_family == "cannon") {
    b->llamarcastillo1(spec.castle_number);
  } else if (const std::string layout = own_castle_layout(spec); !layout.empty()) {
    // The chooser's own castle, number 1, becomes this castle.
    b->Castillo1 = castle_template(layout);
    // Always 1, whatever castle_number is: for laser 3 the number is already in the layout's name,
    // "laser_3".
    b->llamarcastillo1(1);
  }
}

}  // namespace kb
