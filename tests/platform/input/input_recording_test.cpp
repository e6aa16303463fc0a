// Recording what the input system takes in and playing it back: every kind of input keeps its
// frame and its values through the JSON, live input is shut out while a recording plays, and a
// damaged or hostile recording is refused.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/world.h"
#include "platform/input/input_recording.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"

namespace kb {
namespace {

using json = nlohmann::json;

struct Fixture {
  World world;
  InputSystem& in = world.system<InputSystem>();
  std::vector<std::string> pressed;
  Fixture() { world.system<RenderSystem>().set_screen_size(1920, 1080); }
  void frame(double dt = 1.0 / 60) {
    world.frame(dt);
    for (auto& b : in.take_button_presses()) pressed.push_back(b);
  }
};

// A run of input of every kind: a tap between frames, a drag, a hover, a wheel turn, back and a
// button, on frames of uneven length (as a window gives them).
void play_some_input(Fixture& f) {
  f.in.post_finger_down(3, {100, 200});
  f.frame(0.02);
  f.in.post_finger_move(3, {150.25f, 210.5f});
  f.frame(0.015);
  f.in.post_finger_up(3, {160, 220});
  f.in.post_pointer_hover({400, 300});
  f.frame(0.02);
  f.in.post_wheel(-1.5f, {960, 540});
  f.in.post_back();
  f.in.post_button_press("BotonLuchar");
  f.in.post_key(Key::Space, true);
  f.frame(0.1);
  f.in.post_key(Key::Space, false);
  f.frame();
}

TEST(InputRecording, RecordsEveryKindWithItsFrameAndPlaysItBackTheSame) {
  Fixture a;
  auto rec = std::make_shared<InputRecording>();
  a.in.set_recording(rec);
  play_some_input(a);
  ASSERT_EQ(rec->frames(), 5);
  ASSERT_EQ(rec->events().size(), 9u);
  EXPECT_EQ(rec->events()[0].frame, 1);  // posted before frame 1: frame 1's input
  EXPECT_EQ(rec->events()[2].frame, 3);
  EXPECT_EQ(rec->events()[6].name, "BotonLuchar");

  // Through the file's JSON and back, then into a fresh world whose live input is ignored.
  std::string why;
  auto copy = InputRecording::from_json(json::parse(rec->to_json().dump()), &why);
  ASSERT_TRUE(copy) << why;
  EXPECT_EQ(copy->to_json(), rec->to_json());
  Fixture b;
  std::shared_ptr<InputRecording> playback = std::move(copy);
  b.in.set_playback(playback);
  b.in.post_finger_down(9, {1, 1});  // live: shut out
  std::vector<Vec2> positions;
  for (long long frame = 1; frame <= 5; ++frame) {
    b.frame(playback->frame_seconds(frame, 1.0 / 60));
    positions.push_back(b.in.pointer_position());
    if (frame == 2) {
      ASSERT_EQ(b.in.touch_count(), 1);
      EXPECT_EQ(b.in.touch(0).finger_id, 3);
      EXPECT_EQ(b.in.touch(0).position, (Vec2{150.25f, 210.5f}));
    }
    if (frame == 4) {
      EXPECT_TRUE(b.in.back_pressed());
      EXPECT_TRUE(b.in.key_pressed(Key::Space));
    }
    if (frame == 5) {
      EXPECT_TRUE(b.in.key_released(Key::Space));
    }
  }
  EXPECT_EQ(b.pressed, std::vector<std::string>{"BotonLuchar"});
  EXPECT_DOUBLE_EQ(b.world.time().real_time, a.world.time().real_time);
  EXPECT_EQ(positions.back(), a.in.pointer_position());
  EXPECT_DOUBLE_EQ(playback->frame_seconds(99, 0.5), 0.5) << "past the end: the fallback";
}

TEST(InputRecording, DamagedOrHostileRecordingsAreRefused) {
  const json good = {{"frames", 2},
                     {"frame_seconds", {{2, 0.016}}},
                     {"events", {{1, "down", 1, 10.0, 20.0}, {2, "button", "B"}}}};
  std::string why;
  ASSERT_TRUE(InputRecording::from_json(good, &why)) << why;
  auto with = [&](const char* key, json value) {
    json j = good;
    j[key] = std::move(value);
    return j;
  };
  const json cases[] = {
      json::array(),
      json{{"frames", 2}},
      with("frames", -1),
      with("frames", 1.5),
      with("frame_seconds", {{1, 0.016}}),  // does not cover the frames
      with("frame_seconds", {{2, -0.1}}),
      with("frame_seconds", {{2, 1e9}}),
      with("frame_seconds", {{0, 0.01}, {2, 0.01}}),
      with("events", {{2, "up", 1, 0.0, 0.0}, {1, "down", 1, 0.0, 0.0}}),  // out of order
      with("events", {{1, "explode"}}),
      with("events", {{1, "down", 1, 1e300, 0.0}}),
      with("events", {{1, "down", 1, 0.0}}),
      with("events", {{1, "wheel", 1e9, 0.0, 0.0}}),
      with("events", {{0, "back"}}),
      with("events", {{1, "button", 5}}),
      with("events", {{1, "key_down", 99}}),
      with("events", {{1, "button", std::string(5000, 'x')}}),
      with("events", {"down"}),
  };
  for (const json& j : cases) {
    SCOPED_TRACE(j.dump());
    why.clear();
    EXPECT_FALSE(InputRecording::from_json(j, &why));
    EXPECT_FALSE(why.empty());
  }
}

}  // namespace
}  // namespace kb
