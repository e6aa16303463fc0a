#include "content/register.h"

#include "content/sounds/game_sounds.h"

namespace kb {

// Each content area registers its scenes, templates and sounds here.
void register_dev_scenes();
void register_boot_scene();
void register_menu_scenes();
void register_gallery_scene();

void register_all_content() {
  static bool done = false;
  if (done) return;
  done = true;
  register_dev_scenes();
  register_boot_scene();
  register_menu_scenes();
  register_gallery_scene();
  register_game_sounds();
}

}  // namespace kb
