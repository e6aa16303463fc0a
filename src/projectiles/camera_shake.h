#pragma once
// A shake of the battle camera for big blasts, fading over its duration. It moves the camera by
// an offset of its own and takes it back, so the camera's own moves (panning, travel) go on.
// Players who dislike it turn it off on the settings page ("screen_shake" 0, or reduced motion).
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace kb {

class CameraShake : public Component {
 public:
  float amplitude = 0.5f;   // world units at the start
  float duration = 1.0f;    // seconds
  float frequency = 25.0f;  // new offsets per second

  void on_start() override;
  void on_frame() override;
  void on_destroy() override;

 private:
  void apply(Vec2 offset);
  Ref<Component> camera_;  // the camera's transform is moved through its object
  Vec2 offset_{};
  float age_ = 0, next_ = 0;
  bool enabled_ = true;
  Random random_;
};

}  // namespace kb
