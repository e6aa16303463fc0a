#pragma once
// Looks for a vibration device through SDL's haptic subsystem on a background thread and hands
// it to the Vibration service (or records that there is none). Call once, after start-up.
#include <memory>

namespace kb {

class Vibration;

void start_haptic_probe(std::shared_ptr<Vibration> vibration);
// Waits for the probe and closes the device (before SDL_Quit).
void stop_haptics();

}  // namespace kb
