// The scenery's art and interface as a player sees them: every sprite the camera field, the
// clouds, the wind area and the main menu's backdrop name exists, and the wind indicator sits at
// the top centre, clear of the screen's edges, on phones and tablets alike.
#include <string>
#include <vector>

#include "../menus/menu_fixture.h"
#include "content/scenery/backdrops.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "scenery_fixture.h"

namespace kb::test {
namespace {

// Names of sprites that objects of the world ask for (active or not) and that no file gives.
std::vector<std::string> missing_sprites(World& world) {
  auto& render = world.system<RenderSystem>();
  std::string error;
  EXPECT_TRUE(render.load_sprites(&error)) << error;
  std::vector<std::string> missing;
  auto check = [&](const std::string& name) {
    if (!name.empty() && render.sprites().find(name) < 0) missing.push_back(name);
  };
  world.for_each_object([&](const GameObject& o) {
    for (auto* s : o.get_all<SpriteRenderer>()) check(s->sprite);
    for (auto* i : o.get_all<Image>()) check(i->sprite);
  });
  return missing;
}

TEST_F(SceneryTest, TheCameraFieldTheCloudsAndTheWindAreaNameOnlySpritesThatExist) {
  open("camera");
  for (const char* cloud : backdrops::kClouds) ASSERT_NE(world().spawn(cloud), nullptr) << cloud;
  EXPECT_EQ(missing_sprites(world()), std::vector<std::string>{});
}

TEST_F(MenuTest, TheMainMenusBackdropsNameOnlySpritesThatExist) {
  start();
  EXPECT_EQ(missing_sprites(*world_), std::vector<std::string>{});
}

class WindIndicatorAspect : public SceneryTest,
                            public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(WindIndicatorAspect, SitsAtTheTopCentreClearOfTheEdges) {
  auto [w, h] = GetParam();
  world().system<RenderSystem>().set_screen_size(w, h);
  open("camera");
  frames(1);
  GameObject* panel = world().find("PanelViento");
  ASSERT_NE(panel, nullptr);
  const UiBox b = panel->get<UiRect>()->screen_box;
  EXPECT_NEAR(b.centre().x, w * 0.5f, 1.0f);
  EXPECT_GE(b.y + b.h, h * 0.8f) << "near the top";
  EXPECT_LE(b.y + b.h, h * 0.96f) << "clear of the top edge";
  EXPECT_GE(b.x, w * 0.04f);
  // The level and exactly one arrow show; taps on the indicator reach the field.
  ASSERT_NE(world().find("NivelViento"), nullptr);
  EXPECT_EQ(
      (world().find("FlechaIzquierda") != nullptr) + (world().find("FlechaDerecha") != nullptr), 1);
  EXPECT_FALSE(panel->get<Image>()->raycast_target);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindIndicatorAspect,
                         ::testing::Values(std::pair{1920, 1080}, std::pair{2520, 1080},
                                           std::pair{1024, 768}, std::pair{1280, 720}));

}  // namespace
}  // namespace kb::test
