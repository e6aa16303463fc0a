// Gun turrets and missile-defence stations on a small field: swinging towards what their areas
// detect, firing within range at most every 0.6 s, swinging back; interceptors launched at
// enemy missiles and meeting a real one over the field; watch areas left alone by the field's
// edges.
#include <gtest/gtest.h>

#include <cmath>

#include "../damage/field_fixture.h"
#include "content/catalogue.h"
#include "content/landscapes/landscape_builder.h"
#include "content/projectiles/missile_templates.h"
#include "content/weapons/missile_weapons.h"
#include "platform/physics/rigidbody.h"
#include "projectiles/misilmover12.h"
#include "projectiles/movermisilbuscaautomatica.h"
#include "projectiles/ponerhumodemisil.h"
#include "weapons/crear1.h"
#include "weapons/manejarmisildemovimientoautom.h"
#include "weapons/radardemisil.h"

namespace kb::test {
namespace {

class TurretTest : public FieldTest {
 protected:
  int shots(const char* tag) { return static_cast<int>(w().count_with_tag(tag)); }
  GameObject& turret(const char* name, Vec2 at) {
    GameObject* t = w().spawn(name, at);
    EXPECT_NE(t, nullptr);
    frames(1);
    return *t;
  }
  crear1& aimer(GameObject& t) { return *t.find_child("Torreta")->get<crear1>(); }
  // A shot that hangs where it is put (no gravity, no speed).
  GameObject& hanging(const char* tag, Vec2 at) {
    GameObject& s = striker(at, {0, 0}, tag, 0.2f);
    s.layer = layers::kProjectiles;
    return s;
  }
};

TEST_F(TurretTest, EnemyTurretTurnsAtOnceButFiresOnlyWithinRangeAndAtItsRate) {
  GameObject& t = turret(missile_weapons::kTurretEnemy, {40, 5});
  const float rest = aimer(t).transform().rotation();
  GameObject& bomb = hanging(tags::kProjectil, {40 - 80, 5 + 0.35f});  // 80 units to the left
  frames(30);
  EXPECT_NE(aimer(t).transform().rotation(), rest) << "it swings towards the shot";
  EXPECT_EQ(shots(tags::kProyectilenemigo), 0) << "80 units away: out of its range";
  bomb.transform().set_position({40 - 60, 5 + 0.35f});
  frames(2);
  EXPECT_EQ(shots(tags::kProyectilenemigo), 1);
  seconds(0.5);
  EXPECT_EQ(shots(tags::kProyectilenemigo), 1) << "at most one shot every 0.6 s";
  seconds(0.2);
  EXPECT_EQ(shots(tags::kProyectilenemigo), 2);
  // It points at the shot now (its +x towards it).
  const float r = std::remainder(aimer(t).transform().rotation() - 180.0f, 360.0f);
  EXPECT_NEAR(r, 0.0f, 2.0f);
}

TEST_F(TurretTest, PlayerTurretTracksEnemyShotsAndSwingsBackWhenTheyAreGone) {
  GameObject& t = turret(missile_weapons::kTurretPlayer, {-40, 5});
  const float rest = aimer(t).transform().rotation();
  GameObject& shell = hanging(tags::kProyectilenemigo, {-40 + 30, 5 + 10});
  GameObject& own = hanging(tags::kProjectil, {-40 + 20, 5});  // its own side's: ignored
  frames(20);
  EXPECT_GT(shots(tags::kProjectil), 1) << "within 70 units it fires";
  const Vec2 to = shell.transform().position() - aimer(t).transform().position();
  EXPECT_NEAR(aimer(t).transform().rotation(), std::atan2(to.y, to.x) * 57.29578f, 2.0f);
  w().destroy(shell);
  w().destroy(own);
  seconds(3);
  EXPECT_NEAR(aimer(t).transform().rotation(), rest, 1.0f);
}

TEST_F(TurretTest, StationLaunchesOneInterceptorThatMeetsTheIncomingMissile) {
  GameObject* station = w().spawn(missile_weapons::kStation, {-40, 2});
  ASSERT_NE(station, nullptr);
  auto* radar = station->find_child("Deteccion")->get<radardemisil>();
  seconds(3.1);  // its cool-down at the start
  // Two enemy missiles diving towards the station, the second the newest tracked.
  GameObject* a = w().spawn(missile_templates::kEnemy, {-40 - 14, 22}, -60);
  frames(1);
  GameObject* b = w().spawn(missile_templates::kEnemy, {-40 + 1.5f, 30}, -95);
  for (auto* m : {a, b}) {
    auto* mover = m->get<misilmover12>();
    mover->segurodemovimiento = false;  // they hang there
  }
  frames(3);
  EXPECT_EQ(w().find_components<movermisilbuscaautomatica>().size(), 1u) << "one in flight";
  EXPECT_EQ(radar->sombra.get(), b);
  Ref<GameObject> ra = a, rb = b;
  seconds(6);
  EXPECT_FALSE(rb) << "the interceptor took the tracked missile with it";
  EXPECT_TRUE(ra);
  EXPECT_TRUE(w().find_components<movermisilbuscaautomatica>().empty());
}

// The field's edges remove what leaves it, but a weapon whose watch area reaches past them (a
// turret's radar, the station's) stays where it stands.
TEST_F(TurretTest, WatchAreasReachingPastTheFieldsEdgesKeepTheirWeapons) {
  build_landscape(w().create_object("Paisaje"), *content().landscape("hills"));
  Ref<GameObject> own = w().spawn(missile_weapons::kTurretPlayer, {-61.5f, 6.3f});
  Ref<GameObject> theirs = w().spawn(missile_weapons::kTurretEnemy, {36, 5.1f});
  Ref<GameObject> station = w().spawn(missile_weapons::kStation, {-52.5f, 5.55f});
  Ref<GameObject> falling = &striker({0, -50}, {0, -30});
  seconds(1);
  EXPECT_TRUE(own);
  EXPECT_TRUE(theirs);
  EXPECT_TRUE(station);
  EXPECT_FALSE(falling) << "what leaves the field is still removed";
}

// A real enemy launcher fires its missile along its path at the player's soldiers; the station
// of the player's castle meets it over the field, before its dive.
TEST_F(TurretTest, StationShootsDownAnEnemyMissileBeforeItDivesOntoTheCastle) {
  GameObject* launcher = w().spawn(missile_weapons::kLauncherEnemy, {27.5f, 2.7f});
  ASSERT_NE(launcher, nullptr);
  for (float x : {-56.25f, -47.4f, -40.0f}) w().spawn("soldier_player", {x, 0.4f});
  GameObject* station = w().spawn(missile_weapons::kStation, {-52.5f, 5.55f});
  ASSERT_NE(station, nullptr);
  auto* radar = station->find_child("Deteccion")->get<radardemisil>();
  frames(1);
  auto* enemy = launcher->find_child("Lanzador")->get<manejarmisildemovimientoautom>();
  enemy->timer8 = 4;  // launches in 4 s, not 40
  seconds(4.1);
  ASSERT_EQ(w().count_with_tag(tags::kRespawn), 1u) << "the enemy missile is up";
  Ref<GameObject> missile = w().find_with_tag(tags::kRespawn);
  Vec2 last{};
  for (int i = 0; i < 60 * 10 && missile; ++i) {
    last = missile->transform().position();
    frames(1);
  }
  EXPECT_FALSE(missile);
  EXPECT_GT(last.y, 15.0f) << "met high over the field, not over the castle";
  EXPECT_EQ(radar->launches, 1);
  EXPECT_EQ(radar->intercepts, 1) << "taken down while still armed";
  EXPECT_EQ(w().count_with_tag(tags::kSoldadonuestro), 3u);
  EXPECT_EQ(w().find_components<ponerhumodemisil>().size(), 1u) << "its trail left in the sky";
}

}  // namespace
}  // namespace kb::test
