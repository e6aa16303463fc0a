#pragma once
// A reward pop-up: the gold an enemy piece or soldier paid, written where it fell, rising and
// fading for a moment. The text lives on one shared interface canvas of the battle and follows
// its point of the field on screen, so it stays sharp at any zoom.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace kb {

class RewardPopup : public Component {
 public:
  static constexpr const char* kCanvasName = "CanvasPremios";

  std::string text = "+5";
  Color color = Color::hex(0xF2B705);
  float font_size = 46.0f;
  float rise = 1.5f;      // world units per second
  float lifetime = 1.3f;  // seconds

  void on_start() override;
  void on_frame() override;
  void on_destroy() override;

 private:
  void place();
  Ref<GameObject> label_;
  Vec2 start_{};
  float age_ = 0;
};

}  // namespace kb
