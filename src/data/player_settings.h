#pragma once
// The player's own settings of the desktop game, kept in the settings file: the sound mix, the
// text size and the motion of the battle effects. Every value read from the file is checked: a
// value out of its range (or not a number) counts as the default, with one log line per key.
#include <string_view>

namespace kb {

class World;

struct PlayerSettings {
  static constexpr const char* kMasterKey = "volume";
  static constexpr const char* kEffectsKey = "volume_effects";
  static constexpr const char* kMusicKey = "volume_music";
  static constexpr const char* kTextSizeKey = "text_size";
  static constexpr const char* kReducedMotionKey = "reduced_motion";
  static constexpr const char* kScreenShakeKey = "screen_shake";
  static constexpr const char* kGuidedBattleKey =
      "guided_battle";  // 1: the first run's guide was shown
  static constexpr const char* kOneButtonAimKey = "one_button_aim";

  static constexpr float kMasterDefault = 0.8f;
  static constexpr float kEffectsDefault = 1.0f;
  static constexpr float kMusicDefault = 0.6f;
  // The text sizes on offer: normal and large.
  static constexpr int kTextSizes = 2;
  static constexpr float kTextScales[kTextSizes] = {1.0f, 1.25f};

  float master = kMasterDefault;  // 0..1, each
  float effects = kEffectsDefault;
  float music = kMusicDefault;
  int text_size = 0;  // 0 .. kTextSizes - 1
  bool reduced_motion = false;
  bool screen_shake = true;
  bool guided_battle_seen = false;
  // Aiming by taps for players who cannot drag: a tap stops the sweeping angle, a second the
  // sweeping force, and the shot goes.
  bool one_button_aim = false;

  float text_scale() const { return kTextScales[text_size]; }
  // Big shakes of the camera: only with the shake on and the motion not reduced.
  bool shakes() const { return screen_shake && !reduced_motion; }
};

// The settings as the world's settings file holds them, checked.
PlayerSettings read_player_settings(World& world);
// Gives the world's sound and interface the saved mix and text size (every page does this as it
// opens, so a change made in another window of the game counts too).
void apply_player_settings(World& world);
// Shorthands for effects that ask one thing.
bool reduced_motion(World& world);
bool one_button_aim(World& world);
// The scene a natural start opens after the boot scene: the guided first battle until it has
// been shown once, the main menu from then on.
const char* first_scene(World& world);
// Remembers in the settings file that the guided battle has been shown.
void mark_guided_battle_seen(World& world);

}  // namespace kb
