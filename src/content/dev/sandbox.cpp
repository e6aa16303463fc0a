#include "platform/core/world.h"

namespace kb {

// Placeholder until the physics sandbox lands: an empty development scene.
void register_dev_scenes() {
  SceneRegistry::instance().add("sandbox", [](World& world) { world.create_object("ground"); });
}

}  // namespace kb
