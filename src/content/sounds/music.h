#pragma once
// The game's music: a theme for the menus and one for battles, composed here as note data and
// synthesised at start-up like the sound effects. Each is one seamless loop: every note, echo
// and drum that rings past the end of the loop carries on at its start.
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace kb {

inline constexpr const char* kMenuTheme = "music_menu";
inline constexpr const char* kBattleTheme = "music_battle";

// The themes' clip names.
const std::vector<std::string>& music_clip_names();
// Adds the themes to the clip registry (with the game's other sounds, at start-up).
void register_music();
// One theme made now (for tests and for listening); empty for an unknown name.
ClipData make_theme(const std::string& name);

}  // namespace kb
