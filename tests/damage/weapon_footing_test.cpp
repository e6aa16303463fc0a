// Weapons fall when what they stand on goes: every weapon kind on a small tower stays put while
// the tower stands, falls when the piece under it is removed, lands on what is below (never
// through it, even with its own box off) and breaks there; an enemy weapon that fell is never
// repaired and its cannon answers its turn at once; the player's repair stands a fallen weapon
// up where it lies; and the real hard castles keep every weapon while they stand up and drop an
// enemy cannon whose floor is shot away.
#include "damage/weapon_footing.h"
#include "content/castles/castle_raising.h"
#include "content/weapons/enemy_cannon.h"
#include "content/weapons/laser_weapons.h"
#include "content/weapons/missile_weapons.h"
#include "content/weapons/player_cannon.h"
#include "damage/destrccioncanon.h"
#include "damage/destrccioncanon2.h"
#include "damage/destruirelcanonenemigo.h"
#include "damage/destruirellaserenemigo.h"
#include "damage/recibirdanosyreparar.h"
#include "field_fixture.h"
#include "platform/ui/ui_system.h"
#include "weapons/controladorlanzadormisiles.h"
#include "weapons/manejarcanomesconcanvaspropio.h"
#include "weapons/manejarlaserconcanvaspropio.h"
#include "weapons/nuevoinstanciador.h"

namespace kb::test {
namespace {

struct Kind {
  const char* name;
  bool enemy;
  float height;  // of the body's box
};
constexpr Kind kKinds[] = {
    {player_cannon::kTemplate, false, 0.66f},        {enemy_cannon::kTemplate, true, 0.66f},
    {laser_weapons::kPlayer, false, 0.5f},           {laser_weapons::kEnemy, true, 0.5f},
    {missile_weapons::kLauncherPlayer, false, 0.6f}, {missile_weapons::kLauncherEnemy, true, 0.6f},
};

// Whether the weapon is out of action, by its own component's flag.
bool broken(const GameObject& o) {
  if (auto* d = o.get<DestrccionCanon>()) return d->estadestruido;
  if (auto* d = o.get<Destrccioncanon2>()) return d->estadestruidolaser;
  if (auto* d = o.get<recibirdanosyreparar>()) return d->destruidomisil;
  if (auto* d = o.get<Destruirelcanonenemigo>()) return d->rotur1;
  if (auto* d = o.get<destruirellaserenemigo>()) return d->rotur1;
  ADD_FAILURE() << "no damage component on " << o.name();
  return false;
}

// What the player's panel or the weapon itself does to mend it.
void try_repair(GameObject& o) {
  if (auto* d = o.get<DestrccionCanon>()) d->restours();
  if (auto* d = o.get<Destrccioncanon2>()) d->restourslaser();
  if (auto* d = o.get<recibirdanosyreparar>()) d->reparadorinterior();
  if (auto* d = o.get<Destruirelcanonenemigo>()) d->reponer();
  if (auto* d = o.get<destruirellaserenemigo>()) d->reponer();
}

class WeaponFootingTest : public FieldTest {
 protected:
  bool kinematic(const GameObject& o) { return o.get<Rigidbody>()->is_kinematic(); }
  WeaponFooting& footing(const GameObject& o) {
    GameObject* f = o.find_child("ApoyoArma");
    EXPECT_NE(f, nullptr);
    return *f->get<WeaponFooting>();
  }
};

// The ground's top is y 0. A stone block 1 high with a plank 0.4 thick on it: the weapon stands
// on the plank (top 1.4); a twin stands on the ground beside it, out of its line of fire.
TEST_F(WeaponFootingTest, EveryWeaponFallsWhenItsFloorGoesBreaksWhereItLandsAndStaysBroken) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    open();
    cabar* castle = k.enemy ? &enemy_castle() : nullptr;
    piece("stone", {5, 0.5f}, {1.4f, 1});
    GameObject& plank = piece("wood", {5, 1.2f}, {1.6f, 0.4f});
    GameObject& on_tower = *w().spawn(k.name, {5, 1.4f + 0.5f * k.height});
    // Beside the tower, on the side away from which it fires.
    const Vec2 beside{k.enemy ? -3.0f : 12.0f, 0.5f * k.height};
    GameObject& on_ground = *w().spawn(k.name, beside);
    seconds(4);
    for (GameObject* o : {&on_tower, &on_ground}) {
      EXPECT_TRUE(kinematic(*o));
      EXPECT_GT(footing(*o).supports, 0);
      EXPECT_FALSE(broken(*o));
    }
    if (castle) castle->oroparalabatalla = 1000;
    // Out of reach from here on (its own strays may not break it): a weapon whose box is off
    // still stands on the ground.
    on_ground.get<BoxCollider>()->enabled = false;

    w().destroy(plank);
    frames(2);
    EXPECT_FALSE(kinematic(on_tower)) << "let go at once";
    seconds(2);
    EXPECT_TRUE(broken(on_tower)) << "it breaks where it lands";
    const float y = on_tower.transform().position().y;
    EXPECT_LT(y, 1.4f);
    EXPECT_GT(y, 0.9f) << "it lies on the stone, its own box off";

    try_repair(on_tower);
    seconds(100);  // longer than any self-repair waits
    if (k.enemy) {
      EXPECT_TRUE(broken(on_tower)) << "a fallen enemy weapon is never repaired";
      EXPECT_EQ(castle->oroparalabatalla, 1000) << "nothing paid";
    } else {
      // The player's repair stands it up where it lies, held again on the stone.
      EXPECT_FALSE(broken(on_tower));
      EXPECT_TRUE(kinematic(on_tower));
      EXPECT_NEAR(on_tower.transform().rotation(), 0.0f, 1e-3f);
      EXPECT_GT(footing(on_tower).supports, 0);
      EXPECT_NEAR(on_tower.transform().position().y, 1.0f + 0.5f * k.height, 0.1f);
    }
    EXPECT_GT(on_tower.transform().position().y, 0.9f);
    EXPECT_TRUE(kinematic(on_ground)) << "the ground never leaves";
    EXPECT_FALSE(broken(on_ground));
    EXPECT_NEAR(on_ground.transform().position().y, 0.5f * k.height, 1e-4f);
  }
}

// The player's repair buttons mend a fallen weapon for the usual price (not while it is still
// falling) and stand it up where it lies.
TEST_F(WeaponFootingTest, ThePlayersRepairButtonsMendAFallenWeaponAndStandItUp) {
  for (const Kind& k : kKinds) {
    if (k.enemy) continue;
    SCOPED_TRACE(k.name);
    open();
    GameObject& plank = piece("wood", {5, 1.2f}, {1.6f, 0.4f});
    GameObject& weapon = *w().spawn(k.name, {5, 1.4f + 0.5f * k.height});
    seconds(4);
    battle().oroakibatalla = 1000;
    auto repair = [&] {
      if (auto* p = w().find_component<manejarcanomesconcanvaspropio>()) {
        ASSERT_TRUE(p->arreglador1);
        p->reperarrcanon1();
      }
      if (auto* p = w().find_component<manejarlaserconcanvaspropio>()) {
        ASSERT_TRUE(p->arreglador1);
        p->reperarrcanon1();
      }
      if (auto* p = w().find_component<controladorlanzadormisiles>()) {
        ASSERT_TRUE(p->reci);
        p->reperarlanzamisiles();
      }
    };
    // Broken first, then its floor goes: no repair in the air.
    if (auto* d = weapon.get<DestrccionCanon>()) d->currenthitpoints = 0;
    if (auto* d = weapon.get<Destrccioncanon2>()) d->currenthitpoints = 0;
    if (auto* d = weapon.get<recibirdanosyreparar>()) d->danos = 0;
    frames(2);
    ASSERT_TRUE(broken(weapon));
    w().destroy(plank);
    frames(3);
    repair();
    EXPECT_EQ(battle().oroakibatalla, 1000) << "nothing paid while it falls";
    seconds(3);
    ASSERT_TRUE(broken(weapon));
    repair();
    frames(2);
    EXPECT_FALSE(broken(weapon));
    EXPECT_EQ(battle().oroakibatalla, 800);
    seconds(5);
    EXPECT_TRUE(kinematic(weapon));
    EXPECT_NEAR(weapon.transform().rotation(), 0.0f, 1e-3f);
    EXPECT_GT(footing(weapon).supports, 0) << "on the ground";
    EXPECT_NEAR(weapon.transform().position().y, 0.5f * k.height, 0.1f);
  }
}

// In a turn battle the enemy cannon that fell answers its turn at once, before it has landed
// and after, and never fires again.
TEST_F(WeaponFootingTest, AFallenEnemyCannonAnswersItsTurnAtOnce) {
  w().create_object("Turnos").set_tag(tags::kBatallaturnos);
  cabar& castle = enemy_castle();
  GameObject& plank = piece("wood", {5, 2.2f}, {1.6f, 0.4f});
  GameObject& cannon = *w().spawn(enemy_cannon::kTemplate, {5, 2.4f + 0.33f});
  auto& d = *cannon.get<Destruirelcanonenemigo>();
  seconds(3.1);
  castle.oroparalabatalla = 1000;
  d.porcrepararcanon = 100;  // a broken cannon that may repair would
  auto& aim = *d.instancadorene.get();

  w().destroy(plank);
  frames(2);
  ASSERT_FALSE(kinematic(cannon));
  battle().contadorcanonenemigo = 1;
  d.mandardisparo23();
  EXPECT_EQ(battle().contadorcanonenemigo, 0) << "in the air";
  seconds(3);
  ASSERT_TRUE(d.rotur1);
  for (int turn = 0; turn < 3; ++turn) {
    battle().contadorcanonenemigo = 1;
    d.mandardisparo23();
    EXPECT_EQ(battle().contadorcanonenemigo, 0) << "turn " << turn;
    seconds(5);
  }
  EXPECT_EQ(aim.shots_fired, 0);
  EXPECT_TRUE(d.rotur1);
  EXPECT_EQ(castle.oroparalabatalla, 1000);
}

// The real individual battle's hardest castles, raised over frames from the chooser.
class FootingBattle : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    load_content(KB_SOURCE_DIR "/assets");
  }
};

bool overlaps(const Collider& a, const Collider& b) {
  Vec2 a0, a1, b0, b1;
  if (!a.bounds(a0, a1) || !b.bounds(b0, b1)) return false;
  return a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y;
}

TEST_F(FootingBattle, RaisedCastlesKeepTheirWeaponsAndACannonFallsWhenItsFloorIsShotAway) {
  write_player_save();
  start("SceneFACIL");
  touch("BotonCastilloDificil");
  touch("BotonEnemigoDificil");
  ASSERT_TRUE(world_->system<UiSystem>().press_button("BotonLuchar"));
  frames(60 * 4);
  ASSERT_FALSE(world_->find_all_with_tag(tags::kCastilloenemigo).empty()) << "raised";
  std::vector<WeaponFooting*> all = world_->find_components<WeaponFooting>();
  ASSERT_GE(all.size(), 3u);
  for (WeaponFooting* f : all) {
    GameObject* weapon = f->weapon.get();
    ASSERT_NE(weapon, nullptr);
    SCOPED_TRACE(weapon->name());
    EXPECT_GT(f->supports, 0) << "it stands on something";
    EXPECT_FALSE(f->released);
    EXPECT_TRUE(weapon->get<Rigidbody>()->is_kinematic());
  }

  // Shoot away what an enemy cannon stands on: every piece under its footing.
  auto under = [&](const WeaponFooting& f) {
    std::vector<GameObject*> out;
    for (const char* tag : {tags::kTablacorte, tags::kColumnas, tags::kColumnasmetal})
      for (GameObject* p : world_->find_all_with_tag(tag))
        if (auto* c = p->get<Collider>(); c && overlaps(*f.area.get(), *c)) out.push_back(p);
    return out;
  };
  Destruirelcanonenemigo* cannon = nullptr;
  WeaponFooting* footing = nullptr;
  std::vector<GameObject*> floor;
  for (WeaponFooting* f : all) {
    auto* d = f->weapon.get()->get<Destruirelcanonenemigo>();
    if (!d || !d->takes_turns()) continue;
    floor = under(*f);
    if (floor.empty()) continue;
    cannon = d;
    footing = f;
    break;
  }
  ASSERT_NE(cannon, nullptr) << "an enemy cannon on a piece";
  for (GameObject* p : floor) world_->destroy(*p);
  const float before = cannon->transform().position().y;
  frames(60 * 3);
  EXPECT_TRUE(footing->released);
  EXPECT_TRUE(cannon->fallen);
  EXPECT_TRUE(cannon->rotur1);
  EXPECT_LT(cannon->transform().position().y, before - 0.2f);
}

}  // namespace
}  // namespace kb::test
