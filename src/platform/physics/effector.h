#pragma once
// Shared by the force effectors: the dynamic bodies inside an effector's trigger area.
#include <cstdint>
#include <functional>

namespace kb {

class Collider;
class Component;
class Rigidbody;

// Calls `push` once per dynamic body with a solid collider on a layer in `mask` that overlapped
// one of the trigger colliders on the effector's object at the end of the last step.
// Bodies asleep are left out unless `sleeping_too`.
void for_each_body_inside(Component& effector, std::uint32_t mask, bool sleeping_too,
                          const std::function<void(Rigidbody&, const Collider& area)>& push);

// The magnitude for this step: `magnitude` plus a uniform draw in [-variation, variation] from the
// world's generator (no draw when there is no variation).
float varied_magnitude(Component& effector, float magnitude, float variation);

}  // namespace kb
