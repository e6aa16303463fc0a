/*
 * Supplies two steps from a shared list and picks a fragment's name by a draw.
 */
#include "projectiles/creardivisiondemuniciontres.h"

#include "platform/core/world.h"

namespace kb {

const std::vector<Vec2>& creardivisiondemuniciontres::steps() const {
  static const std::vector<Vec2> s = {{5, 4}, {-5, -15}};
  return s;
}

const std::string& creardivisiondemuniciontres::fragment() {
  // Draws 0 to 49 give the ordinary fragment; each call draws again.
  return world().random().range_int(0, 99) < 50 ? municionqueinstanciar
                                                : municionqueinstanciartiemp;
}

}  // namespace kb
