#pragma once
// The bot's finger: taps at screen points and on interface controls, posted to the input system
// exactly as a touch screen would post them (one finger of its own, down then up), so they go
// through the same interface and game rules as a person's taps.
#include <string_view>

#include "platform/core/math.h"

namespace kb {
class World;
}

namespace kb::bot {

class BotFinger {
 public:
  static constexpr long long kFinger = 4242;
  // Frames a tap takes before the next one can begin (down, up, and the frame after).
  static constexpr int kTapFrames = 3;

  explicit BotFinger(World& world) : world_(world) {}
  // Taps at a screen point (pixels, bottom-left origin).
  void tap(Vec2 screen);
  // The screen rectangle of the shown interface object of that name, or false.
  bool control(std::string_view name, Vec2* centre, float* left = nullptr, float* width = nullptr,
               float* height = nullptr) const;
  // Taps the middle of the shown control of that name; false if there is none.
  bool tap_control(std::string_view name);
  // Taps the shown slider of that name where its knob stands for `value`; false if there is none.
  bool tap_slider(std::string_view name, float value);

 private:
  World& world_;
};

}  // namespace kb::bot
