#pragma once
#include <string>

namespace kb {

// The folder of sprites, strings and content data: $KEEPBREAKER_ASSETS if set, else the source
// tree's assets folder the binary was built from.
std::string assets_dir();

}  // namespace kb
