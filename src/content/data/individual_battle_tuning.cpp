/*
 * Reads the enemy settings of the three difficulties into a local table and stores it in the
 * tuning, marked as read, only if all three were accepted. A refused file changes nothing.
 */
#include "content/data/individual_battle_tuning.h"

#include "content/data/json_reader.h"
#include "content/data/tuning.h"

namespace kb {

namespace {
// The order matters: the index also picks the entry in `difficulty` and in kSetSizes.
constexpr const char* kNames[3] = {"easy", "medium", "hard"};
}

bool read_individual_battle(DataReader& reader, std::string_view text, Tuning& out) {
  nlohmann::json doc;
  if (!reader.parse(text, doc)) return false;
  ObjectReader root(reader, doc, "");
  IndividualBattleTuning t;
  for (int d = 0; d < 3; ++d) {
    const nlohmann::json* entry = root.object(kNames[d], true);
    if (!entry) break;
    ObjectReader r(reader, *entry, root.entry_of(kNames[d]));
    IndividualEnemyTuning& e = t.difficulty[d];
    const std::size_t size = IndividualBattleTuning::kSetSizes[d];
    e.castles = r.texts("castles", size);
    // Demands the exact count, so nine names for easy are refused, not padded. Repeated names
    // count separately.
    if (r.ok() && e.castles.size() != size)
      r.fail("castles", "must name exactly " + std::to_string(size) + " castle layouts");
    for (const std::string& c : e.castles)
      if (r.ok() && !is_content_name(c)) r.fail("castles", "holds a name that is no layout name");
    const Vec2 big = r.range("big_shot_percent", {35, 69}, 0, 100);
    // The cast drops fractions: 35.9 becomes 35.
    e.big_shots_low = static_cast<int>(big.x);
    e.big_shots_high = static_cast<int>(big.y);
    e.reload_seconds = r.number("reload_seconds", 0, 0, 60);
    // The range above lets 0.5 through; this closes the gap between 0 and 1.
    if (r.ok() && e.reload_seconds > 0 && e.reload_seconds < 1)
      r.fail("reload_seconds", "must be 0 (the cannons' own) or from 1 to 60");
    e.turn_cannons = r.integer("turn_cannons", 0, 0, 8);
    r.finish();
  }
  root.finish();
  if (!reader.ok()) return false;
  t.read = true;
  out.individual = t;
  return true;
}

}  // namespace kb
