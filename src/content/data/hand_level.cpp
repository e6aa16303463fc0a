/*
 * Reads a hand-laid level from JSON, checking its names through the optional callbacks and turning
 * them into "castle/" and "landscape/" template names. Rounds are read one by one into a local
 * level, which replaces the caller's only after the last check, that there are enough rounds to
 * fight.
 */
#include "content/data/hand_level.h"

#include "content/catalogue.h"
#include "content/data/json_reader.h"

namespace kb {

namespace {

constexpr float kFieldLimit = 200.0f;

// Reads one placed object, a castle if that key is present and otherwise a mountain. `main_enemy`
// marks a round's first enemy, which must be a castle of kind "enemy"; any other castle must be
// "secondary". Without castle_kind neither rule can be tested for castles, but a mountain in first
// place is still refused.
bool read_object(ObjectReader& r, const HandLevelNames& n, bool main_enemy, HandLevelObject& out) {
  const bool castle = r.has("castle");
  const std::string name = castle ? r.text("castle") : r.text("mountain");
  out.position = r.vec2("pos", {}, kFieldLimit);
  r.finish();
  if (!r.ok()) return false;
  if (name.empty() || !is_content_name(name)) {
    r.fail(castle ? "castle" : "mountain", "must name a castle or a mountain");
    return false;
  }
  if (castle && !n.castle_kind) {
    out.template_name = castle_template(name);  // names unchecked
  } else if (castle) {
    const std::string kind = n.castle_kind(name);
    if (kind.empty()) return r.fail("castle", "names no castle (\"" + name + "\")"), false;
    if (main_enemy && kind != "enemy")
      return r.fail("castle", "the first enemy object is an enemy castle with its controller"),
             false;
    if (!main_enemy && kind != "secondary")
      return r.fail("castle", "only the first enemy object has a castle controller"), false;
    out.template_name = castle_template(name);
  } else {
    if (main_enemy) return r.fail("mountain", "the first enemy object is an enemy castle"), false;
    if (n.mountain_exists && !n.mountain_exists(name))
      return r.fail("mountain", "names no mountain (\"" + name + "\")"), false;
    out.template_name = landscape_template(name);
  }
  return true;
}

}  // namespace

bool read_hand_level(DataReader& reader, std::string_view text, const HandLevelNames& names,
                     HandLevel& out) {
  nlohmann::json doc;
  if (!reader.parse(text, doc)) return false;
  ObjectReader r(reader, doc, "");
  HandLevel l;
  l.kind = r.required_text("kind");
  if (r.ok() && l.kind != "single" && l.kind != "countdown" && l.kind != "attrition")
    r.fail("kind", "must be \"single\", \"countdown\" or \"attrition\"");
  l.difficulty = r.integer("difficulty", 1, 1, 3);
  l.countdown = r.number("countdown", 120, 10, 3600);
  l.rounds = r.integer("rounds", 1, 1, kHandLevelRounds);
  l.bombs = r.integer("bombs", 50, 0, 100);
  l.reload = r.integer("reload", 12, 9, 15);
  // Entries left out keep difficulty 1: [2] gives 2, 1, 1. The loop writes without a bounds check
  // and relies on the limit of 3 passed here.
  if (const nlohmann::json* d = r.array("mountain_difficulty", false, 3)) {
    for (std::size_t i = 0; i < d->size(); ++i) {
      // The type is tested first, since get() throws on a non-number and would cut 2.5 to 2.
      // Comparing as long long keeps a huge value from wrapping into 1..3 when narrowed to int.
      if (!(*d)[i].is_number_integer() || (*d)[i].get<long long>() < 1 ||
          (*d)[i].get<long long>() > 3) {
        r.fail("mountain_difficulty", "must hold difficulties 1..3");
        break;
      }
      l.mountain_difficulty[i] = static_cast<int>((*d)[i].get<long long>());
    }
  }
  const std::string landscape = r.required_text("landscape");
  if (r.ok()) {
    if (names.landscape_exists && !names.landscape_exists(landscape))
      r.fail("landscape", "names no landscape (\"" + landscape + "\")");
    l.landscape = landscape_template(landscape);
  }
  r.each_object("round_list", true, kHandLevelRounds, [&](ObjectReader& rr) {
    HandLevelRound round;
    const std::size_t index = l.round_list.size();
    // The index counts the rounds stored so far: the third round has index 2 and may hold four
    // enemies, the fourth has index 3 and may hold two.
    const std::size_t most = index < 3 ? 4 : 2;
    bool first = true;
    rr.each_object("enemies", true, most, [&](ObjectReader& e) {
      HandLevelObject o;
      if (read_object(e, names, first, o)) round.enemies.push_back(o);
      // Cleared even after a refused object, so the next one is not judged as the main enemy.
      first = false;
    });
    if (rr.ok() && round.enemies.empty()) rr.fail("enemies", "needs the enemy castle");
    const std::string centre = rr.text("centre");
    if (!centre.empty()) {
      if (names.mountain_exists && !names.mountain_exists(centre))
        rr.fail("centre", "names no mountain (\"" + centre + "\")");
      round.centre = landscape_template(centre);
    }
    if (const nlohmann::json* b = rr.object("back")) {
      ObjectReader br(rr.reader(), *b, rr.entry_of("back"));
      read_object(br, names, false, round.back);
    }
    rr.finish();
    l.round_list.push_back(std::move(round));
  });
  r.finish();
  if (!r.ok()) return false;
  // Only attrition uses `rounds`: with 3, a list of two is refused and a list of five passes.
  const int needed = l.kind == "attrition" ? l.rounds : 1;
  if (static_cast<int>(l.round_list.size()) < needed) {
    reader.fail("round_list", "holds fewer rounds than the level fights");
    return false;
  }
  out = std::move(l);
  return true;
}

}  // namespace kb
