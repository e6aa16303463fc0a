/*
 * Reads the player's options from the settings store, replaces unusable values with defaults, and
 * passes volumes and text scale to the audio and UI systems. It also picks the scene to open
 * first. Options are read afresh on each call; the only state kept here is the set of bad values
 * already logged. A replaced value is not written back to the store.
 */
#include "data/player_settings.h"

#include <mutex>
#include <set>
#include <string>

#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/services/settings.h"
#include "platform/ui/ui_system.h"

namespace kb {
namespace {

// One line per key and bad value in a run, however often the pages read them.
void report(const SettingsStore& s, std::string_view key, std::string_view fallback) {
  // Both statics last for the whole run and are shared by all callers, so the lock covers the set.
  static std::mutex mutex;
  static std::set<std::string> said;
  const std::string value = s.get_string(key);
  std::lock_guard<std::mutex> lock(mutex);
  // The value is part of the entry, so a key that changes from one bad value to another is logged
  // again.
  if (!said.insert(s.file_path() + "\n" + std::string(key) + "=" + value).second) return;
  log_warn("settings file ", s.file_path(), ": ", key, "=", value, " is not a usable value; using ",
           fallback);
}

// A missing key gives the fallback without a log line. Both 0 and 1 are accepted, and NaN fails
// the comparisons and so is reported.
float unit_value(const SettingsStore& s, std::string_view key, float fallback) {
  if (!s.has(key)) return fallback;
  const float v = s.get_float(key, -1.0f);
  if (v >= 0.0f && v <= 1.0f) return v;
  report(s, key, std::to_string(fallback));
  return fallback;
}

// Valid choices run from 0 to count - 1: with a count of 2, a stored 2 is reported and replaced.
// The fallback itself is not checked.
int choice_value(const SettingsStore& s, std::string_view key, int count, int fallback) {
  if (!s.has(key)) return fallback;
  const int v = s.get_int(key, -1);
  if (v >= 0 && v < count) return v;
  report(s, key, std::to_string(fallback));
  return fallback;
}

}  // namespace

PlayerSettings read_player_settings(World& world) {
  const SettingsStore& s = settings(world);
  using P = PlayerSettings;
  P p;
  p.master = unit_value(s, P::kMasterKey, P::kMasterDefault);
  p.effects = unit_value(s, P::kEffectsKey, P::kEffectsDefault);
  p.music = unit_value(s, P::kMusicKey, P::kMusicDefault);
  p.text_size = choice_value(s, P::kTextSizeKey, P::kTextSizes, 0);
  // Switches are stored as 0 or 1. Screen shake is the one that defaults to on.
  p.reduced_motion = choice_value(s, P::kReducedMotionKey, 2, 0) == 1;
  p.screen_shake = choice_value(s, P::kScreenShakeKey, 2, 1) == 1;
  p.guided_battle_seen = choice_value(s, P::kGuidedBattleKey, 2, 0) == 1;
  p.one_button_aim = choice_value(s, P::kOneButtonAimKey, 2, 0) == 1;
  return p;
}

void apply_player_settings(World& world) {
  const PlayerSettings p = read_player_settings(world);
  auto& audio = world.system<AudioSystem>();
  audio.set_master_volume(p.master);
  audio.set_effects_volume(p.effects);
  audio.set_music_volume(p.music);
  world.system<UiSystem>().set_text_scale(p.text_scale());
}

bool reduced_motion(World& world) {
  return read_player_settings(world).reduced_motion;
}

bool one_button_aim(World& world) {
  return read_player_settings(world).one_button_aim;
}

// May write to the store: a player let through on past battles is marked, so the next call returns
// at the first test. Without a game data object the counters are skipped and the flag alone
// decides.
const char* first_scene(World& world) {
  if (read_player_settings(world).guided_battle_seen) return escenas::kMenuPrincipal;
  // A player who has fought battles before (a save from before the guide) needs no lesson.
  if (const DatosSobreJuego* d = DatosSobreJuego::find_by_name(world)) {
    // One counter above zero is enough, wins and losses alike: a single loss with all else at 0
    // opens the menu.
    const std::int32_t fought[] = {d->partidasganadas,     d->partidaperdida,
                                   d->niveltiempoparganas, d->niveltiempoparperdidas,
                                   d->facilnivelganar,     d->facilnivelperder,
                                   d->medionivelganar,     d->medionivelperder,
                                   d->dificilnivelganar,   d->dificilnivelperder,
                                   d->lasernganar,         d->lasernperder,
                                   d->misilnganar,         d->misilnperder};
    for (std::int32_t n : fought)
      if (n > 0) {
        mark_guided_battle_seen(world);
        return escenas::kMenuPrincipal;
      }
  }
  return escenas::kBatallaGuiada;
}

// Stores 1, the only value that read_player_settings takes as seen.
void mark_guided_battle_seen(World& world) {
  settings(world).set_int(PlayerSettings::kGuidedBattleKey, 1);
}

}  // namespace kb
