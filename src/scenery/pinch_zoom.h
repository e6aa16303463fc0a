#pragma once
// The battle camera's controls: two fingers (or the mouse wheel) zoom, one finger (or a mouse
// drag) pans within the field's bounds. Lives on the camera's object; the battle controller
// drives the camera's travel between the castles through travel_step().
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace kb {

class Camera;

class PinchZoom : public Component {
 public:
  static constexpr float kMinSize = 15.0f;  // orthographic size, fully zoomed in
  static constexpr float kMaxSize = 42.0f;  // fully zoomed out
  static constexpr float kVerticalRange = 6.0f;

  // Objects whose x values bound the camera's x; a missing one leaves that side open.
  Ref<GameObject> farLeft, farRight;
  float orthoZoomSpeed = 0.1f;
  // One-finger panning allowed; weapons switch it off while a finger is busy with them.
  bool seguromoverca = true;
  // The camera's position before its first frame: the vertical pan is measured from it.
  Vec2 posicioninicialcamara{};

  void on_start() override;
  void on_frame() override;

  // One frame of the camera's travel to `target` at the size the travel aims for, run by the
  // battle controller every frame while `time_left` > 0. While any finger touches the screen it
  // does nothing and returns false (the travel waits and its time does not run). Otherwise it
  // counts the frame off `time_left`, turns the camera towards the target and brings the size
  // nearer to `size` (`shrink_first`: the size test for "too big" runs before the one for "too
  // small"); once the time has run out it allows manual moves again.
  bool travel_step(Vec2 target, float size, bool shrink_first, float& time_left);

 private:
  Camera* camera() const;
  void zoom(float closing, Camera& cam);
  void pan(Vec2 drag);
};

// Spherical interpolation between two positions seen as vectors from the origin: the direction
// turns by `t` of the angle between them and the length moves by `t` of the difference.
Vec2 slerp_position(Vec2 from, Vec2 to, float t);

}  // namespace kb
