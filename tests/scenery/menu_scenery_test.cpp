// Scenery of the menus, through the real game: the league map camera's start and pan, the main
// menu's chosen background and drifting clouds, and the random scenery pieces.
#include <map>
#include <string>

#include "../menus/menu_fixture.h"
#include "content/scenery/backdrops.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "scenery/controldeescenario.h"
#include "scenery/elegirfondooo.h"
#include "scenery/movernubesmenu.h"
#include "scenery/pinchdemenuligas.h"
#include "scenery/scrollparallaxmio.h"

namespace kb::test {
namespace {

class LeagueMapCameraTest : public MenuTest {
 protected:
  // A league map's camera at x = 7 between bounds at -10 and 90, for `league`.
  void start_map(int league) {
    SceneRegistry::instance().add("test league map", [league](World& w) {
      GameObject& left = w.create_object("Izquierda");
      left.transform().set_position({-10, 0});
      GameObject& right = w.create_object("Derecha");
      right.transform().set_position({90, 0});
      GameObject& cam = w.create_object("Main Camera");
      cam.transform().set_position({7, 4});
      cam.add<Camera>().orthographic_size = 10;
      auto& map = cam.add<pinchdemenuligas>();
      map.numeroligaeseste = league;
      map.farLeft = &left;
      map.farRight = &right;
    });
    start("test league map");
    map_ = world_->find_component<pinchdemenuligas>();
    ASSERT_NE(map_, nullptr);
    for (int i = 0; i < 84; ++i) store().posiciocamaraliga1.set(i, 10.0f * i + 5.0f);
  }
  Vec2 at() { return map_->transform().position(); }
  pinchdemenuligas* map_ = nullptr;
};

TEST_F(LeagueMapCameraTest, StartsOverTheLastLevelOfTheFirstUnbrokenRunOfReachedLevels) {
  struct Case {
    int league;
    std::initializer_list<int> reached;
    float x;
  } cases[] = {
      {2, {0, 1, 3}, 15.0f},                     // true, true, false, true: level 1
      {5, {1, 2}, 0.0f},                         // level 0 not reached: x = 0
      {1, {}, 0.0f},         {7, {0, 1}, 7.0f},  // not a league: the camera stays
      {0, {0}, 7.0f},
  };
  for (const Case& c : cases) {
    start_map(c.league);
    LevelFlags* flags[5] = {&store().recorrer, &store().recorrer2, &store().recorrer3,
                            &store().recorrer4, &store().recorrer5};
    for (auto* f : flags) f->fill(false);
    if (c.league >= 1 && c.league <= 5)
      for (int i : c.reached) flags[c.league - 1]->set(i, true);
    frames(50);
    EXPECT_EQ(at().x, 7.0f) << "waits a second for the store";
    frames(12);
    EXPECT_EQ(at(), Vec2(c.x, 4)) << "league " << c.league;
  }
}

TEST_F(LeagueMapCameraTest, EveryReachedLevelAndAnOverlongOrDamagedListStayInBounds) {
  start_map(3);
  store().recorrer3.replace(std::vector<std::uint8_t>(200, 1));  // a save with a longer list
  store().posiciocamaraliga1.set(83, 123.0f);
  frames(62);
  EXPECT_EQ(at().x, 123.0f);  // index 83 is the last one read
  start_map(4);
  store().recorrer4.fill(true);
  store().posiciocamaraliga1.set(83, NAN);
  frames(62);
  EXPECT_EQ(at().x, 0.0f);
  EXPECT_TRUE(logged("not a number"));
}

TEST_F(LeagueMapCameraTest, OneFingerPansTheMapWithinItsBounds) {
  start_map(1);
  frames(62);
  const float x0 = at().x;
  auto& in = world_->system<InputSystem>();
  in.post_finger_down(3, {960, 540});
  frames(1);
  in.post_finger_move(3, {910, 600});
  frames(1);
  EXPECT_NEAR(at().x, x0 + 2.0f, 1e-5f);  // dx / 25, against the finger
  EXPECT_EQ(at().y, 4.0f);
  for (int i = 0; i < 100; ++i) {
    in.post_finger_move(3, {910.0f - 40 * i, 600});
    frames(1);
  }
  EXPECT_EQ(at().x, 90.0f);
  for (int i = 0; i < 200; ++i) {
    in.post_finger_move(3, {910.0f + 40 * i, 600});
    frames(1);
  }
  EXPECT_EQ(at().x, -10.0f);
}

TEST_F(LeagueMapCameraTest, TheWheelAndTheArrowKeysWalkAlongTheRoadAndAHandPinchDoesNot) {
  start_map(1);
  frames(62);
  auto& in = world_->system<InputSystem>();
  float x = at().x;
  in.post_wheel(-1, {960, 540});  // turned towards the player: on along the road
  frames(3);
  EXPECT_GT(at().x, x + 1.0f);
  x = at().x;
  in.post_wheel(2, {960, 540});
  frames(3);
  EXPECT_LT(at().x, x - 2.0f);
  x = at().x;
  in.post_key(Key::Right, true);
  frames(30);
  in.post_key(Key::Right, false);
  frames(1);
  EXPECT_NEAR(at().x, x + 12.0f, 0.5f);  // 24 units a second
  EXPECT_EQ(at().y, 4.0f);
  in.post_key(Key::Left, true);
  frames(400);
  in.post_key(Key::Left, false);
  frames(1);
  EXPECT_EQ(at().x, -10.0f) << "held against the first node, it stops there";
  frames(12);  // the wheel's fingers have lifted
  // Two real fingers spreading apart leave the map where it is.
  in.post_finger_down(11, {800, 540});
  in.post_finger_down(12, {1100, 540});
  frames(1);
  in.post_finger_move(11, {700, 540});
  in.post_finger_move(12, {1300, 540});
  frames(1);
  EXPECT_EQ(at().x, -10.0f);
  in.post_finger_move(11, {900, 540});
  in.post_finger_move(12, {1000, 540});
  frames(1);
  EXPECT_EQ(at().x, -10.0f);
}

TEST_F(MenuTest, TheMainMenuShowsOneLivingBackgroundAndSendsCloudsAcross) {
  start();
  ASSERT_EQ(scene(), "Scenemenudespuesdecarga");
  EXPECT_FALSE(shown("Fondo")) << "the painted page background gives way";
  auto& choose = component<elegirfondooo>();
  int active = 0;
  for (auto* b : {&choose.objetoocanvas1, &choose.objetoocanvas2, &choose.objetoocanvas3}) {
    ASSERT_NE(b->get(), nullptr);
    active += b->get()->active();
  }
  EXPECT_EQ(active, 1);
  EXPECT_NE(world_->system<RenderSystem>().main_camera(), nullptr);
  EXPECT_EQ(world_->find_components<scrollparallaxmio>().size(), 2u);  // the shown one's layers

  auto clouds = [&] { return world_->find_components<Movernubesmenu>(); };
  const std::size_t first = clouds().size();
  EXPECT_GE(first, 3u);
  const float x0 = clouds().front()->transform().position().x;
  frames(60);
  EXPECT_NEAR(clouds().front()->transform().position().x - x0, clouds().front()->speed, 0.01f);
  // The first new cloud comes 20 s after the start, then one every 35 s, from x = -165.
  frames(19 * 60 - 4);
  EXPECT_EQ(clouds().size(), first);
  frames(4);
  ASSERT_EQ(clouds().size(), first + 1);
  const Vec2 spawned = clouds().back()->transform().position();
  EXPECT_NEAR(spawned.x, -165.0f, 0.1f);
  EXPECT_TRUE(spawned.y >= 38 && spawned.y <= 57 && spawned.y == std::floor(spawned.y));
  EXPECT_EQ(choose.esto.y, spawned.y);
  frames(35 * 60 + 30);
  EXPECT_EQ(clouds().size(), first + 2);
  // A cloud that has left every screen is gone, so the sky never fills up.
  for (auto* c : clouds()) c->transform().set_position({backdrops::kCloudDespawnX - 0.01f, 40});
  frames(1);
  EXPECT_TRUE(clouds().empty());
}

TEST_F(MenuTest, BackgroundsAndSceneryPiecesComeWithTheirChances) {
  SceneRegistry::instance().add("test scenery choice", [](World& w) {
    GameObject* pieces[5];
    for (int i = 0; i < 5; ++i) pieces[i] = &w.create_object("Pieza" + std::to_string(i));
    auto& choose = w.create_object("Fondo").add<elegirfondooo>();
    choose.objetoocanvas1 = pieces[0];
    choose.objetoocanvas2 = pieces[1];
    choose.objetoocanvas3 = pieces[2];
    auto& scenery = w.create_object("Escenario").add<controldeescenario>();
    scenery.decidirrr = 11;
    scenery.trozo1 = pieces[3];
    scenery.trozo2 = pieces[4];
  });
  std::map<std::string, int> counts;
  const int runs = 4000;
  for (int seed = 1; seed <= runs; ++seed) {
    World w(WorldOptions{static_cast<std::uint64_t>(seed)});
    w.open_scene("test scenery choice");
    w.frame(1.0 / 60.0);
    std::string shown;
    for (int i = 0; i < 5; ++i)
      if (w.find("Pieza" + std::to_string(i))) shown += std::to_string(i);
    ++counts[shown];
  }
  // One background (1: 49/200, 2: 1/2, 3: 51/200) and one of the two pieces (99/199, 100/199).
  auto share = [&](std::initializer_list<const char*> keys) {
    int n = 0;
    for (auto* k : keys) n += counts[k];
    return n / static_cast<double>(runs);
  };
  EXPECT_NEAR(share({"03", "04"}), 49.0 / 200, 0.025);
  EXPECT_NEAR(share({"13", "14"}), 0.5, 0.025);
  EXPECT_NEAR(share({"23", "24"}), 51.0 / 200, 0.025);
  EXPECT_NEAR(share({"03", "13", "23"}), 99.0 / 199, 0.025);
  EXPECT_EQ(share({"03", "04", "13", "14", "23", "24"}), 1.0);

  // The other modes of the scenery pieces: both shown, or left as the scene has them.
  for (int mode : {9, 10}) {
    World w;
    w.open_scene("test scenery choice");
    w.find_component<controldeescenario>()->decidirrr = mode;
    w.find("Pieza4")->set_active(false);
    w.frame(1.0 / 60.0);
    EXPECT_TRUE(w.find("Pieza3"));
    EXPECT_EQ(w.find("Pieza4") != nullptr, mode == 9) << mode;
  }
}

TEST(Movernubesmenu, DriftsAlongItsOwnXAxis) {
  World w;
  GameObject& o = w.create_object("Nube");
  o.transform().set_pose({1, 2}, 90.0f);
  o.add<Movernubesmenu>().speed = 6;
  for (int i = 0; i < 30; ++i) w.frame(1.0 / 60.0);
  EXPECT_NEAR(o.transform().position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(o.transform().position().y, 5.0f, 1e-4f);
}

}  // namespace
}  // namespace kb::test
