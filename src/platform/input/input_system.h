#pragma once
// Touches and the pointer, the way the game reads them: a list of touches with position, movement
// since the last frame and phase, plus the primary pointer (the first finger down, or the mouse).
// Positions are screen pixels with the origin at the bottom-left and y up.
//
// Backends (the SDL window, the input script) only post raw finger events; the system turns
// them into phases once per frame, before anything else runs. A finger that goes down and up
// within one frame still shows as began in that frame and ended in the next, so quick taps are
// never lost. Desktop extras map onto the same rules: the mouse is one finger, the wheel is a
// pinch around the pointer (unless the interface takes it first: see set_wheel_handler), Escape
// is "back".
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/world.h"

namespace kb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// The keys desktop players use besides Escape ("back"): arrows, space, tab (with shift) and the
// digits 1 to 9.
enum class Key : int {
  Left,
  Right,
  Up,
  Down,
  Space,
  Tab,
  ShiftTab,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Count
};
// The key of a name ("left", "space", "shift+tab", "1"); false for any other name.
bool key_from_name(std::string_view name, Key* key);

struct Touch {
  long long finger_id = 0;
  Vec2 position{};
  Vec2 delta_position{};  // movement since the last frame, in pixels
  TouchPhase phase = TouchPhase::Began;
  bool over_ui = false;  // began on an interface control (the UI handles it)
};

class InputScript;

class InputSystem : public WorldSystem {
 public:
  static constexpr long long kMouseFinger = -1;
  static constexpr long long kPinchFingerA = -2;
  static constexpr long long kPinchFingerB = -3;

  explicit InputSystem(World& world);
  ~InputSystem() override;

  // --- what the game reads
  int touch_count() const { return static_cast<int>(touches_.size()); }
  // The touch at that index; an index out of range reads as an ended touch at the origin.
  const Touch& touch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }
  bool pointer_down() const { return pointer_down_; }  // went down this frame
  bool pointer_up() const { return pointer_up_; }      // released this frame
  bool pointer_held() const { return pointer_held_; }
  Vec2 pointer_position() const { return pointer_position_; }
  bool back_pressed() const { return back_pressed_; }
  // Keys: held now, gone down this frame, let go this frame. A key pressed and let go within one
  // frame shows as pressed in that frame and released in the next, like a quick tap.
  bool key_held(Key k) const { return flag(held_, k); }
  bool key_pressed(Key k) const { return flag(pressed_, k); }
  bool key_released(Key k) const { return flag(released_, k); }

  // --- what backends post (screen pixels, bottom-left origin)
  void post_finger_down(long long id, Vec2 pos);
  void post_finger_move(long long id, Vec2 pos);
  void post_finger_up(long long id, Vec2 pos, bool cancelled = false);
  void post_pointer_hover(Vec2 pos);
  // Mouse wheel: positive steps spread two fingers around `at` (zoom in), negative pinch them.
  void post_wheel(float steps, Vec2 at);
  // Asked first for every wheel movement, before it becomes a pinch: returns true when it took
  // the steps (a slider under the pointer steps, a button or panel swallows them).
  using WheelHandler = std::function<bool(float steps, Vec2 at)>;
  void set_wheel_handler(WheelHandler handler) { wheel_handler_ = std::move(handler); }
  static bool is_pinch_finger(long long id) { return id == kPinchFingerA || id == kPinchFingerB; }
  void post_back();
  void post_key(Key key, bool down);
  // Scripted presses of a button by its object's name (the interface carries them out).
  void post_button_press(std::string name);
  std::vector<std::string> take_button_presses();

  // Scripted input (--input FILE.json); replaces any earlier script.
  void set_script(std::unique_ptr<InputScript> script);
  InputScript* script() const { return script_.get(); }

  // The interface marks touches that began on it.
  std::vector<Touch>& mutable_touches() { return touches_; }

  // Finger spacing of a wheel pinch at rest, and its change per wheel step.
  static constexpr float kWheelPinchSpan = 0.25f;  // of the screen height
  static constexpr float kWheelMinSpan = 0.08f;    // closer than this, the fingers lift
  static constexpr float kWheelStepFactor = 1.15f;
  static constexpr int kWheelIdleFrames = 6;

  void before_frame() override;

 private:
  enum class Kind { Down, Move, Up, Cancel };
  struct Raw {
    Kind kind;
    long long id;
    Vec2 pos;
  };
  Touch* find(long long id);
  void apply(const Raw& e, std::vector<Raw>& deferred);
  void update_wheel_pinch();
  void update_keys();
  static bool flag(unsigned bits, Key k) {
    return k < Key::Count && (bits >> static_cast<int>(k)) & 1u;
  }

  World& world_;
  std::vector<Touch> touches_;
  std::vector<Raw> queue_, deferred_;
  std::vector<std::string> button_presses_;
  std::unique_ptr<InputScript> script_;
  long long primary_ = 0;  // finger id of the pointer, 0: none
  bool have_primary_ = false;
  bool pointer_down_ = false, pointer_up_ = false, pointer_held_ = false;
  Vec2 pointer_position_{};
  bool back_posted_ = false, back_pressed_ = false;
  std::vector<std::pair<Key, bool>> key_queue_, key_deferred_;
  unsigned held_ = 0, pressed_ = 0, released_ = 0;
  float wheel_steps_ = 0;
  WheelHandler wheel_handler_;
  Vec2 wheel_at_{};
  bool pinch_active_ = false;
  float pinch_span_ = 0;
  Vec2 pinch_centre_{};
  int pinch_idle_ = 0;
};

}  // namespace kb
