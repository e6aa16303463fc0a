/*
 * Runs the start-up loads in a fixed order, and an unreadable clock start ends them before the
 * game strings are loaded.
 */
#include "app/menu_services.h"

#include "platform/services/clock.h"
#include "platform/services/settings.h"
#include "platform/ui/string_table.h"

namespace kb {

bool setup_menu_services(const std::string& clock_start, const std::string& assets_dir,
                         std::string* error) {
  reload_settings();
  if (!configure_device_clock(clock_start, error)) return false;
  load_game_strings(assets_dir);
  return true;
}

}  // namespace kb
