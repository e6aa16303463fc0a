#pragma once

namespace kb {

// Registers what the scenery slots of landscape files become (called once at start-up).
void register_scenery_slots();

}  // namespace kb
