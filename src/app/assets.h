#pragma once
#include <string>

namespace kb {

// The folder of sprites, strings and content data: $KEEPBREAKER_ASSETS if set; else "assets"
// beside the binary (the self-contained folder); else "../share/keepbreaker/assets" from the
// binary's folder (the installed package); else the source tree's assets folder the binary was
// built from.
std::string assets_dir();
// The same search for a binary at `executable` (without the variable).
std::string assets_folder_for(const std::string& executable);

}  // namespace kb
