/*
 * Reads the flight values and reload times of the enemy cannons into a local copy and stores it in
 * the tuning only when the whole text was accepted, so a refused file leaves the earlier values in
 * place.
 */
#include "content/data/enemy_cannon_tuning.h"

#include "content/data/json_reader.h"
#include "content/data/tuning.h"

namespace kb {

bool read_enemy_cannon(DataReader& reader, std::string_view text, Tuning& out) {
  nlohmann::json doc;
  if (!reader.parse(text, doc)) return false;
  ObjectReader root(reader, doc, "");
  EnemyShotBallistics b;
  if (const nlohmann::json* shots = root.object("shots", true)) {
    ObjectReader r(reader, *shots, root.entry_of("shots"));
    // The one value without a fallback; the others may be left out.
    b.mass = r.required_number("mass", 0.05f, 1000);
    b.linear_damping = r.number("linear_damping", 0, 0, 10);
    b.gravity_scale = r.number("gravity_scale", 1, 0.05f, 10);
    r.finish();
  }
  // Without this object the struct's own 15 seconds stand. With only "hard": 10 given, easy and
  // medium stay at 15.
  if (const nlohmann::json* reload = root.object("reload_seconds", false)) {
    ObjectReader r(reader, *reload, root.entry_of("reload_seconds"));
    b.reload_easy = r.number("easy", 15, 1, 60);
    b.reload_medium = r.number("medium", 15, 1, 60);
    b.reload_hard = r.number("hard", 15, 1, 60);
    r.finish();
  }
  root.finish();
  if (!reader.ok()) return false;
  out.enemy_shots = b;
  return true;
}

}  // namespace kb
