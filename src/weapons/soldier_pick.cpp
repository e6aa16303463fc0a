/*
 * Chooses a player soldier by a random draw that depends on how many there are.
 */
#include "weapons/soldier_pick.h"

#include <algorithm>

#include "data/vocabulary.h"
#include "platform/core/world.h"

namespace kb {

GameObject* pick_player_soldier(World& world, std::int32_t& count, float& draw) {
  const std::vector<GameObject*> soldiers = world.find_all_with_tag(tags::kSoldadonuestro);
  const int n = static_cast<int>(soldiers.size());
  count = n;
  if (n == 0) return nullptr;
  if (n == 1) return soldiers[0];
  if (n == 2) {
    // Draws 51 to 99 pick the second soldier: 49 chances in 100.
    const int r = world.random().range_int_excl(0, 100);
    draw = static_cast<float>(r);
    return r > 50 ? soldiers[1] : soldiers[0];
  }
  // Both ends are included: with 8 soldiers k runs from 1 to 6, and the last two are never chosen.
  const int k = world.random().range_int(1, std::min(n, 6));
  draw = static_cast<float>(k);
  return soldiers[static_cast<std::size_t>(k - 1)];
}

}  // namespace kb
