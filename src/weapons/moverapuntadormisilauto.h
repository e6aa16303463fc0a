#pragma once
// The automatic missile's aim marker: the player drags it onto the enemy castle. A press within
// 5 units of it holds the camera still until the release; a press on the marker itself drags it
// with the finger.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class PinchZoom;

class moverapuntadormisilauto : public Component {
 public:
  static constexpr float kNear = 5.0f;

  std::int32_t lsayuer = 4;
  bool seguromover = false;
  Ref<PinchZoom> pink;
  Vec2 mouseWorldPoint2{};

  void on_start() override;
  void on_frame() override;
};

}  // namespace kb
