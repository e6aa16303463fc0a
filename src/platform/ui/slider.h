#pragma once
// A horizontal slider on its object's UiRect: a track, a gold fill and (when draggable) a round
// handle. The value is clamped to [min_value, max_value] on every set.
//   auto& s = obj.add<Slider>(); s.min_value = 10; s.max_value = 80; s.set_value(45);
//   s.target = power_panel; s.on_value_changed = method_name<&Panel::cambiarfuerza>();
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kb {

class Slider final : public Component {
 public:
  float min_value = 0.0f;
  float max_value = 1.0f;
  bool whole_numbers = false;
  bool interactable = true;  // false: display only (bars), touches pass through
  float wheel_step = 0.0f;   // value change per wheel notch over it; 0: a twentieth of the range
  Color track_color = Color::hex(0x0E141B, 0.75f);
  Color fill_color = Color::hex(0xF2B705);
  Color handle_color = Color::hex(0xFFFFFF);
  Ref<Component> target;
  std::string on_value_changed;
  std::function<void(float)> on_value_changed_action;

  float value() const;  // always within the bounds, even if they changed after a set
  // Clamps (NaN reads as the minimum, reversed bounds are ordered) and reports a change.
  void set_value(float v);
  float normalized_value() const;
  void set_normalized_value(float t);
  // Moves the value by `notches` wheel notches (whole-number sliders move at least one unit).
  void step_by_wheel(float notches);

  bool dragging() const { return dragging_; }
  void set_dragging(bool d) { dragging_ = d; }

 private:
  float value_ = 0.0f;
  bool dragging_ = false;
};

}  // namespace kb
