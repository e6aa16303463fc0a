// The blast family against the blast table: what each member does to each kind of piece and to
// soldiers (damage, freeing, push factor), the push windows, and its chance of setting TNT off.
#include <cmath>

#include "../damage/field_fixture.h"
#include "content/projectiles/projectile_templates.h"
#include "damage/destruirsoldado.h"
#include "projectiles/bombaimpactointerior.h"
#include "projectiles/bombanucleinterior.h"
#include "projectiles/explosion_blast.h"
#include "projectiles/explota.h"
#include "projectiles/impactointeriorpiedra.h"
#include "projectiles/sperbombinterior.h"
#include "projectiles/superbombinteriocadena.h"

namespace kb::test {
namespace {

// Targets are placed at kCentre + {1, 0}, so a blast pushes them along +x from exactly one unit
// away. That is why the tests compare only the x velocity, which falling does not disturb.
constexpr Vec2 kCentre{10, 8};

// Builds single blasts by hand instead of firing a projectile. A test places its target, creates a
// blast with blast(), then calls strike() and compares the target's state before and after. Each
// table row calls open() first and fetches its pointers again afterwards.
class BlastTable : public FieldTest {
 protected:
  // A blast of the member `T` with the table's rules, hanging in the air at kCentre.
  template <class T>
  T& blast(const std::string& name, std::size_t wave = 0) {
    // The trigger's radius of 0.05 falls well short of a target one unit away, whose near edge is
    // 0.8 from the centre for a 0.4 wide piece. Nothing is touched until the blast is armed.
    GameObject& o = w().create_object("Explosion");
    o.transform().set_position(kCentre);
    auto& circle = o.add<CircleCollider>();
    circle.is_trigger = true;
    circle.radius = 0.05f;
    auto& b = o.add<T>();
    // The rules are looked up by the name string and not by T, so a caller must pass the name that
    // belongs to T. The wave index matters to the nuclear tests; the others leave it at 0.
    b.rules = blast_rules(name, wave);
    return b;
  }
  // Arms the blast (already `age` seconds old) and lets it strike what is inside.
  void strike(BlastArea& b, float age = 0) {
    // The age is written after this first frame and right before arming, so whatever the frame did
    // to the counter is overwritten and the blast is exactly `age` seconds old when it begins to
    // strike.
    frames(1);
    b.contadorexplosion = age;
    b.arm(3.0f);
    frames(4);
  }
};

// One line of the table. Here loss_min equals loss_max in every row, so the damage is exact.
// `frees` describes the state afterwards: it is also true for a piece that was movable from the
// start, as in the second iron row of Explosion.
struct Row {
  const char* member;
  const char* material;
  bool movable;  // the piece is already free to move
  float loss_min, loss_max;
  bool frees;  // the piece is movable afterwards
  float push;  // factor, 0: not pushed
};

// Frozen and movable rows of the same material belong together: Explosion takes 9 from iron either
// way, but frozen iron stays frozen and gains no speed, while movable iron is pushed with 900. The
// impactointeriorpiedra rows show the opposite split, freeing a piece without pushing it.
TEST_F(BlastTable, EveryMemberDamagesFreesAndPushesEachMaterialAsTheTableSays) {
  const Row rows[] = {
      {"Explosion", "wood", false, 12, 12, true, 1400},
      {"Explosion", "stone", false, 14, 14, true, 1000},
      {"Explosion", "iron", false, 9, 9, false, 0},
      {"Explosion", "iron", true, 9, 9, true, 900},
      {"Sperbombinterior", "wood", false, 12, 12, true, 1400},
      {"Sperbombinterior", "stone", false, 14, 14, true, 1000},
      {"Sperbombinterior", "iron", true, 9, 9, true, 1000},
      {"bombaimpactointerior", "wood", false, 8, 8, false, 0},
      {"bombaimpactointerior", "wood", true, 8, 8, true, 1000},
      {"bombaimpactointerior", "stone", true, 8, 8, true, 900},
      {"bombaimpactointerior", "iron", true, 4, 4, true, 900},
      {"superbombinteriocadena", "wood", false, 12, 12, true, 1400},
      {"superbombinteriocadena", "iron", false, 9, 9, false, 0},
      {"superbombinteriocadena", "iron", true, 9, 9, true, 1000},
      {"impactointeriorpiedra", "wood", false, 8, 8, true, 0},
      {"impactointeriorpiedra", "stone", false, 8, 8, true, 0},
      {"impactointeriorpiedra", "iron", false, 4, 4, true, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.member) + " on " + r.material + (r.movable ? " (movable)" : ""));
    open();
    // The last argument of piece() asks for a frozen piece, hence the negation of `movable`.
    GameObject& p = piece(r.material, kCentre + Vec2{1, 0}, {0.4f, 0.4f}, !r.movable);
    const std::string m = r.member;
    BlastArea* b = nullptr;
    if (m == "Explosion") b = &blast<Explosion>(m);
    if (m == "Sperbombinterior") b = &blast<Sperbombinterior>(m);
    if (m == "bombaimpactointerior") b = &blast<bombaimpactointerior>(m);
    if (m == "superbombinteriocadena") b = &blast<superbombinteriocadena>(m);
    if (m == "impactointeriorpiedra") b = &blast<impactointeriorpiedra>(m);
    // A member name in the table that matches none of the branches above leaves the pointer null
    // and stops here, before it is used.
    ASSERT_NE(b, nullptr);
    auto* block = p.get<CastleBlock>();
    auto* rb = p.get<Rigidbody>();
    frames(1);
    // Read after one frame and just before the strike, so the difference measured below belongs to
    // the blast alone.
    const float before = block->hit_points;
    strike(*b);
    EXPECT_GE(before - block->hit_points, r.loss_min);
    EXPECT_LE(before - block->hit_points, r.loss_max);
    EXPECT_EQ(!rb->is_kinematic(), r.frees);
    // A push of (1, 0) x factor for one step: the body gains factor x 0.02 / mass along x.
    EXPECT_NEAR(rb->velocity().x, r.push * 0.02f / rb->mass, 0.02f);
  }
}

TEST_F(BlastTable, TheNuclearWavesDamageAndPushByWave) {
  struct Wave {
    std::size_t wave;
    const char* material;
    float loss_min, loss_max, push;
  };
  // Wave indices count from 0, while the trace prints them from 1. The first wave takes exactly
  // 40; the later ones have a range, so {2, "iron", 10, 19, 200} accepts any loss from 10 to 19.
  const Wave waves[] = {{0, "wood", 40, 40, 800}, {0, "stone", 40, 40, 800},
                        {1, "wood", 16, 27, 400}, {1, "iron", 16, 27, 400},
                        {2, "wood", 10, 19, 800}, {2, "stone", 10, 19, 200},
                        {2, "iron", 10, 19, 200}};
  for (const Wave& v : waves) {
    SCOPED_TRACE("wave " + std::to_string(v.wave + 1) + " on " + v.material);
    open();
    GameObject& p = piece(v.material, kCentre + Vec2{1, 0}, {0.4f, 0.4f}, false);
    auto& b = blast<bombanucleinterior>("bombanucleinterior", v.wave);
    auto* block = p.get<CastleBlock>();
    frames(1);
    const float before = block->hit_points;
    strike(b);
    EXPECT_GE(before - block->hit_points, v.loss_min);
    EXPECT_LE(before - block->hit_points, v.loss_max);
    EXPECT_NEAR(p.get<Rigidbody>()->velocity().x, v.push * 0.02f / p.get<Rigidbody>()->mass, 0.02f);
  }
  // The waves write straight into the hit points: a frozen beam left above its release stays.
  open();
  GameObject& frozen = piece("iron", kCentre + Vec2{1, 0}, {0.4f, 0.4f});
  strike(blast<bombanucleinterior>("bombanucleinterior", 2));
  EXPECT_TRUE(frozen.get<Rigidbody>()->is_kinematic());
}

TEST_F(BlastTable, PushesStopAtTheEndOfTheirWindowButDamageGoesOn) {
  struct Window {
    const char* member;
    const char* material;
    float age;
    bool pushed;
  };
  // The end of the window depends on both member and material: at the same 1.25 s Sperbombinterior
  // no longer pushes wood but still pushes stone. The row at 30 s shows a member that still pushes
  // long after the others have stopped.
  const Window windows[] = {{"Explosion", "wood", 1.15f, true},
                            {"Explosion", "wood", 1.3f, false},
                            {"Sperbombinterior", "wood", 1.25f, false},
                            {"Sperbombinterior", "stone", 1.25f, true},
                            {"bombaimpactointerior", "wood", 30.0f, true}};
  for (const Window& c : windows) {
    SCOPED_TRACE(std::string(c.member) + " on " + c.material + " at " + std::to_string(c.age));
    open();
    GameObject& p = piece(c.material, kCentre + Vec2{1, 0}, {0.4f, 0.4f}, false);
    const std::string m = c.member;
    // The casts give the branches of the conditional a common type, BlastArea&; the last branch
    // converts by itself. That last branch also takes any name not tested before it, so a new
    // member in the table needs its own branch.
    BlastArea& b = m == "Explosion"          ? static_cast<BlastArea&>(blast<Explosion>(m))
                   : m == "Sperbombinterior" ? static_cast<BlastArea&>(blast<Sperbombinterior>(m))
                                             : blast<bombaimpactointerior>(m);
    auto* block = p.get<CastleBlock>();
    frames(1);
    const float before = block->hit_points;
    strike(b, c.age);
    EXPECT_LT(block->hit_points, before) << "damaged whatever its age";
    EXPECT_EQ(std::fabs(p.get<Rigidbody>()->velocity().x) > 0.1f, c.pushed);
  }
}

TEST_F(BlastTable, SoldiersAreFreedPushedWhateverTheAgeAndHurt) {
  struct Case {
    const char* member;
    float push, damage;
  };
  const Case cases[] = {{"Explosion", 2500, 10},
                        {"Sperbombinterior", 2000, 10},
                        {"bombaimpactointerior", 2500, 5},
                        {"impactointeriorpiedra", 0, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    open();
    GameObject* o = w().spawn("soldier_enemy", kCentre + Vec2{1, 0});
    auto& s = *o->get<destruirsoldado>();
    const std::string m = c.member;
    BlastArea& b = m == "Explosion"          ? static_cast<BlastArea&>(blast<Explosion>(m))
                   : m == "Sperbombinterior" ? static_cast<BlastArea&>(blast<Sperbombinterior>(m))
                   : m == "bombaimpactointerior"
                       ? static_cast<BlastArea&>(blast<bombaimpactointerior>(m))
                       : blast<impactointeriorpiedra>(m);
    // An age of 5 s is well past the 1.3 s at which Explosion no longer pushes wood, so a push
    // seen here shows that soldiers are not bound by that window.
    strike(b, 5.0f);
    EXPECT_FLOAT_EQ(s.currenthitpoint3e, 10 - c.damage);
    EXPECT_FALSE(o->get<Rigidbody>()->is_kinematic());
    // The push goes to the torso; its hinges share it with the limbs: the whole rag doll gains
    // momentum factor x distance x 0.02 along x.
    float momentum = o->get<Rigidbody>()->mass * o->get<Rigidbody>()->velocity().x;
    for (auto& part : s.partes) momentum += part.get()->mass * part.get()->velocity().x;
    // For Explosion the expected momentum is 2500 x 0.02 = 50, with a tolerance of 0.05 + 5. With
    // no push the tolerance shrinks to 0.05, so the limbs' own movements must cancel out almost
    // completely.
    EXPECT_NEAR(momentum, c.push * 0.02f, 0.05f + c.push * 0.002f);
  }
}

// Many barrels inside a blast: each draws once when it enters, and the share set off is the
// member's chance.
TEST_F(BlastTable, TntGoesOffWithEachMembersChance) {
  struct Chance {
    const char* member;
    double expected;
  };
  for (const Chance& c : {Chance{"Explosion", 0.75}, Chance{"Sperbombinterior", 0.83},
                          Chance{"bombanucleinterior", 0.80}}) {
    SCOPED_TRACE(c.member);
    int total = 0, set_off = 0;
    // Four seeds with 100 barrels each give 400 draws per member. The tolerance of 0.05 is then 20
    // barrels: for a chance of 0.75, between 280 and 320 must go off.
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      open(seed, false);
      std::vector<explota*> barrels;
      for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
          // A 10 x 10 grid one unit apart, centred on the blast. Its corners lie about 6.4 units
          // away, which is why the blast is armed with 9 below instead of through strike(), which
          // passes 3.
          GameObject* b = w().spawn("tnt", kCentre + Vec2{-4.5f + i * 1.0f, -4.5f + j * 1.0f});
          // Kinematic barrels hang where they were put, so none falls or drifts out of the blast
          // before it has drawn.
          b->get<Rigidbody>()->set_kinematic(true);
          // Their own blasts never set each other off here: only the test's blast draws.
          b->get<explota>()->explosion.get()->get<Sperbombinterior>()->rules.tnt_threshold = -1;
          barrels.push_back(b->get<explota>());
        }
      const std::string m = c.member;
      BlastArea& b = m == "Explosion"          ? static_cast<BlastArea&>(blast<Explosion>(m))
                     : m == "Sperbombinterior" ? static_cast<BlastArea&>(blast<Sperbombinterior>(m))
                                               : blast<bombanucleinterior>(m);
      frames(1);
      b.arm(9.0f);
      frames(3);
      for (explota* e : barrels) {
        ++total;
        // Adds one per barrel however many times it was set off, so the share stays a fraction of
        // barrels and not of explosions.
        set_off += e->times_set_off() > 0;
        EXPECT_TRUE(e->seguroexplosion) << "a blast sets a barrel off silently";
      }
    }
    EXPECT_NEAR(static_cast<double>(set_off) / total, c.expected, 0.05) << total << " barrels";
  }
}

}  // namespace
}  // namespace kb::test
