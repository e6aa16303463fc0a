#pragma once
// The tap that opens a weapon's panel, shared by the laser and the missile launcher: a press this
// frame (not on an interface control) whose point picks the weapon's own tap shape.
#include <cstdint>
#include <vector>

#include "platform/core/game_object.h"

namespace kb::weapon_tap {

// Whether the pointer went down on `own` this frame, through the tap shapes of `layer_mask`.
bool tapped(GameObject& own, std::int32_t layer_mask);
// Every object tagged "paracanvas" and "apuntadores" now.
void gather(World& world, std::vector<Ref<GameObject>>& panels,
            std::vector<Ref<GameObject>>& markers);
// Hides every gathered object still carrying its tag, except `keep_panel` and `keep_marker`.
void hide_others(const std::vector<Ref<GameObject>>& panels,
                 const std::vector<Ref<GameObject>>& markers, const Ref<GameObject>& keep_panel,
                 const Ref<GameObject>& keep_marker);
void set_shown(const Ref<GameObject>& o, bool shown);

}  // namespace kb::weapon_tap
