#pragma once
// Recipes of the laser's and the missiles' own sounds: the beam's crackle (short, started again
// every frame of a beam over its hum), the missile's engine (a seamless one-second loop), the
// missile's boom and the turret's shot.
#include "platform/audio/synth.h"

namespace kb::weapon_sounds {

ClipData laser_crackle();
ClipData missile_engine();
ClipData missile_boom();
ClipData turret_shot();

}  // namespace kb::weapon_sounds
