/*
 * Builds the services in order of need: the settings file lies in the data folder, and the strings
 * are loaded according to the settings.
 */
#include "app/start_services.h"

#include <memory>

#include "app/app.h"
#include "platform/audio/audio_backend.h"
#include "platform/services/advertising.h"
#include "platform/services/clock.h"
#include "platform/services/data_folder.h"
#include "platform/services/settings.h"
#include "platform/services/vibration.h"
#include "platform/ui/string_table.h"

namespace kb {

bool make_start_services(const AppOptions& opt, const std::string& assets_dir, Services* out,
                         std::string* error) {
  // Filled locally and moved out at the end, so a failed clock leaves *out untouched.
  Services s;
  s.clock = make_device_clock(opt.clock, error);
  if (!s.clock) return false;
  s.data_folder = std::make_shared<DataFolder>(opt.data_dir);
  s.settings = std::make_shared<SettingsStore>(settings_file(*s.data_folder));
  s.strings = std::make_shared<StringTable>();
  load_game_strings(*s.strings, assets_dir, *s.settings);
  s.advertising =
      std::make_shared<OfflineAdvertising>(parse_ad_mode(opt.ads).value_or(AdMode::House));
  s.vibration = std::make_shared<Vibration>();
  // Only the function is stored here; headless runs leave the member at its default.
  if (!opt.headless) s.audio_device = make_sdl_audio;
  *out = std::move(s);
  return true;
}

}  // namespace kb
