#pragma once
// Looks for a vibration device through SDL's haptic subsystem on a background thread and hands
// it to the Vibration service (or records that there is none). Call once, after start-up.
#include <memory>

namespace kb {

class Vibration;

void start_haptic_probe(std::shared_ptr<Vibration> vibration);
// Closes the device (before SDL_Quit). A probe still at work is left to finish on its own; then
// the haptic subsystem must not be shut down under it, and this returns false.
bool stop_haptics();

}  // namespace kb
