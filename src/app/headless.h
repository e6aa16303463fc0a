#pragma once
#include <cstdint>
#include <string>

#include "app/app.h"

namespace kb {

class World;
struct DisplayOptions;
struct Services;

// The media layer's options for this command line.
DisplayOptions display_options(const AppOptions& options);

// Opens the start scene: the boot scene (its kept objects start at once), then `scene` if given.
bool open_start_scene(World& world, const std::string& scene);

// A deterministic digest of the world's state: every active object's name and pose, quantised.
std::uint64_t world_state_hash(const World& world);

// The name of the first object whose position or rotation is not finite, or "" when all are.
std::string non_finite_object(const World& world);

// Runs the game without window or sound at a fixed 1/60 s frame. Standard output gets one line
// per second of game time (deterministic for a seed); timings go to standard error.
int run_headless(const AppOptions& options, const Services& services);

}  // namespace kb
