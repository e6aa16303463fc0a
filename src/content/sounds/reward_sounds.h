#pragma once
// The sounds of the rewards: a box creaking open with a shimmer, the prize chime, the luck draw's
// spin.
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace kb::reward_sounds {

ClipData box_open();
ClipData prize();
ClipData lucky_draw();

// Their names ("box_open", "prize", "lucky_draw"), and their registration beside the game's.
const std::vector<std::string>& clip_names();
void register_clips();

}  // namespace kb::reward_sounds
