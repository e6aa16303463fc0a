/*
 * Sums the answers of the PiecesToCome components in the world, giving zero when there are none.
 */
#include "levels/pieces_to_come.h"

#include "platform/core/world.h"

namespace kb {

int pieces_to_come(const World& world, std::string_view tag, float from_x) {
  int n = 0;
  for (const PiecesToCome* p : world.find_components<PiecesToCome>())
    n += p->pieces_to_come(tag, from_x);
  return n;
}

}  // namespace kb
