#pragma once
// What the camera and scrolling components share: finger movement measured in the pixels of a
// 1080-pixel-high screen (so a drag feels the same in any window), the pinch of two fingers, and
// a clamp that never goes wrong on a range given backwards.
#include <optional>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace kb {

class GameObject;
class InputSystem;
class World;
struct Touch;

namespace scenery {

// Screen pixels to reference pixels (1080 high); 1 when there is no screen yet.
float reference_scale(World& world);

// With exactly two touches: the distance between the fingers' previous positions minus the
// distance between their current ones, in reference pixels (positive when they pinch together).
std::optional<float> pinch_closing(World& world);

// Whether the two touches are the mouse wheel's own fingers, not a hand's.
bool wheel_pinch(const InputSystem& input);

// The one touch moving this frame, when exactly one touch is down and it moved: its movement in
// reference pixels. On the battlefield a touch that began on the interface belongs to it (a
// weapon's slider); a menu scrolls whatever the finger began on.
enum class FromInterface { Ignore, Scroll };
std::optional<Vec2> one_finger_drag(World& world, FromInterface from_interface);

// Clamps v into the range between a and b, whichever of them is the larger (a range given
// backwards is still that range). A NaN bound is ignored; a NaN value gives a finite end (or 0),
// so a bad bound or value never yields NaN.
float clamp_between(float v, float a, float b);

// The world x of a bound object, or `missing` when there is none (a side left open).
float bound_x(const Ref<GameObject>& bound, float missing);

// a / b, or nothing when b is zero or either is not a finite number (a divisor a scene left at 0
// stops that movement instead of sending the layer to infinity).
std::optional<float> safe_divide(float a, float b);

}  // namespace scenery
}  // namespace kb
