/*
 * Gathers raw input events as they are posted and turns them once per frame into the state the
 * game reads. before_frame does that work, and its order matters: the script posts first, the
 * wheel adds its pinch fingers, last frame's ended touches go, the queue is applied, then the keys
 * and the pointer are updated. A lift or release that would hide a press made in the same frame
 * waits in a deferred list and goes ahead of the next frame's queue.
 */
#include "platform/input/input_system.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input_script.h"
#include "platform/render/render_system.h"

namespace kb {

InputSystem::InputSystem(World& world) : world_(world) {}
// Defined here, where InputScript is a complete type, as the unique_ptr member needs to delete it.
InputSystem::~InputSystem() = default;

const Touch& InputSystem::touch(int index) const {
  static const Touch none{0, {}, {}, TouchPhase::Ended, false};
  if (index < 0 || index >= static_cast<int>(touches_.size())) return none;
  return touches_[static_cast<std::size_t>(index)];
}

void InputSystem::post_finger_down(long long id, Vec2 pos) {
  queue_.push_back({Kind::Down, id, pos});
}
void InputSystem::post_finger_move(long long id, Vec2 pos) {
  queue_.push_back({Kind::Move, id, pos});
}
void InputSystem::post_finger_up(long long id, Vec2 pos, bool cancelled) {
  queue_.push_back({cancelled ? Kind::Cancel : Kind::Up, id, pos});
}
void InputSystem::post_pointer_hover(Vec2 pos) {
  // Hover moves the pointer only while no finger owns it.
  if (!have_primary_ && pos.finite()) pointer_position_ = pos;
}
void InputSystem::post_wheel(float steps, Vec2 at) {
  if (!std::isfinite(steps) || !at.finite()) return;
  // Posts between two frames add up, so 3 and then 4 make 7 steps; the clamp limits each post, not
  // the sum, and the last position counts.
  wheel_steps_ += clamp_value(steps, -20.0f, 20.0f);
  wheel_at_ = at;
}
bool key_from_name(std::string_view name, Key* key) {
  static constexpr std::pair<std::string_view, Key> names[] = {
      {"left", Key::Left},         {"right", Key::Right}, {"up", Key::Up},
      {"down", Key::Down},         {"space", Key::Space}, {"tab", Key::Tab},
      {"shift+tab", Key::ShiftTab}};
  for (const auto& [n, k] : names)
    if (n == name) {
      *key = k;
      return true;
    }
  // Works because Digit1 to Digit9 are consecutive in Key: '3' gives Digit1 + 2.
  if (name.size() == 1 && name[0] >= '1' && name[0] <= '9') {
    *key = static_cast<Key>(static_cast<int>(Key::Digit1) + (name[0] - '1'));
    return true;
  }
  return false;
}

void InputSystem::post_key(Key key, bool down) {
  if (key < Key::Count) key_queue_.emplace_back(key, down);
}

void InputSystem::update_keys() {
  pressed_ = released_ = 0;
  std::vector<std::pair<Key, bool>> events;
  // A release held back last frame is older than anything in the queue, so it goes first.
  events.swap(key_deferred_);
  events.insert(events.end(), key_queue_.begin(), key_queue_.end());
  key_queue_.clear();
  for (const auto& [key, down] : events) {
    const unsigned bit = 1u << static_cast<int>(key);
    if (down) {
      if (!(held_ & bit)) pressed_ |= bit;
      held_ |= bit;
    } else if (pressed_ & bit) {
      key_deferred_.emplace_back(key, false);  // seen down for one frame first
    } else if (held_ & bit) {
      held_ &= ~bit;
      released_ |= bit;
    }
  }
}

void InputSystem::post_back() {
  back_posted_ = true;
}
void InputSystem::post_button_press(std::string name) {
  button_presses_.push_back(std::move(name));
}
std::vector<std::string> InputSystem::take_button_presses() {
  std::vector<std::string> out;
  out.swap(button_presses_);
  return out;
}

void InputSystem::set_script(std::unique_ptr<InputScript> script) {
  script_ = std::move(script);
}

Touch* InputSystem::find(long long id) {
  // The pointer returned is good only until touches_ next grows or is erased from.
  for (auto& t : touches_)
    if (t.finger_id == id) return &t;
  return nullptr;
}

void InputSystem::apply(const Raw& e, std::vector<Raw>& deferred) {
  if (!e.pos.finite()) return;
  Touch* t = find(e.id);
  // An ended touch stays listed until the next before_frame, so its id can still be found here.
  bool ended = t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Cancelled);
  switch (e.kind) {
    case Kind::Down:
      if (t && !ended) {  // a repeated down is a move
        apply({Kind::Move, e.id, e.pos}, deferred);
        return;
      }
      if (ended) {  // lifted and put down again within one frame: next frame
        deferred.push_back(e);
        return;
      }
      touches_.push_back({e.id, e.pos, {}, TouchPhase::Began, false});
      return;
    case Kind::Move:
      if (!t || ended) return;
      if (t->phase == TouchPhase::Began) {
        t->position = e.pos;  // a touch that begins reports no movement yet
        return;
      }
      // Several moves in one frame add up: x going from 10 to 14 to 20 gives a delta of 10.
      t->delta_position += e.pos - t->position;
      t->position = e.pos;
      t->phase = TouchPhase::Moved;
      return;
    case Kind::Up:
    case Kind::Cancel:
      if (!t || ended) return;
      if (t->phase == TouchPhase::Began) {  // keep the Began visible for one frame
        // Next frame the touch is Stationary, so the same event then ends it.
        deferred.push_back(e);
        return;
      }
      t->delta_position += e.pos - t->position;
      t->position = e.pos;
      t->phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
      return;
  }
}

void InputSystem::update_wheel_pinch() {
  const float h = static_cast<float>(world_.system<RenderSystem>().screen_height());
  if (wheel_steps_ != 0.0f && wheel_handler_ && wheel_handler_(wheel_steps_, wheel_at_))
    wheel_steps_ = 0;
  if (wheel_steps_ != 0.0f) {
    if (!pinch_active_) {
      // The two fingers land this frame and move from the next one on.
      pinch_active_ = true;
      pinch_span_ = kWheelPinchSpan * h;
      pinch_centre_ = wheel_at_;
      Vec2 half{pinch_span_ * 0.5f, 0};
      queue_.push_back({Kind::Down, kPinchFingerA, pinch_centre_ - half});
      queue_.push_back({Kind::Down, kPinchFingerB, pinch_centre_ + half});
      pinch_idle_ = 0;
      // wheel_steps_ is kept for the next frame's call, as a Down and a Move in one frame would
      // show no movement.
      return;
    }
    // Steps act as powers: on a screen 1080 high a fresh pinch spans 270, and 2 steps widen it to
    // about 357.
    const float next = pinch_span_ * std::pow(kWheelStepFactor, wheel_steps_);
    if (next < kWheelMinSpan * h) {
      // The fingers would nearly touch: they lift, and the steps left start a fresh pinch, so
      // turning the wheel on and on keeps pinching (zooming out never stalls).
      Vec2 half{pinch_span_ * 0.5f, 0};
      queue_.push_back({Kind::Up, kPinchFingerA, pinch_centre_ - half});
      queue_.push_back({Kind::Up, kPinchFingerB, pinch_centre_ + half});
      pinch_active_ = false;
      return;
    }
    pinch_span_ = std::min(next, 8.0f * h);
    wheel_steps_ = 0;
    pinch_idle_ = 0;
    Vec2 half{pinch_span_ * 0.5f, 0};
    queue_.push_back({Kind::Move, kPinchFingerA, pinch_centre_ - half});
    queue_.push_back({Kind::Move, kPinchFingerB, pinch_centre_ + half});
    return;
  }
  // Frames without steps count up, and a move sets the count back to 0; the sixth in a row lifts
  // the fingers.
  if (pinch_active_ && ++pinch_idle_ >= kWheelIdleFrames) {
    Vec2 half{pinch_span_ * 0.5f, 0};
    queue_.push_back({Kind::Up, kPinchFingerA, pinch_centre_ - half});
    queue_.push_back({Kind::Up, kPinchFingerB, pinch_centre_ + half});
    pinch_active_ = false;
  }
}

void InputSystem::before_frame() {
  if (script_) {
    auto& r = world_.system<RenderSystem>();
    script_->feed(static_cast<long long>(world_.time().frame), *this, r.screen_width(),
                  r.screen_height());
  }
  // Runs after the script, whose wheel steps it must see, and before the queue is applied, so its
  // finger events count this frame.
  update_wheel_pinch();

  // Last frame's ended touches leave; the rest are stationary until an event moves them.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) {
                                  return t.phase == TouchPhase::Ended ||
                                         t.phase == TouchPhase::Cancelled;
                                }),
                 touches_.end());
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.delta_position = {};
  }
  std::vector<Raw> events;
  // The swap empties deferred_, so apply can add to it while the old events are replayed.
  events.swap(deferred_);
  events.insert(events.end(), queue_.begin(), queue_.end());
  queue_.clear();
  for (const Raw& e : events) apply(e, deferred_);

  // Posts since the last frame merge into one press, shown for this frame only.
  back_pressed_ = back_posted_;
  back_posted_ = false;
  update_keys();

  // The pointer follows one finger from its start to its end; the next finger to go down after
  // that takes over. Wheel-pinch fingers never become the pointer.
  pointer_down_ = pointer_up_ = false;
  // Looked up by id after apply, which may have moved the touches in memory. A finger that ended
  // this frame is still listed, so its release is reported below.
  Touch* p = have_primary_ ? find(primary_) : nullptr;
  if (!p) {
    have_primary_ = false;
    // Only a touch that begins this frame can take over; a finger already down does not.
    for (auto& t : touches_)
      if (t.phase == TouchPhase::Began && !is_pinch_finger(t.finger_id)) {
        primary_ = t.finger_id;
        have_primary_ = true;
        p = &t;
        break;
      }
  }
  if (p) {
    pointer_position_ = p->position;
    pointer_down_ = p->phase == TouchPhase::Began;
    pointer_up_ = p->phase == TouchPhase::Ended || p->phase == TouchPhase::Cancelled;
    pointer_held_ = !pointer_up_;
  } else {
    pointer_held_ = false;
  }
}

}  // namespace kb
