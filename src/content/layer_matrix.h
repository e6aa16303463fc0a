#pragma once
// Which of the game's layers collide: every pair, except shots with shots (split fragments are
// born on their bomb, and a volley never strikes itself) and the limbs of rag dolls with each
// other. Every World of the game is made with it.
#include <cstdint>

#include "platform/core/layers.h"
#include "platform/core/world.h"

namespace kb {

LayerMatrix game_layer_matrix();
// The options a World of the game is made with: its seed, its services and the layer matrix.
WorldOptions game_world_options(std::uint64_t seed, Services services = {});

}  // namespace kb
