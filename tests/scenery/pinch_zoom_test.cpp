// The battle camera on the development field: pinch and wheel zoom, one-finger and mouse pan,
// the bounds, and the camera travel the battle controller drives.
#include <cmath>

#include "scenery/pinch_zoom.h"
#include "scenery_fixture.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_builder.h"

namespace kb::test {
namespace {

constexpr Vec2 kStart{-15.0f, 15.31f};
constexpr Vec2 kMiddle{960, 540};

class PinchZoomTest : public SceneryTest {
 protected:
  void SetUp() override {
    SceneryTest::SetUp();
    open("camera");
    zoom_ = camera().game_object().get<PinchZoom>();
    ASSERT_NE(zoom_, nullptr);
  }
  float size() { return camera().orthographic_size; }
  PinchZoom* zoom_ = nullptr;
};

TEST_F(PinchZoomTest, SpreadingTwoFingersEightyPixelsAtSizeTwentyGivesNineteenWithoutPanning) {
  EXPECT_EQ(zoom_->posicioninicialcamara, kStart);
  camera().orthographic_size = 20.0f;
  pinch(kMiddle, 200, 280);
  EXPECT_NEAR(size(), 19.0f, 1e-4f);
  EXPECT_EQ(camera_at(), kStart);  // two fingers never pan, and a hand pinch does not shift
  pinch(kMiddle, 280, 200);
  EXPECT_NEAR(size(), 20.0f, 1e-4f);
}

TEST_F(PinchZoomTest, TheSizeNeverLeavesFifteenToFortyTwo) {
  struct Case {
    float from, to, expected;
  } cases[] = {{100, 1900, 15.0f}, {100, 101, 15.0f}, {1900, 100, 42.0f}, {1000, 999, 42.0f}};
  camera().orthographic_size = 36.0f;
  for (const Case& c : cases) {
    // Far beyond what the bounds allow, or a little further at a bound.
    for (int i = 0; i < 3; ++i) pinch(kMiddle, c.from, c.to);
    EXPECT_FLOAT_EQ(size(), c.expected) << c.from << " -> " << c.to;
  }
}

TEST_F(PinchZoomTest, OneFingerPansOppositeToTheCameraWithinTheFieldAndSixUnitsOfTheStart) {
  drag(kMiddle, {120, 60}, 1);  // finger right and up: the camera goes left and down
  EXPECT_NEAR(camera_at().x, kStart.x - 10.0f, 1e-4f);
  EXPECT_NEAR(camera_at().y, kStart.y - 6.0f, 1e-4f);
  drag({200, 200}, {60, 60}, 20);
  EXPECT_FLOAT_EQ(camera_at().x, -35.0f);  // farLeft
  EXPECT_FLOAT_EQ(camera_at().y, kStart.y - 6.0f);
  drag({1800, 1000}, {-80, -60}, 40);
  EXPECT_FLOAT_EQ(camera_at().x, 55.0f);  // farRight
  EXPECT_FLOAT_EQ(camera_at().y, kStart.y + 6.0f);
  // The same with the mouse: it is one finger.
  drag(kMiddle, {24, 0}, 5, InputSystem::kMouseFinger);
  EXPECT_NEAR(camera_at().x, 45.0f, 1e-4f);
}

TEST_F(PinchZoomTest, NoPanWhileAWeaponHoldsTheFingerOrWhenTheTouchBeganOnTheInterface) {
  zoom_->seguromoverca = false;
  drag(kMiddle, {50, 30}, 10);
  EXPECT_EQ(camera_at(), kStart);
  zoom_->seguromoverca = true;
  GameObject& canvas = make_canvas(world(), "Panel de prueba", 3);
  make_panel(canvas, "Panel", {0, 0}, {400, 400}, {0.0f, 0.0f}).get<Image>()->raycast_target = true;
  frames(1);
  drag({100, 100}, {50, 30}, 10);  // began on the panel: a slider or button owns it
  EXPECT_EQ(camera_at(), kStart);
  drag(kMiddle, {12, 0}, 1);
  EXPECT_NEAR(camera_at().x, kStart.x - 1.0f, 1e-4f);
}

TEST_F(PinchZoomTest, TheWheelZoomsAboutThePointer) {
  const Vec2 pointer{1500, 700};
  const Vec2 under = camera().screen_to_world(pointer);
  for (int i = 0; i < 4; ++i) {
    input().post_wheel(1.0f, pointer);
    frames(1);
  }
  frames(10);  // the wheel's fingers lift once it rests
  EXPECT_EQ(input().touch_count(), 0);
  EXPECT_LT(size(), 36.0f - 1.0f);
  const Vec2 now = camera().screen_to_world(pointer);
  EXPECT_NEAR(now.x, under.x, 1e-3f);
  EXPECT_NEAR(now.y, under.y, 1e-3f);
  // Zooming out about the screen's right edge moves the camera left, but never past its bound.
  camera().transform().set_position({-30.0f, 15.31f});
  for (int i = 0; i < 30; ++i) {
    input().post_wheel(-2.0f, {1920, 540});
    frames(1);
  }
  EXPECT_FLOAT_EQ(size(), 42.0f);
  EXPECT_FLOAT_EQ(camera_at().x, -35.0f);
}

TEST_F(PinchZoomTest, ReversedOrMissingBoundsNeverLetTheCameraRunAway) {
  // A scene that gives its bounds the wrong way round still holds the camera between them.
  zoom_->farLeft->transform().set_position({55.0f, 0});
  zoom_->farRight->transform().set_position({-35.0f, 0});
  drag(kMiddle, {-200, 0}, 30);
  EXPECT_FLOAT_EQ(camera_at().x, 55.0f);
  drag(kMiddle, {200, 0}, 30);
  EXPECT_FLOAT_EQ(camera_at().x, -35.0f);
  // A bound that is missing leaves that side open; nothing becomes NaN.
  world().destroy(*zoom_->farLeft.get());
  drag(kMiddle, {240, 0}, 10);
  EXPECT_NEAR(camera_at().x, -35.0f - 200.0f, 1e-3f);
  EXPECT_TRUE(camera_at().finite());
}

// What the battle controller does every frame while its camera travels to the player's side.
class TravelDriver : public Component {
 public:
  Ref<PinchZoom> zoom;
  float timeturno = 0.0f;
  int waited = 0;
  void on_frame() override {
    if (timeturno <= 0.0f) return;
    if (auto* z = zoom.get())
      if (!z->travel_step({-15.0f, 15.31f}, 36.0f, true, timeturno)) ++waited;
  }
};

TEST_F(PinchZoomTest, TheTravelWaitsWhileAFingerIsDownAndTakesTwoSecondsOfTravelInAll) {
  camera().transform().set_position({40.0f, 20.0f});
  camera().orthographic_size = 42.0f;
  zoom_->seguromoverca = false;
  auto& driver = world().create_object("Controlador").add<TravelDriver>();
  driver.zoom = zoom_;
  driver.timeturno = 2.0f;
  frames(30);
  EXPECT_NEAR(driver.timeturno, 1.5f, 0.02f);
  input().post_finger_down(5, kMiddle);
  frames(1);
  const Vec2 held = camera_at();
  const float held_size = size();
  frames(90);
  EXPECT_EQ(driver.waited, 91);
  EXPECT_NEAR(driver.timeturno, 1.5f, 0.02f);
  EXPECT_EQ(camera_at(), held);
  EXPECT_EQ(size(), held_size);
  EXPECT_FALSE(zoom_->seguromoverca);
  input().post_finger_up(5, kMiddle);
  frames(2);  // the lifted finger still shows for one frame
  frames(88);
  EXPECT_GT(driver.timeturno, 0.0f);
  EXPECT_FALSE(zoom_->seguromoverca);
  frames(2);
  EXPECT_LE(driver.timeturno, 0.0f);
  EXPECT_TRUE(zoom_->seguromoverca);  // manual moves allowed again
  EXPECT_NEAR(camera_at().x, -15.0f, 0.2f);
  EXPECT_NEAR(camera_at().y, 15.31f, 0.2f);
  EXPECT_NEAR(size(), 36.0f, 0.15f);
}

TEST(SlerpPosition, TurnsTheDirectionAndMovesTheLength) {
  const Vec2 half = slerp_position({10, 0}, {0, 20}, 0.5f);
  EXPECT_NEAR(half.length(), 15.0f, 1e-4f);
  EXPECT_NEAR(std::atan2(half.y, half.x), kPi / 4, 1e-5f);
  EXPECT_EQ(slerp_position({3, 4}, {0, 0}, 1.0f), Vec2(0, 0));
  EXPECT_TRUE(slerp_position({1, 0}, {-1, 0}, 0.5f).finite());
}

}  // namespace
}  // namespace kb::test
