// Missiles in flight and the player's launcher on a small field, through their real templates
// and components: the speed curves, the path missile's hand-over, stages and dive, weapons left
// alone for the first 3 s, the blast and its pushes, finger steering, and the launcher's stock,
// reload, selection, destruction and repair.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "../damage/field_fixture.h"
#include "content/projectiles/missile_templates.h"
#include "content/weapons/missile_weapons.h"
#include "damage/destrccioncanon.h"
#include "damage/quitarvida_objetos.h"
#include "damage/recibirdanosyreparar.h"
#include "data/datos_sobre_juego.h"
#include "platform/input/input_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/data_folder.h"
#include "projectiles/enemigotomahauqmanejar.h"
#include "projectiles/explosionmisil1.h"
#include "projectiles/misilmover12.h"
#include "projectiles/movermisil.h"
#include "projectiles/movermisilbuscaautomatica.h"
#include "weapons/controladorlanzadormisiles.h"
#include "weapons/pasartrayectorimisil.h"

namespace kb::test {
namespace {

// Flies missiles through their real templates and movers and checks speed, path, blast and
// steering by reading component fields after a set flight time. The movement tests watch a mover's
// fields frame by frame, while the blast test sets off a bare explosion object among bodies placed
// round it. Tests that go through several cases reopen the field for each, so references taken
// from one world must not be carried into the next. The launcher tests build their own world with
// a canvas, a store and a save folder, then press the launcher's controls and compare stock,
// reload and gold.
class MissileTest : public FieldTest {
 protected:
  GameObject& missile(const char* name, Vec2 at, float rotation = 90) {
    GameObject* m = w().spawn(name, at, rotation);
    EXPECT_NE(m, nullptr);
    return *m;
  }
  // The frame at the end lets the new camera take part in the world before a test converts points
  // with it.
  Camera& camera() {
    GameObject& c = w().create_object("Camara");
    auto& cam = c.add<Camera>();
    cam.orthographic_size = 30;
    c.transform().set_position({0, 10});
    frames(1);
    return cam;
  }
};

// Each mover's speed after a given flight time: flight time x factor, the factor rising once,
// the growth stopping just above its limit.
TEST_F(MissileTest, SpeedCurvesOfTheFourMovers) {
  struct Case {
    const char* mover;
    double at;
    float speed;
  };
  // Movers appear in pairs, an early time and a late one. Movermisil at 3 s must read 6, a factor
  // of 2, while at 9 s it has stopped growing near 14.
  for (const Case& c :
       {Case{"misilmover12", 1.0, 3.0f}, Case{"misilmover12", 7.0, 20.0f},
        Case{"Movermisil", 3.0, 6.0f}, Case{"Movermisil", 9.0, 14.0f},
        Case{"enemigotomahauqmanejar", 1.0, 9.0f}, Case{"enemigotomahauqmanejar", 5.0, 25.0f},
        Case{"movermisilbuscaautomatica", 1.0, 9.0f},
        Case{"movermisilbuscaautomatica", 5.0, 30.0f}}) {
    SCOPED_TRACE(std::string(c.mover) + " at " + std::to_string(c.at));
    open();
    GameObject& o = w().create_object("Misil");
    o.transform().set_pose({0, 200}, 90);
    const std::string m = c.mover;
    // Stays null until a branch below matches, and it is read without a check, so a mover added to
    // the table needs its own branch too.
    const float* speed = nullptr;
    if (m == "misilmover12") speed = &o.add<misilmover12>().altura2;
    if (m == "Movermisil") speed = &o.add<Movermisil>().altura2;
    if (m == "enemigotomahauqmanejar") speed = &o.add<enemigotomahauqmanejar>().altura2;
    if (m == "movermisilbuscaautomatica") speed = &o.add<movermisilbuscaautomatica>().altura2;
    seconds(c.at);
    // 3 % plus 0.1 leaves room for the last growth step: about 0.19 at speed 3 and 0.7 at speed
    // 20.
    EXPECT_NEAR(*speed, c.speed, c.speed * 0.03f + 0.1f);
  }
}

TEST_F(MissileTest, PathMissileClimbsFollowsItsPointsAndDivesOntoTheTarget) {
  GameObject& m = missile(missile_templates::kAuto, {-10, 1});
  auto& p = *m.get<misilmover12>();
  frames(1);
  // Three path points, then the target. The target keeps its x of 30 but has its height replaced
  // by kDiveHeight, and posici4 carries the third point's height, 15.
  p.recibirtrayectoriami({-10, 10}, {0, 20}, {10, 15}, {30, 0});
  EXPECT_EQ(p.objetivo.x, 30);
  EXPECT_EQ(p.objetivo.y, misilmover12::kDiveHeight);
  EXPECT_EQ(p.posici4.y, 15);
  seconds(1.9);
  EXPECT_NEAR(m.transform().rotation(), 90.0f, 0.01f) << "no steering in the first 2 s";
  GameObject& near_target = piece("wood", {31, 0.5f}, {0.5f, 1.0f}, false);
  // p points into the missile, so the loop must test this reference before it reads p; the order
  // of the conditions matters.
  Ref<GameObject> missile_ref(&m);
  bool visited[4] = {};
  for (int f = 0; f < 60 * 20 && missile_ref && p.segurodebomba; ++f) {
    frames(1);
    // The flags are gathered with |= because a stage need not stay set until the flight ends; a
    // single look afterwards could miss one.
    visited[0] |= p.posicione1;
    visited[1] |= p.posicione2;
    visited[2] |= p.posicione3;
    visited[3] |= p.posicione4;
  }
  for (bool v : visited) EXPECT_TRUE(v);
  // The dive point lies 3 below the field's ground: the ground meets it first.
  ASSERT_FALSE(p.segurodebomba) << "it met the ground at its target";
  EXPECT_NEAR(m.transform().position().x, 30.0f, 1.5f);
  frames(3);
  EXPECT_LT(block<QuitarvidaObjetos>(near_target).currenthitpointstablacorte, 25.0f)
      << "the blast reached the plank beside the target";
}

TEST_F(MissileTest, ThePathTriggerHandsOneOfItsTwoPathsAndTheTarget) {
  // Counts how often each path was handed over, told apart by the first point. Fixed seeds vary
  // the choice while keeping the test repeatable; if both paths were equally likely, twelve draws
  // would agree in just 2 of 4096 cases.
  int first = 0, second = 0;
  for (int seed = 1; seed <= 12; ++seed) {
    open(static_cast<std::uint64_t>(seed));
    GameObject* launcher = w().spawn(missile_weapons::kLauncherEnemy, {20, 0.3f});
    frames(2);
    auto* path =
        launcher->find_child("Lanzador")->find_child("Trayectoria")->get<pasartrayectorimisil>();
    // The target is set before the missile exists, so it is in place when the trigger hands the
    // path over.
    path->posici5 = {-25, 0};
    GameObject& m = missile(missile_templates::kEnemy, {20, 0.6f});
    seconds(2.5);
    auto* p = m.get<misilmover12>();
    ASSERT_EQ(path->scrimisil34.get(), p);
    EXPECT_EQ(p->objetivo.x, -25);
    EXPECT_LT(p->posici1.x, 20) << "the enemy's paths head for the player";
    (p->posici1 == path->posici1 ? first : second)++;
  }
  EXPECT_GT(first, 0);
  EXPECT_GT(second, 0);
}

TEST_F(MissileTest, WeaponsSetMissilesOffOnlyAfterThreeSeconds) {
  for (const char* name : {missile_templates::kAuto, missile_templates::kManual}) {
    SCOPED_TRACE(name);
    open();
    GameObject* cannon = w().spawn("cannon_player", {0, 5});
    frames(2);
    // It starts 1.5 below the cannon with its nose up, so its way leads through the cannon while
    // weapons are still ignored.
    GameObject& m = missile(name, {0, 3.5f});
    seconds(2.0);
    // Asking for GuidedMissile works for both templates, whose movers are different types.
    EXPECT_TRUE(m.get<GuidedMissile>()->segurodebomba) << "it passed its own cannon";
    EXPECT_FALSE(cannon->get<DestrccionCanon>()->estadestruido);
  }
}

TEST_F(MissileTest, BlastPushesByDistanceAndSparesPlayerCannonsButNotLaunchers) {
  GameObject& near = piece("wood", {2, 10}, {0.3f, 0.3f}, false);
  GameObject& far = piece("wood", {3, 10}, {0.3f, 0.3f}, false);
  // Without gravity the planks' speed comes from the blast's push alone.
  for (auto* o : {&near, &far}) o->get<Rigidbody>()->gravity_scale = 0;
  GameObject* cannon = w().spawn("cannon_player", {0, 8});
  GameObject* launcher = w().spawn(missile_weapons::kLauncherPlayer, {-1.5f, 10});
  frames(2);
  GameObject& blast = w().create_object("Explosion");
  blast.transform().set_position({0, 10});
  blast.layer = layers::kDetectors;
  auto& area = blast.add<CircleCollider>();
  area.is_trigger = true;
  auto& x = blast.add<explosionmisil1>();
  frames(2);
  // The planks stand 2 and 3 away, the cannon 2 and the launcher 1.5, all nearer than 3.5.
  x.go_off(3.5f);
  frames(2);
  // A plank 2 units away is pushed with 2000, one 3 units away with 3000 (restamucho on top).
  const float m_near = near.get<Rigidbody>()->mass, m_far = far.get<Rigidbody>()->mass;
  // Speed times mass gives the momentum, so the plank's mass drops out: 2000 over one 0.02 s step
  // is 40, and 3000 is 60. The farther plank is pushed harder.
  EXPECT_NEAR(near.get<Rigidbody>()->velocity().x * m_near, 2000 * 0.02f, 4.0f);
  EXPECT_NEAR(far.get<Rigidbody>()->velocity().x * m_far, 3000 * 0.02f, 6.0f);
  EXPECT_FALSE(cannon->get<DestrccionCanon>()->estadestruido);
  EXPECT_TRUE(launcher->get<recibirdanosyreparar>()->destruidomisil);
}

TEST_F(MissileTest, FingerSteeredMissileTurnsTowardsTapsOnly) {
  Camera& cam = camera();
  GameObject& m = missile(missile_templates::kManual, {0, 1});
  seconds(3.5);
  EXPECT_NEAR(m.transform().rotation(), 90.0f, 0.5f) << "no tap yet: straight on";
  auto& input = w().system<InputSystem>();
  const Vec2 right = cam.world_to_screen(m.transform().position() + Vec2{20, 0});
  // Down and up are posted with no frame between them, so this is a tap and no finger stays down
  // to drag the target.
  input.post_finger_down(99, right);
  input.post_finger_up(99, right);
  seconds(1.5);
  // remainder folds the angle into -180 to 180, so a swing slightly past level, say 350, counts as
  // -10 and not as a large angle.
  EXPECT_LT(std::remainder(m.transform().rotation(), 360.0f), 20.0f) << "it swung towards the tap";
  GameObject* mark = w().find("ObjetivoDedo");
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->get<SpriteRenderer>()->enabled) << "the finger's target is shown";
  const Vec2 tapped = cam.screen_to_world(right);
  EXPECT_NEAR(mark->transform().position().x, tapped.x, 0.01f);
  EXPECT_NEAR(mark->transform().position().y, tapped.y, 0.01f);
}

class MissileLauncherTest : public MissileTest {
 protected:
  // Builds the world itself, since the store needs a data folder in the services the world is
  // created with. The clock value in the folder's name keeps saves of earlier runs out.
  void SetUp() override {
    // A field whose store saves into a folder of its own.
    dir_ = ::testing::TempDir() + "kb_missile_launcher_" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    std::filesystem::create_directories(dir_);
    Services services;
    services.data_folder = std::make_shared<DataFolder>(dir_);
    loaded_content();
    world_ = std::make_unique<World>(game_world_options(1, services));
    DisplayOptions opt;
    opt.headless = true;
    opt.assets_dir = KB_SOURCE_DIR "/assets";
    std::string error;
    ASSERT_TRUE(install_headless_media(*world_, opt, &error)) << error;
    GameObject& canvas = w().create_object("Canvas");
    canvas.set_tag(tags::kCanvasbueno);
    battle_ = canvas.add<manejarCanvasprincipalprimero>();
    GameObject& store = w().create_object("Gamemanager");
    store.set_tag(tags::kGameController);
    data_ = &store.add<DatosSobreJuego>();
    // The load has to come before the counts below are set, or it could overwrite them.
    frames(1);  // it loads what there is (nothing)
    data_->misilautomatic = 1;
    data_->misilmanual = 2;
    GameObject* l = w().spawn(missile_weapons::kLauncherPlayer, {-30, 0.3f});
    control_ = l->find_child("Lanzador")->get<controladorlanzadormisiles>();
    seconds(1.5);  // its look-ups
  }
  controladorlanzadormisiles& c() { return *control_.get(); }
  // Counts misilmover12, the automatic missile's mover; the manual missile flies with Movermisil
  // and is not included.
  int flying() { return static_cast<int>(w().find_components<misilmover12>().size()); }

  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string dir_;
  DatosSobreJuego* data_ = nullptr;
  Ref<controladorlanzadormisiles> control_;
};

TEST_F(MissileLauncherTest, LaunchesOnlyWhenReloadedAndTakesTheStock) {
  // With the 1.5 s of SetUp this makes 19.8 s of the 20 s reload.
  seconds(18.3);  // 0.2 s of reload left
  c().fuegomisilmanual();
  frames(1);
  EXPECT_EQ(flying(), 0);
  seconds(0.4);
  EXPECT_TRUE(c().imagendemisilantesdelanzar.get()->active()) << "the ready picture";
  // Despite its name, this call launches whichever kind is selected; here that is the automatic
  // missile, so misilautomatic drops from 1 to 0.
  c().fuegomisilmanual();
  frames(1);
  EXPECT_EQ(flying(), 1);
  EXPECT_EQ(data_->misilautomatic, 0);
  EXPECT_TRUE(std::filesystem::exists(data_->ruta_de_archivo())) << "saved after the launch";
  EXPECT_FALSE(c().tiempo1);
  EXPECT_FALSE(c().imagendemisilantesdelanzar.get()->active());
  // Longer than a full reload, so the picture stays away for lack of stock and not because of the
  // timer.
  seconds(21);
  EXPECT_FALSE(c().imagendemisilantesdelanzar.get()->active()) << "no automatic missile left";
  c().fuegomisilmanual();
  frames(1);
  EXPECT_EQ(c().launches, 1);
}

TEST_F(MissileLauncherTest, TheManualMissileOnceChosenStaysAndRepairAlwaysLeaves20s) {
  // Switched on by hand so that its disappearance can be seen.
  c().objectparaapu.get()->set_active(true);
  c().ponermisilmanualed();
  EXPECT_TRUE(c().bomba2);
  EXPECT_FALSE(c().objectparaapu.get()->active()) << "the marker goes";
  seconds(20);
  c().fuegomisilmanual();
  frames(1);
  EXPECT_EQ(w().find_components<Movermisil>().size(), 1u);
  EXPECT_EQ(data_->misilmanual, 1);
  EXPECT_EQ(data_->misilautomatic, 1) << "nothing selects the automatic one again";
  // Destroyed and repaired.
  auto& damage = *c().reci.get();
  // At 0 the launcher counts as destroyed; the two frames let the components notice it before
  // arre1misill is read.
  damage.danos = 0;
  frames(2);
  EXPECT_FALSE(c().arre1misill);
  // One short of the price of 200, so the repair is refused. With 250 it goes through and leaves
  // 50.
  battle().oroakibatalla = 199;
  c().reperarlanzamisiles();
  EXPECT_FALSE(c().arre1misill);
  battle().oroakibatalla = 250;
  c().reperarlanzamisiles();
  EXPECT_TRUE(c().arre1misill);
  EXPECT_FALSE(damage.destruidomisil);
  EXPECT_EQ(battle().oroakibatalla, 50);
  // No frame has run since the repair, so the timer can be compared exactly.
  EXPECT_EQ(c().timer8, controladorlanzadormisiles::kReloadAfterRepair);
}

}  // namespace
}  // namespace kb::test
