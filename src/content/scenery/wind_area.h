#pragma once
// The wind area of a battlefield, as one template: a trigger area over the whole field with its
// area effector and the wind's controller, and the wind indicator at the top centre of the
// screen (the level 1 to 4 and an arrow for the direction). A battle builder spawns it at its
// wind position and may set the controller's interval limits; the effector pushes to the right
// for a positive wind.
#include "platform/core/math.h"

namespace kb {

namespace wind_area {
inline constexpr const char* kTemplate = "wind_area";
// The area, relative to the template's root (placed at ground level in the field's middle).
inline constexpr Vec2 kAreaSize{300.0f, 160.0f};
inline constexpr Vec2 kAreaOffset{0.0f, 78.0f};

void register_template();
}  // namespace wind_area

}  // namespace kb
