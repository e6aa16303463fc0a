#pragma once
// The real engine in a test, headless on a 1920x1080 screen (so screen pixels are reference
// pixels), with fingers, the mouse and the wheel posted the way the window's event pump posts
// them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/register.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/host/host.h"
#include "platform/render/render_system.h"

namespace kb::test {

class SceneryTest : public ::testing::Test {
 protected:
  void SetUp() override { make_world(1); }

  void make_world(std::uint64_t seed) {
    register_all_content();
    world_.reset();
    world_ = std::make_unique<World>(WorldOptions{seed});
    DisplayOptions opt;
    opt.width = 1920;
    opt.height = 1080;
    opt.headless = true;
    opt.assets_dir = KB_SOURCE_DIR "/assets";
    std::string error;
    ASSERT_TRUE(install_headless_media(*world_, opt, &error)) << error;
  }
  void open(const std::string& scene) {
    ASSERT_TRUE(world_->open_scene(scene));
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world_->frame(1.0 / 60.0);
  }
  World& world() { return *world_; }
  InputSystem& input() { return world_->system<InputSystem>(); }
  Camera& camera() {
    Camera* c = world_->system<RenderSystem>().main_camera();
    EXPECT_NE(c, nullptr);
    return *c;
  }
  Vec2 camera_at() { return camera().transform().position(); }

  // One finger: down (shown as began in the next frame), then moved by `step` in each of
  // `count` frames, then lifted.
  void drag(Vec2 from, Vec2 step, int count, long long finger = 1) {
    input().post_finger_down(finger, from);
    frames(1);
    Vec2 at = from;
    for (int i = 0; i < count; ++i) {
      at += step;
      input().post_finger_move(finger, at);
      frames(1);
    }
    input().post_finger_up(finger, at);
    frames(1);
  }
  // Two fingers put down `from` pixels apart around `centre`, then spread to `to` in one frame.
  void pinch(Vec2 centre, float from, float to) {
    input().post_finger_down(11, centre - Vec2{from * 0.5f, 0});
    input().post_finger_down(12, centre + Vec2{from * 0.5f, 0});
    frames(1);
    input().post_finger_move(11, centre - Vec2{to * 0.5f, 0});
    input().post_finger_move(12, centre + Vec2{to * 0.5f, 0});
    frames(1);
    input().post_finger_up(11, centre - Vec2{to * 0.5f, 0});
    input().post_finger_up(12, centre + Vec2{to * 0.5f, 0});
    frames(1);
  }

  std::unique_ptr<World> world_;
};

}  // namespace kb::test
