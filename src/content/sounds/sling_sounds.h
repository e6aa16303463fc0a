#pragma once
// The slingshot's and the shield's sounds (registered with the game's other clips).
#include "platform/audio/synth.h"

namespace kb::sling_sounds {

// The bands stretching: rubber creaking up in pitch.
ClipData band_creak();
// The bands snapping forward as the projectile leaves.
ClipData band_snap();
// The force field swallowing a projectile: an electric crackle with a falling hum.
ClipData shield_zap();

}  // namespace kb::sling_sounds
