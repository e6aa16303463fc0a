// Background layers and menu scrolling: how far a pinch, a pan or the camera's own travel moves a
// parallax layer, the menu scroller's reach, and the faults a scene's values could cause.
#include <cmath>

#include "content/scenery/backdrops.h"
#include "content/scenery/battle_camera.h"
#include "platform/ui/ui_builder.h"
#include "scenery/pinch_zoom.h"
#include "scenery/scrollautomatico.h"
#include "scenery/scrollparallaxmio.h"
#include "scenery_fixture.h"

namespace kb::test {
namespace {

constexpr Vec2 kMiddle{960, 540};

// A battle camera at its start and one layer at x = 0 with divisors 40 (pinch), 20 (pan) and
// 100 (following the camera).
class ParallaxTest : public SceneryTest {
 protected:
  void SetUp() override {
    SceneryTest::SetUp();
    SceneRegistry::instance().add("test parallax", [](World& w) {
      make_battle_camera(w);
      auto& layer = backdrops::parallax_layer(w, nullptr, "Capa", "backdrop_hills_far", {0, 5},
                                              {100, 10}, backdrops::kFarOrder);
      layer.velocidaddemoverse = 40.0f;
      layer.velocidaddemoverse2 = 20.0f;
      layer.divisordevelociscroll = 100.0f;
    });
    open("test parallax");
    layer_ = world().find_component<scrollparallaxmio>();
    zoom_ = world().find_component<PinchZoom>();
    ASSERT_TRUE(layer_ && zoom_);
  }
  float x() { return layer_->transform().position().x; }
  scrollparallaxmio* layer_ = nullptr;
  PinchZoom* zoom_ = nullptr;
};

TEST_F(ParallaxTest, APinchMovesTheLayerOnlyWhileTheSizeIsStrictlyBetweenFifteenAndFortyOne) {
  EXPECT_EQ(layer_->topeizquier, -15.0f);
  EXPECT_EQ(layer_->topedere, 15.0f);
  EXPECT_EQ(layer_->scriptzoom.get(), zoom_);
  pinch(kMiddle, 200, 280);  // apart by 80: (p - c) / 40 x 0.1
  EXPECT_NEAR(x(), -0.2f, 1e-5f);
  EXPECT_FLOAT_EQ(layer_->transform().position().y, 5.0f);
  camera().orthographic_size = 41.0f;
  pinch(kMiddle, 280, 200);  // the camera zooms out to 42 first, and 42 is outside
  EXPECT_NEAR(x(), -0.2f, 1e-5f);
  camera().orthographic_size = 15.0f;
  pinch(kMiddle, 200, 280);
  EXPECT_NEAR(x(), -0.2f, 1e-5f);
}

TEST_F(ParallaxTest, APanMovesTheLayerWithTheFingerWhileTheCameraIsInsideMinus35To55) {
  drag(kMiddle, {20, 0}, 1);
  EXPECT_NEAR(x(), 1.0f, 1e-5f);  // dx / 20, the other way from the camera
  drag(kMiddle, {60, 0}, 30);     // the camera reaches farLeft (-35) and stops there
  EXPECT_FLOAT_EQ(camera_at().x, -35.0f);
  const float stopped = x();
  drag(kMiddle, {60, 0}, 3);
  EXPECT_EQ(x(), stopped);
  EXPECT_LE(x(), 15.0f);
}

TEST_F(ParallaxTest, WhileManualMovesAreLockedTheLayerFollowsTheCameraEveryFrameToItsBound) {
  zoom_->seguromoverca = false;
  frames(10);  // camera at -15: x - (-15) / 100 each frame
  EXPECT_NEAR(x(), 1.5f, 1e-4f);
  drag(kMiddle, {60, 0}, 5);  // no pan while locked
  EXPECT_EQ(camera_at().x, -15.0f);
  frames(200);
  EXPECT_FLOAT_EQ(x(), 15.0f);
}

TEST_F(ParallaxTest, ZeroDivisorsAndReversedBoundsNeverGiveNaN) {
  layer_->velocidaddemoverse = 0.0f;
  layer_->velocidaddemoverse2 = 0.0f;
  layer_->divisordevelociscroll = 0.0f;
  pinch(kMiddle, 280, 280);  // p - c = 0: 0 / 0
  pinch(kMiddle, 200, 400);
  drag(kMiddle, {30, 0}, 3);
  zoom_->seguromoverca = false;
  frames(3);
  EXPECT_EQ(x(), 0.0f);  // a zero divisor stops that movement
  zoom_->seguromoverca = true;
  layer_->velocidaddemoverse2 = 20.0f;
  layer_->topeizquier = 4.0f;  // the wrong way round
  layer_->topedere = -4.0f;
  drag(kMiddle, {-200, 0}, 5);
  EXPECT_FLOAT_EQ(x(), -4.0f);
  drag(kMiddle, {200, 0}, 5);
  EXPECT_FLOAT_EQ(x(), 4.0f);
  layer_->velocidaddemoverse = 40.0f;
  layer_->orthoZoomSpeed = NAN;
  pinch(kMiddle, 200, 280);
  EXPECT_FLOAT_EQ(x(), 4.0f);
  EXPECT_TRUE(camera_at().finite());
}

TEST_F(SceneryTest, TheMenuScrollerFollowsTheFingerSlowlyWithinThirtyUnitsOfItsStart) {
  SceneRegistry::instance().add("test scroll", [](World& w) {
    GameObject& o = w.create_object("Pagina");
    o.transform().set_position({10, 3});
    o.add<scrollautomatico>();
  });
  open("test scroll");
  auto* s = world().find_component<scrollautomatico>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->topeizquier, -20.0f);
  EXPECT_EQ(s->topedere, 40.0f);
  // A menu page is mostly buttons: a drag that begins on one still scrolls.
  make_panel(make_canvas(world(), "Pagina UI"), "Boton", {0, 0}, {600, 600});
  frames(1);
  drag(kMiddle, {-80, 40}, 1);
  EXPECT_EQ(s->transform().position(), Vec2(12, 3));
  drag(kMiddle, {-400, 0}, 20);
  EXPECT_EQ(s->transform().position(), Vec2(40, 3));
  drag(kMiddle, {400, 0}, 20);
  EXPECT_EQ(s->transform().position(), Vec2(-20, 3));
  pinch(kMiddle, 100, 600);  // two fingers do not scroll
  EXPECT_EQ(s->transform().position(), Vec2(-20, 3));
}

}  // namespace
}  // namespace kb::test
