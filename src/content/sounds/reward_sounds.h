#pragma once
// The sounds of the rewards: a box creaking open with a shimmer, the prize chime, the luck draw's
// spin.
#include "platform/audio/audio_backend.h"

namespace kb::reward_sounds {

ClipData box_open();
ClipData prize();
ClipData lucky_draw();

}  // namespace kb::reward_sounds
