// The league maps as a player pans them: every backdrop shows its whole picture (no tree tops or
// peaks cut off), the far layers drift with the camera without ever leaving a gap at either end
// of the road, on phones and tablets alike.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/catalogue.h"
#include "menu_fixture.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/sprite_renderer.h"

namespace kb::test {
namespace {

constexpr const char* kMaps[] = {"menuliga1", "menuliga22", "menuligades33", "menuligalaser",
                                 "menuligamisil"};

class LeagueMapTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    load_content(KB_SOURCE_DIR "/assets");  // the leagues' level tables
  }
  Camera& camera() { return *world_->system<RenderSystem>().main_camera(); }
  GameObject& layer(const char* name) {
    GameObject* o = world_->find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  // Holds an arrow key for that many frames.
  void hold(Key key, int count) {
    world_->system<InputSystem>().post_key(key, true);
    frames(count);
    world_->system<InputSystem>().post_key(key, false);
    frames(1);
  }
  // A finger's tap on level `level`'s node, where the camera shows it.
  void tap_node(int level) {
    GameObject& node = layer(("Nivel" + std::to_string(level + 1)).c_str());
    tap_at(camera().world_to_screen(node.transform().position()), 3);
  }
};

TEST_F(LeagueMapTest, BackdropsShowTheirWholeArtAndCoverTheViewFromTheFirstNodeToTheLast) {
  SpriteLibrary art;
  std::string error;
  ASSERT_TRUE(art.load_folder(KB_SOURCE_DIR "/assets/sprites", &error)) << error;
  art.rasterise(1.0f, 0.1f);  // tiny pictures: only their sizes are read
  write_player_save();
  for (const char* map : kMaps) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{2520, 1080}, std::pair{1440, 1080}}) {
      SCOPED_TRACE(std::string(map) + " at " + std::to_string(w) + "x" + std::to_string(h));
      start(map);
      world_->system<RenderSystem>().set_screen_size(w, h);
      frames(1);
      for (const char* name : {"Lejos", "Cerca"}) {
        auto* s = layer(name).get<SpriteRenderer>();
        ASSERT_NE(s, nullptr);
        const int i = art.find(s->sprite);
        ASSERT_GE(i, 0) << s->sprite;
        // A tile as tall as the art's own height: tiles shorter than that are cropped.
        EXPECT_NEAR(s->size.y, art.frame(i).world_size.y, 0.01f) << name;
      }
      // At either end of the road the layers still cover the whole view.
      for (const char* end : {"farLeft", "farRight"}) {
        Camera& cam = camera();
        cam.transform().set_position({layer(end).transform().position().x, 0.8f});
        frames(1);
        const float half = cam.view_width() * 0.5f, x = cam.transform().position().x;
        for (const char* name : {"Cielo", "Lejos", "Cerca", "Superficie"}) {
          GameObject& l = layer(name);
          const float span = l.get<SpriteRenderer>()->size.x * l.transform().lossy_scale().x;
          const float at = l.transform().position().x;
          EXPECT_LE(at - span * 0.5f, x - half) << name << " at " << end;
          EXPECT_GE(at + span * 0.5f, x + half) << name << " at " << end;
        }
      }
    }
  }
}

TEST_F(LeagueMapTest, FarLayersTravelPartOfTheWayWithTheCameraAndTheNearestLeast) {
  write_player_save();
  start("menuligamisil");
  frames(70);
  const float cam0 = camera().transform().position().x;
  const float sky0 = layer("Cielo").transform().position().x;
  const float far0 = layer("Lejos").transform().position().x;
  const float near0 = layer("Cerca").transform().position().x;
  hold(Key::Right, 60);
  const float moved = camera().transform().position().x - cam0;
  ASSERT_GT(moved, 10.0f);
  const float sky = layer("Cielo").transform().position().x - sky0;
  const float far = layer("Lejos").transform().position().x - far0;
  const float near = layer("Cerca").transform().position().x - near0;
  EXPECT_GT(sky, far);
  EXPECT_GT(far, near);
  EXPECT_GT(near, 0.0f);
  EXPECT_LT(sky, moved);
}

}  // namespace
}  // namespace kb::test

namespace kb::test {
namespace {

TEST_F(LeagueMapTest, ATappedOpenNodePopsAtOnceALockedOneStaysStill) {
  write_player_save({{"recorrerni", open({0, 1})}});
  start("menuliga1");
  frames(70);
  GameObject& locked = layer("Nivel3");
  tap_node(2);
  EXPECT_EQ(locked.transform().local_scale().x, 1.0f);
  GameObject& node = layer("Nivel2");
  tap_node(1);
  EXPECT_GT(node.transform().local_scale().x, 1.05f) << "seen before the battle loads";
  frames(17);
  EXPECT_EQ(node.transform().local_scale().x, 1.0f) << "and settled again";
  EXPECT_EQ(scene(), "menuliga1");
  frames(12);
  EXPECT_EQ(scene(), "Scenemision1");
}

}  // namespace
}  // namespace kb::test
