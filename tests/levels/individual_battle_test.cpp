// The individual battle: the builder's draws over many seeds (landscape families, mountains per
// difficulty, every castle of every set), and the real scene driven through the difficulty
// chooser's buttons: both castles of the chosen sets, the mountain, the wind, the turn marker,
// the interface a second after the player's castle, and the way back to the main menu.
#include <map>
#include <set>
#include <string>

#include "../menus/menu_fixture.h"
#include "content/castles/castle_info.h"
#include "content/catalogue.h"
#include "data/vocabulary.h"
#include "levels/controladordaire.h"
#include "levels/difficulty_chooser.h"
#include "levels/game_maneger_crearbatalla.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/button.h"
#include "scenery/pinch_zoom.h"

namespace kb::test {
namespace {

using Set = gameManegerCrearbatalla::Set;

// --- the builder alone, every template it names an empty probe that counts its spawns

std::map<std::string, int>& spawned() {
  static std::map<std::string, int> counts;
  return counts;
}

std::string probe(const std::string& name) {
  const std::string t = "probe/" + name;
  if (!TemplateRegistry::instance().find(t))
    TemplateRegistry::instance().add(t, [t](GameObject&) { ++spawned()[t]; });
  return t;
}

struct LoneBuilder {
  World world;
  gameManegerCrearbatalla* b = nullptr;
  explicit LoneBuilder(std::uint64_t seed) : world(WorldOptions{seed}) {
    GameObject& o = world.create_object("Constructor");
    o.set_tag(tags::kIndividibata);
    b = &o.add<gameManegerCrearbatalla>();
    for (Set set : {Set::PlayerEasy, Set::PlayerMedium, Set::PlayerHard, Set::EnemyEasy,
                    Set::EnemyMedium, Set::EnemyHard}) {
      int n = 0;
      for (std::string* name : b->set(set))
        *name = probe(std::to_string(static_cast<int>(set)) + "-" + std::to_string(++n));
    }
    for (int f = 1; f <= 3; ++f) {
      int n = 0;
      for (std::string* name : b->landscapes(f))
        *name = probe("landscape" + std::to_string(f) + "-" + std::to_string(++n));
      n = 0;
      for (std::string* name : b->mountains(f))
        *name = probe("mountain" + std::to_string(f) + "-" + std::to_string(++n));
    }
    b->objectcreaaire = probe("wind");
    b->canvasprinci = probe("interface");
    GameObject& at = world.create_object("Origen");
    b->miposicion = b->posicionEnemigo1facil = b->posicionincicialmontanacentro = b->posicionfondo =
        b->posiciondeaire = &at;
    world.frame(1.0 / 60.0);  // the builder starts and picks the landscape
  }
};

int family_of(const gameManegerCrearbatalla& b) {
  return (b.espaisaje1 ? 1 : 0) + (b.espaisaje2 ? 2 : 0) + (b.espaisaje3 ? 3 : 0) +
         10 * ((b.espaisaje1 + b.espaisaje2 + b.espaisaje3) != 1);
}

TEST(IndividualBattleDraws, LandscapeFamiliesComeOneThirdEachOverManySeeds) {
  spawned().clear();
  const int runs = 3000;
  std::map<int, int> families;
  for (int seed = 1; seed <= runs; ++seed) {
    LoneBuilder s(static_cast<std::uint64_t>(seed) * 7919);
    const int f = family_of(*s.b);
    ASSERT_GE(f, 1);
    ASSERT_LE(f, 3) << "exactly one family";
    ++families[f];
    // The landscape placed is one of that family's.
    int placed = 0;
    for (std::string* name : s.b->landscapes(f)) placed += s.world.find(*name) != nullptr;
    ASSERT_EQ(placed, 1);
    ASSERT_EQ(s.world.object_count(), 3u) << "the builder, its position and the landscape";
  }
  // Family 1 on a draw of 0..32 of 0..99; the other two split the rest by a draw <= 50.
  EXPECT_NEAR(families[1] / double(runs), 0.33, 0.03);
  EXPECT_NEAR(families[2] / double(runs), 0.67 * 0.51, 0.03);
  EXPECT_NEAR(families[3] / double(runs), 0.67 * 0.49, 0.03);
  // Mountains and village, hills and sea, each about half of their family.
  EXPECT_NEAR(spawned()["probe/landscape1-1"] / double(families[1]), 0.51, 0.05);
  EXPECT_NEAR(spawned()["probe/landscape2-1"] / double(families[2]), 0.51, 0.05);
}

// A mountain of the landscape's family stands in 60, 70 and 79 of 99 battles by difficulty; the
// enemy castle comes from its set, where every castle can be drawn, as can every player castle
// of the random sets; the bomb share and the wind's intervals stay in their ranges.
TEST(IndividualBattleDraws, EachDifficultyDrawsItsMountainsCastlesBombsAndWind) {
  struct Case {
    void (gameManegerCrearbatalla::*place)();
    Set castles;
    double mountain;
    int bombs_lo, bombs_hi, shortest_lo, shortest_hi, longest_lo, longest_hi;
  } cases[] = {
      {&gameManegerCrearbatalla::Creacastilloenemigofacil, Set::EnemyEasy, 60 / 99.0, 35, 69, 25,
       34, 75, 89},
      {&gameManegerCrearbatalla::Creacastilloenemigomedio, Set::EnemyMedium, 70 / 99.0, 55, 79, 25,
       31, 52, 89},
      {&gameManegerCrearbatalla::Creacastilloenemigodificil, Set::EnemyHard, 79 / 99.0, 70, 89, 25,
       29, 45, 84},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.castles));
    spawned().clear();
    LoneBuilder s(42);
    const int family = family_of(*s.b);
    const int runs = 3000;
    std::set<int> bombs, shortest, longest;
    for (int i = 0; i < runs; ++i) {
      (s.b->*c.place)();
      bombs.insert(s.b->porcentbombasindividual);
      shortest.insert(static_cast<int>(s.b->ellimitemenotiemaire));
      longest.insert(static_cast<int>(s.b->ellimitemayortiemaire));
    }
    int mountains = 0;
    for (int f = 1; f <= 3; ++f)
      for (std::string* m : s.b->mountains(f)) {
        if (f != family) {
          EXPECT_EQ(spawned()[*m], 0) << "a mountain of another family";
        }
        mountains += spawned()[*m];
      }
    EXPECT_NEAR(mountains / double(runs), c.mountain, 0.03);
    for (std::string* m : s.b->mountains(family)) EXPECT_GT(spawned()[*m], mountains / 3);
    for (std::string* castle : s.b->set(c.castles)) EXPECT_GT(spawned()[*castle], 0) << *castle;
    EXPECT_EQ(spawned()["probe/wind"], runs);
    EXPECT_EQ(*bombs.begin(), c.bombs_lo);
    EXPECT_EQ(*bombs.rbegin(), c.bombs_hi);
    EXPECT_EQ(*shortest.begin(), c.shortest_lo);
    EXPECT_EQ(*shortest.rbegin(), c.shortest_hi);
    EXPECT_EQ(*longest.begin(), c.longest_lo);
    EXPECT_EQ(*longest.rbegin(), c.longest_hi);
  }
  spawned().clear();
  LoneBuilder s(7);
  for (int i = 0; i < 300; ++i) {
    s.b->Creacastillomiofacil();
    s.b->Creacastillomiomedio();
    s.b->Creacastillomiodificil();
  }
  for (Set set : {Set::PlayerEasy, Set::PlayerMedium, Set::PlayerHard})
    for (std::string* castle : s.b->set(set)) EXPECT_GT(spawned()[*castle], 0) << *castle;
}

// The player's own castle goes by its number; a number that is no cannon castle places nothing,
// and the interface still follows a second later.
TEST(IndividualBattleDraws, OwnCastleByNumberAndTheInterfaceASecondLater) {
  for (int number : {1, 5, 8, 0, 9, -3}) {
    SCOPED_TRACE(number);
    spawned().clear();
    LoneBuilder s(3);
    s.b->llamarcastillo1(number);
    s.b->ponerlo();
    int castles = 0;
    for (std::string* c : s.b->set(Set::PlayerEasy)) castles += spawned()[*c];
    EXPECT_EQ(castles, number >= 1 && number <= 8 ? 1 : 0);
    if (number >= 1 && number <= 8) {
      EXPECT_EQ(spawned()[*s.b->set(Set::PlayerEasy)[number - 1]], 1);
    }
    for (int f = 0; f < 55; ++f) s.world.frame(1.0 / 60.0);
    EXPECT_EQ(spawned()["probe/interface"], 0) << "not before a second has passed";
    for (int f = 0; f < 10; ++f) s.world.frame(1.0 / 60.0);
    EXPECT_EQ(spawned()["probe/interface"], 1);
  }
}

// --- the real scene

class IndividualBattle : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    load_content(KB_SOURCE_DIR "/assets");  // the castles and landscapes, as the game loads them
  }
  gameManegerCrearbatalla& builder() { return component<gameManegerCrearbatalla>(); }
  const CastleInfo* castle(const char* tag) {
    GameObject* o = world_->find_with_tag(tag);
    return o ? o->get<CastleInfo>() : nullptr;
  }
  float camera_size() { return world_->system<RenderSystem>().main_camera()->orthographic_size; }
  void wheel(float steps) {
    world_->system<InputSystem>().post_wheel(steps, {960, 540});
    frames(12);
  }
};

TEST_F(IndividualBattle, TheChoosersButtonsPlaceBothSidesOfTheChosenSets) {
  struct Case {
    const char* castle_button;
    const char* enemy_button;
    const char* mode_button;
    const char* player_set;  // layout names start with this
    const char* enemy_set;
    int bombs_lo, bombs_hi;
    float shortest_lo, shortest_hi, longest_lo, longest_hi;
    bool turns;
  } cases[] = {
      {"BotonMiCastillo", "BotonEnemigoFacil", "BotonTiempoReal", "cannon_3", "enemy_easy_", 35, 69,
       25, 34, 75, 89, false},
      {"BotonCastilloFacil", "BotonEnemigoMedio", "BotonTurnos", "", "enemy_medium_", 55, 79, 25,
       31, 52, 89, true},
      {"BotonCastilloMedio", "BotonEnemigoDificil", "BotonTiempoReal", "player_medium_",
       "enemy_hard_", 70, 89, 25, 29, 45, 84, false},
      {"BotonCastilloDificil", "BotonEnemigoFacil", "BotonTurnos", "player_hard_", "enemy_easy_",
       35, 69, 25, 34, 75, 89, true},
  };
  write_player_save({{"numerocastillo", 3}, {"gcomprado3", true}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.castle_button);
    start("SceneFACIL");
    ASSERT_EQ(scene(), "SceneFACIL");
    ASSERT_TRUE(shown("ElegirDificultad"));
    EXPECT_EQ(builder().numero1, 3) << "the store's selected castle";
    // The battle camera starts where the turn cycle's travel sees the player's side from, and
    // may pan to both travel targets.
    auto& zoom = component<PinchZoom>();
    EXPECT_NEAR(zoom.transform().position().x, -15.0f, 1e-4f);
    EXPECT_NEAR(zoom.transform().position().y, 15.31f, 1e-4f);
    EXPECT_LE(zoom.farLeft->transform().position().x, -15.0f);
    EXPECT_GE(zoom.farRight->transform().position().x, 27.0f);
    // Behind the chooser the field waits: the wheel does not zoom it.
    const float size = camera_size();
    wheel(3);
    EXPECT_EQ(camera_size(), size);

    const int clicks_before = clicks();
    touch(c.castle_button);
    touch(c.enemy_button);
    touch(c.mode_button);
    EXPECT_EQ(clicks(), clicks_before + 3);
    EXPECT_EQ(world_->find_with_tag(tags::kCastillomio), nullptr) << "nothing before the start";
    touch("BotonLuchar");
    EXPECT_FALSE(shown("ElegirDificultad"));
    frames(20);  // the castles stand up over a few frames

    const CastleInfo* mine = castle(tags::kCastillomio);
    const CastleInfo* theirs = castle(tags::kCastilloenemigo);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(mine->controller, "cabarnuetro");
    EXPECT_EQ(theirs->controller, "cabar");
    EXPECT_EQ(world_->count_with_tag(tags::kCastillomio), 1u);
    EXPECT_EQ(world_->count_with_tag(tags::kCastilloenemigo), 1u);
    EXPECT_EQ(mine->layout.rfind(c.player_set, 0), 0u) << mine->layout;
    if (std::string(c.castle_button) == "BotonCastilloFacil") {  // the owned eight, 9 and 10
      EXPECT_TRUE(mine->layout.rfind("cannon_", 0) == 0 ||
                  mine->layout.rfind("player_easy_", 0) == 0)
          << mine->layout;
    }
    EXPECT_EQ(theirs->layout.rfind(c.enemy_set, 0), 0u) << theirs->layout;
    // Every enemy weapon belongs to the enemy castle.
    for (GameObject* w : world_->find_all_with_tag(tags::kCanon2)) {
      GameObject* root = w;
      while (root->transform().parent()) root = root->transform().parent();
      EXPECT_TRUE(root->compare_tag(tags::kCastilloenemigo));
    }
    EXPECT_EQ(world_->find_with_tag(tags::kBatallaturnos) != nullptr, c.turns);

    const gameManegerCrearbatalla& b = builder();
    EXPECT_GE(b.porcentbombasindividual, c.bombs_lo);
    EXPECT_LE(b.porcentbombasindividual, c.bombs_hi);
    EXPECT_EQ(b.espaisaje1 + b.espaisaje2 + b.espaisaje3, 1);
    auto* wind = world_->find_component<controladordaire>();
    ASSERT_NE(wind, nullptr);
    frames(2);
    EXPECT_EQ(wind->limitemenortiempo, b.ellimitemenotiemaire);
    EXPECT_EQ(wind->limitemayortiempo, b.ellimitemayortiemaire);
    EXPECT_GE(wind->limitemenortiempo, c.shortest_lo);
    EXPECT_LE(wind->limitemenortiempo, c.shortest_hi);
    EXPECT_GE(wind->limitemayortiempo, c.longest_lo);
    EXPECT_LE(wind->limitemayortiempo, c.longest_hi);
    const std::string level = wind->fuerzaviento->text;
    EXPECT_TRUE(level == "1" || level == "2" || level == "3" || level == "4") << level;
    EXPECT_GT(played("battle_horn"), 0);
    // The field is the player's now.
    wheel(3);
    EXPECT_LT(camera_size(), size);
  }
}

TEST_F(IndividualBattle, ANumberThatIsNoCannonCastlePlacesNothingButTheInterfaceStillComes) {
  start("SceneFACIL");
  gameManegerCrearbatalla& b = builder();
  b.canvasprinci = probe("interface");
  spawned().clear();
  store().numerocastillo = 9;
  store().actualizar();  // the store hands its selection to the builder
  EXPECT_EQ(b.numero1, 9);
  frames(1);
  // The chooser cannot offer it: its own castle is refused, a random easy one is chosen.
  auto& chooser = component<DifficultyChooser>();
  EXPECT_TRUE(chooser.own_button->refused);
  EXPECT_EQ(chooser.castle, DifficultyChooser::Castle::Easy);
  b.ponerlo();
  frames(2);
  EXPECT_EQ(world_->find_with_tag(tags::kCastillomio), nullptr);
  EXPECT_FALSE(shown("ElegirDificultad"));
  frames(62);
  EXPECT_EQ(spawned()["probe/interface"], 1);
}

TEST_F(IndividualBattle, BackAndTheBackKeyReturnToTheMainMenu) {
  start("SceneFACIL");
  touch("BotonVolver");
  frames(2);
  EXPECT_EQ(scene(), "Scenemenudespuesdecarga");
  start("SceneFACIL");
  world_->system<InputSystem>().post_back();
  frames(3);
  EXPECT_EQ(scene(), "Scenemenudespuesdecarga");
  // Once the battle has begun the back key is the battle's, not the chooser's.
  start("SceneFACIL");
  touch("BotonLuchar");
  world_->system<InputSystem>().post_back();
  frames(3);
  EXPECT_EQ(scene(), "SceneFACIL");
}

// The world boundaries of a landscape remove what flies off the field and leave the ground.
TEST(IndividualBattleField, WhatLeavesTheFieldIsRemoved) {
  register_all_content();
  set_log_quiet(true);
  load_content(KB_SOURCE_DIR "/assets");
  set_log_quiet(false);
  World world;
  ASSERT_NE(world.spawn(landscape_template("hills")), nullptr);
  auto ball = [&](Vec2 at, Vec2 velocity) {
    GameObject& o = world.create_object("Bola");
    o.transform().set_position(at);
    auto& rb = o.add<Rigidbody>();
    rb.set_velocity(velocity);
    o.add<CircleCollider>().radius = 0.3f;
    return Ref<GameObject>(&o);
  };
  Ref<GameObject> away = ball({300, 20}, {60, 0});
  Ref<GameObject> resting = ball({0, 0.3f}, {0, 0});
  for (int f = 0; f < 120; ++f) world.frame(1.0 / 60.0);
  EXPECT_EQ(away.get(), nullptr);
  ASSERT_NE(resting.get(), nullptr);
  EXPECT_NEAR(resting->transform().position().y, 0.3f, 0.05f);
  EXPECT_NE(world.find_with_tag(tags::kSuelo), nullptr);
}

}  // namespace
}  // namespace kb::test
