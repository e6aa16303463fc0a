#pragma once
// Scenery building blocks shared by the menus and the battlefields: tiled backdrop layers, their
// parallax, and the cloud templates ("cloud_1" .. "cloud_5") that drift across a sky.
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace kb {

class scrollparallaxmio;

namespace backdrops {

inline constexpr const char* kClouds[5] = {"cloud_1", "cloud_2", "cloud_3", "cloud_4", "cloud_5"};
// Sorting orders, back to front.
inline constexpr int kSkyOrder = -100;
inline constexpr int kCloudOrder = -95;
inline constexpr int kFarOrder = -90;
inline constexpr int kNearOrder = -80;

// A sprite repeated across `size` (world units), centred at `position` under `parent`.
GameObject& layer(World& world, GameObject* parent, const std::string& name,
                  const std::string& sprite, Vec2 position, Vec2 size, int order);
// The same layer shifting with pinches and pans; the caller sets its divisors.
scrollparallaxmio& parallax_layer(World& world, GameObject* parent, const std::string& name,
                                  const std::string& sprite, Vec2 position, Vec2 size, int order);

// Clouds leave the scene once their x passes this (every screen's right edge is well before it).
inline constexpr float kCloudDespawnX = 220.0f;

void register_cloud_templates();

}  // namespace backdrops
}  // namespace kb
