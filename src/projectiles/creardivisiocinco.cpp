/*
 * Supplies four steps from a list built once and shared by its instances.
 */
#include "projectiles/creardivisiocinco.h"

namespace kb {

const std::vector<Vec2>& creardivisiocinco::steps() const {
  static const std::vector<Vec2> s = {{5, 4}, {6, 6}, {-5, -15}, {-7, -17}};
  return s;
}

}  // namespace kb
