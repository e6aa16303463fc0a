/*
 * Resolves an advert unit from the settings on each call, so nothing is cached here.
 */
#include "economy/ad_units.h"

#include "platform/services/settings.h"

namespace kb::ad_units {

std::string unit(World& world, const char* key, const char* fallback) {
  std::string u = settings(world).get_string(key, fallback);
  return u.empty() ? std::string(fallback) : u;
}

}  // namespace kb::ad_units
