#pragma once
// What the menus need from the platform at start-up: the settings store of the data folder,
// the device clock (a fixed start from the command line, or the real clock) and the string table
// with the chosen language.
#include <string>

namespace kb {

// Call after the data folder is known. Returns false with a message when the clock start cannot
// be read (a usage error); a missing string table is logged and the texts show their keys.
bool setup_menu_services(const std::string& clock_start, const std::string& assets_dir,
                         std::string* error);

}  // namespace kb
