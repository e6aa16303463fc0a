/*
 * Adds up a league's stars once, as the map starts, and writes the sum beside the possible total.
 */
#include "menus/map_star_count.h"

#include <algorithm>

#include "battle/battle_rules.h"
#include "data/datos_sobre_juego.h"
#include "platform/core/world.h"
#include "platform/ui/string_table.h"
#include "platform/ui/text.h"

namespace kb {

void MapStarCount::on_start() {
  // Each count is cut to 0..3 before adding, so 2, -1 and 7 give 2 + 0 + 3 = 5. Without a store
  // the sum stays 0.
  long long earned = 0;
  if (DatosSobreJuego* d = DatosSobreJuego::find_by_tag(world()))
    if (const LevelStars* stars = battle_rules::league(*d, league).stars)
      for (int i = 0; i < levels; ++i) earned += std::clamp(stars->get(i), 0, 3);
  if (auto* t = text.get())
    t->text = tr(world(), "map.stars_total", {std::to_string(earned), std::to_string(levels * 3)});
}

}  // namespace kb
