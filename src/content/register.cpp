/*
 * Gathers the start-up registration of the game's content into one function. Each area keeps its
 * own registering function, reached through a header or a bare declaration here, and they run in a
 * fixed sequence behind a run-once flag. A new area needs its call added to that sequence.
 */
#include "content/register.h"

#include "content/battle/battle_interface.h"
#include "content/castles/castle_templates.h"
#include "content/dev/battle_test_scene.h"
#include "content/dev/cannon_test_scene.h"
#include "content/dev/explosions_scene.h"
#include "content/landscapes/scenery_slots.h"
#include "content/levels/individual_battle.h"
#include "content/levels/league_battle.h"
#include "content/levels/time_battle.h"
#include "content/sounds/game_sounds.h"
#include "content/sounds/music.h"
#include "content/weapons/player_cannon.h"
#include "content/weapons/shield.h"
#include "content/weapons/slingshot.h"

namespace kb {

// Each content area registers its scenes, templates and sounds here.
void register_dev_scenes();
// Declared by hand rather than through a header, so a parameter list that differs from the
// definition goes unnoticed when compiling and shows up at link time.
void register_boot_scene();
void register_menu_scenes();
void register_gallery_scene();
void register_preview_scene();
void register_scenery_content();
void register_camera_scene();
void register_house_adverts();
void register_league_maps();
void register_spawner_slots();
void register_hand_laid_levels();
void register_guided_battle();

void register_all_content() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a nested call returns at once, and a registration that throws
  // is not tried again by a later call.
  done = true;
  register_dev_scenes();
  register_boot_scene();
  register_menu_scenes();
  register_gallery_scene();
  register_preview_scene();
  register_castle_templates();
  player_cannon::register_templates();
  slingshot::register_templates();
  shield::register_templates();
  register_scenery_slots();
  register_game_sounds();
  register_music();
  register_scenery_content();
  register_camera_scene();
  register_house_adverts();
  battle_interface::register_templates();
  register_battle_test_scenes();
  register_cannon_test_scenes();
  register_explosion_scenes();
  individual_battle::register_scene();
  league_battle::register_scenes();
  register_league_maps();
  // The time battle, the spawners templates carry, the hand-laid levels.
  time_battle::register_scene();
  register_spawner_slots();
  register_hand_laid_levels();
  register_guided_battle();
}

}  // namespace kb
