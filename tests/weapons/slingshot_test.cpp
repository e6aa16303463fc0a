// The slingshot on a player castle: a finger pulls the loaded projectile back within the bands'
// reach and lets it go; the stock of bombs it draws from, the fall-back to stones, the panel's
// choices and the triple bomb split by a tap.
#include <algorithm>
#include <cmath>

#include "cannon_fixture.h"
#include "damage/destrir.h"
#include "data/datos_sobre_juego.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/spring_joint.h"
#include "scenery/pinch_zoom.h"
#include "weapons/creardivisionbombatirachinas.h"
#include "weapons/instanciadordtirachinas.h"
#include "weapons/lanzartirachinas.h"
#include "weapons/tirainstanciador.h"

namespace kb::test {
namespace {

class Slingshot : public CannonTest {
 protected:
  static constexpr long long kFinger = 77;

  void field(int big = 15, int time = 15, int triple = 15) {
    write_ammo_save(
        15, 7,
        {{"bombagrandeguard", big}, {"bombatiempodguard", time}, {"bombatripledguard", triple}});
    CannonTestSetup s;
    s.player = "slingshot_1";
    start_field(s);
    seconds(1.5);  // the counts are taken and the first stone waits in the cradle
    // The camera on the slingshot, close enough for a finger to pull well inside the screen.
    Camera* cam = world_->system<RenderSystem>().main_camera();
    cam->orthographic_size = 15;
    cam->transform().set_position(anchor() + Vec2{6, 2});
    frames(1);
  }
  instanciadordtirachinas& spawner() { return component<instanciadordtirachinas>(); }
  DatosSobreJuego& store() { return component<DatosSobreJuego>(); }
  lanzartirachinas* loaded() {
    GameObject* root = spawner().loaded.get();
    return root ? root->get_in_children<lanzartirachinas>() : nullptr;
  }
  Vec2 anchor() { return loaded()->catapult.get()->transform().position(); }
  Vec2 shot_at() { return loaded()->transform().position(); }
  InputSystem& input() { return world_->system<InputSystem>(); }
  void press(Vec2 world_point) {
    input().post_finger_down(kFinger, on_screen(world_point));
    frames(1);
  }
  void move(Vec2 world_point) {
    input().post_finger_move(kFinger, on_screen(world_point));
    frames(1);
  }
  void lift(Vec2 world_point) {
    input().post_finger_up(kFinger, on_screen(world_point));
    frames(1);
  }
  void tap(Vec2 world_point) {
    press(world_point);
    lift(world_point);
  }
  // Pulls the loaded projectile `pull` back along `degrees` (the throw's direction) and lets go;
  // returns the projectile.
  GameObject& shoot(float pull = 6, float degrees = 45) {
    lanzartirachinas* l = loaded();
    EXPECT_NE(l, nullptr);
    const Vec2 a = anchor();
    const float r = degrees * 3.14159265f / 180.0f;
    const Vec2 back = a - Vec2{std::cos(r), std::sin(r)} * pull;
    press(shot_at());
    for (int i = 1; i <= 6; ++i) move(a + (back - a) * (static_cast<float>(i) / 6));
    lift(back);
    return l->game_object();
  }
  int named(const char* name) const {
    int n = 0;
    world_->for_each_object([&](const GameObject& o) {
      if (o.name() == name && o.active()) ++n;
    });
    return n;
  }
};

TEST_F(Slingshot, APullIsHeldWithinTheBandsReachAndTheReleaseThrowsOppositeTheFinger) {
  field();
  lanzartirachinas& l = *loaded();
  PinchZoom& zoom = component<PinchZoom>();
  // A press 5 units away or more, in x or in y, takes nothing and leaves the camera free.
  press(shot_at() + Vec2{5.2f, 0});
  EXPECT_FALSE(l.clickedOn);
  EXPECT_TRUE(zoom.seguromoverca);
  lift(shot_at() + Vec2{5.2f, 0});
  // Taken, it follows the finger; 20 units away it stays 9 from the anchor on the finger's line.
  const Vec2 a = anchor();
  press(shot_at() + Vec2{0.5f, 0.3f});
  EXPECT_TRUE(l.clickedOn);
  EXPECT_FALSE(zoom.seguromoverca);
  move(a + Vec2{-3, -1});
  EXPECT_NEAR(distance(shot_at(), a + Vec2{-3, -1}), 0, 0.01f);
  EXPECT_FALSE(l.segurosonidotensar) << "within 4 units: no creak";
  move(a + Vec2{-5, -2});
  EXPECT_TRUE(l.segurosonidotensar) << "beyond 4 units the bands creak, once";
  move(a + Vec2{-3, 0});
  EXPECT_FALSE(l.segurosonidotensar) << "back within 4, the next stretch creaks again";
  const Vec2 far = a + Vec2{-16, -12};  // 20 units
  move(far);
  EXPECT_NEAR(distance(shot_at(), a), 9.0f, 1e-3f);
  EXPECT_NEAR(cross(shot_at() - a, far - a), 0, 1e-2f);
  // Let go, it flies back through the cradle and leaves the bands at the speed it had there.
  lift(far);
  EXPECT_TRUE(zoom.seguromoverca);
  EXPECT_TRUE(spawner().seguroproyectil) << "the next one is due";
  GameObject& stone = l.game_object();
  const Ref<GameObject> gone(stone);
  seconds(1.0);
  ASSERT_TRUE(gone);
  EXPECT_TRUE(l.free());
  EXPECT_FALSE(l.spring) << "the spring is gone";
  EXPECT_EQ(stone.transform().parent(), nullptr);
  EXPECT_FALSE(stone.get<CircleCollider>()->enabled) << "rolling on its capsule now";
  EXPECT_FALSE(stone.get<CircleCollider>()->is_trigger);
  EXPECT_TRUE(stone.get<Destrir>()->enabled) << "its flight's time limit runs from the release";
  // Launched along the line from the finger through the anchor, fast: a full pull throws far.
  const Vec2 v = stone.get<Rigidbody>()->velocity();
  EXPECT_GT(v.x, 15.0f);
  EXPECT_GT(v.y, 0.0f);
  // 5 s after the release the next stone is in the cradle.
  const Ref<GameObject> first(spawner().loaded);
  seconds(3.5);
  EXPECT_EQ(spawner().loads, 1);
  seconds(1.0);
  EXPECT_EQ(spawner().loads, 2);
  EXPECT_NE(loaded(), nullptr);
}

TEST_F(Slingshot, AFullerPullThrowsFasterAndATapInTheCradlePutsTheShotBack) {
  field();
  // Let go where it was taken: back in the cradle, ready to be taken again, nothing thrown.
  lanzartirachinas* l = loaded();
  press(shot_at());
  lift(shot_at());
  seconds(0.5);
  EXPECT_TRUE(l->verle2);
  EXPECT_FALSE(l->free());
  EXPECT_FALSE(spawner().seguroproyectil);
  EXPECT_NEAR(distance(shot_at(), anchor()), 0, 1e-3f);
  float speeds[2] = {};
  const float pulls[2] = {4.0f, 8.0f};
  for (int k = 0; k < 2; ++k) {
    GameObject& s = shoot(pulls[k], 40);
    frames(40);
    speeds[k] = s.get<Rigidbody>()->velocity().length();
    seconds(5.5);
  }
  EXPECT_GT(speeds[1], 1.7f * speeds[0]) << "the bands throw in proportion to the pull";
  EXPECT_EQ(spawner().releases, 2);
}

TEST_F(Slingshot, BombsComeFromTheStockAndTheLastOneFallsBackToStones) {
  field(1, 0, 15);
  tirainstanciador& panel = component<tirainstanciador>();
  // A kind the player has none of cannot be chosen; one they have is, and the store is saved.
  panel.Ponerbomba3();
  EXPECT_EQ(spawner().selected_kind(), 1);
  panel.Ponerbomba2();
  EXPECT_EQ(spawner().selected_kind(), 2);
  shoot();
  seconds(5.2);
  EXPECT_EQ(spawner().loaded.get()->name(), "sling_bomb_big") << "the last big bomb";
  EXPECT_EQ(store().bombagranded, 0);
  EXPECT_EQ(spawner().numero1, 0);
  EXPECT_EQ(spawner().selected_kind(), 1) << "none left: back to stones";
  shoot();
  seconds(5.2);
  EXPECT_NE(spawner().loaded.get()->name().find("sling_stone"), std::string::npos);
  // A kind chosen while its count was there, but spent since (elsewhere): a stone, never a debt.
  store().bombatripled = 0;
  spawner().ponbomba4();
  shoot();
  seconds(5.2);
  EXPECT_NE(spawner().loaded.get()->name().find("sling_stone"), std::string::npos);
  EXPECT_EQ(store().bombatripled, 0);
  EXPECT_EQ(spawner().selected_kind(), 1);
}

TEST_F(Slingshot, ATripleBombSplitsAtTheFirstTapOnceItFlies) {
  field();
  component<tirainstanciador>().Ponerbomba4();
  shoot();
  seconds(5.2);
  ASSERT_EQ(spawner().loaded.get()->name(), "sling_bomb_triple");
  EXPECT_EQ(store().bombatripled, 14);
  auto* split = loaded()->game_object().get<creardivisionbombatirachinas>();
  ASSERT_NE(split, nullptr);
  const Vec2 away = anchor() + Vec2{-8, 8};
  // A tap while it waits in the cradle splits nothing (it opens nothing either: it is away).
  tap(away);
  EXPECT_FALSE(split->segure);
  const Ref<lanzartirachinas> held(loaded());
  GameObject& bomb = shoot(7, 50);
  frames(40);
  ASSERT_TRUE(held);
  ASSERT_TRUE(held.get()->free());
  const Vec2 v = bomb.get<Rigidbody>()->velocity();
  press(away);
  EXPECT_TRUE(split->segure);
  const int fragments = named("bomb_fragment") + named("bomb_fragment_time");
  EXPECT_EQ(fragments, 2);
  // Each fragment leaves at the bomb's velocity plus (5, 4), the other plus (0, -11).
  std::vector<Vec2> seen;
  world_->for_each_object([&](const GameObject& o) {
    if (o.name().rfind("bomb_fragment", 0) == 0 && o.active())
      seen.push_back(o.get<Rigidbody>()->velocity());
  });
  ASSERT_EQ(seen.size(), 2u);
  std::sort(seen.begin(), seen.end(), [](Vec2 a, Vec2 b) { return a.x > b.x; });
  EXPECT_NEAR(seen[0].x, v.x + 5, 1.0f);
  EXPECT_NEAR(seen[1].y - seen[0].y, -15, 1.0f);
  lift(away);
  tap(away);
  EXPECT_EQ(named("bomb_fragment") + named("bomb_fragment_time"), 2) << "one split per bomb";
}

}  // namespace
}  // namespace kb::test
