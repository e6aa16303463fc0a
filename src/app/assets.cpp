#include "app/assets.h"

#include <cstdlib>

namespace kb {

std::string assets_dir() {
  if (const char* env = std::getenv("KEEPBREAKER_ASSETS"); env && *env) return env;
  return KB_ASSETS_DIR;
}

}  // namespace kb
