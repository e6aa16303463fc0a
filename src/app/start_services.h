#pragma once
// The start-up wiring: which services the worlds of this run get.
#include <string>

#include "platform/core/services.h"

namespace kb {

struct AppOptions;

// The data folder (--data-dir) and its settings file, the device clock (--clock), the string
// table in the chosen language, the offline advertising provider (--ads), vibration, and the sound
// device for windowed runs. Returns false with a message when the clock start cannot be read (a
// usage error); a missing string table is logged and the texts show their keys.
bool make_start_services(const AppOptions& options, const std::string& assets_dir, Services* out,
                         std::string* error);

}  // namespace kb
