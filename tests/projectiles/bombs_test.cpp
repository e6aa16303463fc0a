// The bombs in flight and as they go off: impact and TNT, the split bombs' timing and fragment
// velocities, the delayed and penetrating bombs' fuses, the nuclear bomb's waves, the chain's
// small blasts, the force field, the shot trail, the interceptor ball, and a castle breaking
// under a real shot.
#include <cmath>

#include "../damage/field_fixture.h"
#include "content/catalogue.h"
#include "content/data/castle_layout.h"
#include "damage/quitarvida_objetos.h"
#include "platform/audio/audio_source.h"
#include "platform/services/vibration.h"
#include "projectiles/bombaimpacto.h"
#include "projectiles/bombanucleinterior.h"
#include "projectiles/bombanuvclearexterior.h"
#include "projectiles/creardivisiocinco.h"
#include "projectiles/creardivisiondemuniciontres.h"
#include "projectiles/crecerscale.h"
#include "projectiles/explota.h"
#include "projectiles/power_range.h"
#include "projectiles/segunbombapenetrante.h"
#include "projectiles/segundo_powerrange.h"
#include "projectiles/superbombcadena.h"
#include "projectiles/velocidaddisparpautomatico.h"

namespace kb::test {
namespace {

// Spawns real projectile templates and watches them through the world: fire() launches one, all()
// finds what it left behind. Tests that wait for a removal hold a Ref, which turns false when its
// object is gone, and do not touch the plain reference after that.
class Bombs : public FieldTest {
 protected:
  // A projectile of `name` at `at`, flying with `velocity`.
  GameObject& fire(const char* name, Vec2 at, Vec2 velocity) {
    GameObject* o = w().spawn(name, at);
    // GoogleTest's ASSERT macros work only in functions returning void, so a failed spawn is
    // reported with EXPECT and the template's name.
    EXPECT_NE(o, nullptr) << name;
    o->get<Rigidbody>()->set_velocity(velocity);
    return *o;
  }
  // Finds active objects by exact name, in the order in which the world walks them. The tests for
  // the quintuple and the chain bomb rely on that order being the order of creation. The walk
  // hands out const objects, so the const is cast away for callers that need to read or change
  // components.
  std::vector<GameObject*> all(const char* name) {
    std::vector<GameObject*> out;
    w().for_each_object([&](const GameObject& o) {
      if (o.name() == name && o.active()) out.push_back(const_cast<GameObject*>(&o));
    });
    return out;
  }
};

TEST_F(Bombs, AnImpactBombHangsWhereItStrikesAndBurstsTheGroundOnlyWhenItStruckIt) {
  GameObject& shot = fire("bomb_ordinary", {0, 1}, {0, -5});
  seconds(0.5);
  auto* bomb = shot.get<bombaimpacto>();
  EXPECT_FALSE(bomb->seguroimpacto);
  EXPECT_TRUE(shot.get<Rigidbody>()->is_kinematic());
  EXPECT_EQ(count("fx_ground_small"), 1);
  EXPECT_EQ(count("fx_blast_small"), 1);
  EXPECT_EQ(played("explosion_small"), 1);
  const Ref<GameObject> still(shot);
  // The bomb starts one unit up at 5 units per second, so it strikes within 0.2 s. With the 1.3 s
  // until its removal that ends before the 1.5 s which have passed after this wait.
  seconds(1.0);
  EXPECT_FALSE(still) << "removed 1.3 s after striking";
  open();
  piece("wood", {5, 2}, {2, 0.4f});
  fire("bomb_ordinary", {5, 3}, {0, -5});
  seconds(0.5);
  EXPECT_EQ(count("fx_blast_small"), 1);
  EXPECT_EQ(count("fx_ground_small"), 0);
}

TEST_F(Bombs, TntGoesOffAtAHardKnockOrAPlayerShotAndTwiceUnderTwoBlasts) {
  struct Case {
    Vec2 velocity;
    const char* tag;
    bool goes_off;
  };
  // The first two cases enclose the speed at which an enemy shot counts as a hard knock, 2.4
  // against 2.6. The third is slower than both, yet the player's tag alone sets the barrel off.
  for (const Case& c :
       {Case{{2.4f, 0}, tags::kProyectilenemigo, false},
        Case{{2.6f, 0}, tags::kProyectilenemigo, true}, Case{{1, 0}, tags::kProjectil, true}}) {
    SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.velocity.x));
    open(1, false);
    GameObject* barrel = w().spawn("tnt", {5, 0.4f});
    seconds(0.5);  // standing still
    // The striker starts at x = 4.65, almost touching the barrel, so even at 1 unit per second the
    // contact falls within the four frames that follow.
    striker({5 - 0.23f - 0.1f - 0.02f, 0.4f}, c.velocity, c.tag);
    frames(4);
    auto* t = barrel->get<explota>();
    EXPECT_EQ(t->times_set_off() > 0, c.goes_off);
    EXPECT_EQ(played("tnt_blast"), c.goes_off ? 1 : 0);
    EXPECT_EQ(t->seguroexplosion, !c.goes_off);
  }
  open(1, false);
  GameObject* barrel = w().spawn("tnt", {5, 0.4f});
  seconds(0.5);
  auto* t = barrel->get<explota>();
  t->Killbomba();
  seconds(1.5);
  t->Killbomba();  // a second blast reaches it
  EXPECT_EQ(t->times_set_off(), 2);
  EXPECT_EQ(played("tnt_blast"), 0) << "silent when a blast sets it off";
  const Ref<GameObject> still(barrel);
  // The two waits add up to 2.1 s since the first Killbomba(). Had the second call restarted the
  // count, the barrel would still be there until 3.5 s.
  seconds(0.6);
  EXPECT_FALSE(still) << "removed 2 s after the first";
}

TEST_F(Bombs, ATripleBombSplitsOnlyAfterArmingAndOnce) {
  // Its area reaches the ground 1.4 s after launch: too early.
  GameObject& early = fire("bomb_triple", {0, 13}, {0, 0});
  // Without gravity the bomb stays wherever set_position() puts it, so the test alone decides when
  // its area meets something.
  early.get<Rigidbody>()->gravity_scale = 0;
  auto* split = early.find_child("Divisor")->get<creardivisiondemuniciontres>();
  seconds(1.3);
  early.transform().set_position({0, 2.5f});
  seconds(0.15);
  EXPECT_FALSE(split->segure);
  // Moved clear of the ground again, so that coming near the plank is a new entry into the area
  // and not the continuation of the early one.
  early.transform().set_position({0, 13});
  // At 1.6 s it comes near a plank: it splits once, and later entries do nothing.
  GameObject& plank = piece("wood", {20, 13}, {2, 0.4f});
  (void)plank;
  seconds(0.25);
  early.transform().set_position({18, 13});
  frames(3);
  EXPECT_TRUE(split->segure);
  // The two fragment templates are counted together, so the check holds for the total of 2
  // whichever kinds the split produced.
  const std::size_t fragments = all("bomb_fragment").size() + all("bomb_fragment_time").size();
  EXPECT_EQ(fragments, 2u);
  early.transform().set_position({0, 2.5f});
  frames(6);
  EXPECT_EQ(all("bomb_fragment").size() + all("bomb_fragment_time").size(), fragments);
}

TEST_F(Bombs, QuintupleFragmentsTakeTheAccumulatedStepsAndNeverStrikeTheirBomb) {
  GameObject& shot = fire("bomb_quintuple", {0, 20}, {10, 0});
  shot.get<Rigidbody>()->gravity_scale = 0;
  seconds(1.6);
  piece("stone", shot.transform().position() + Vec2{2.5f, 0}, {0.5f, 2});
  frames(2);
  const auto fragments = all("bomb_fragment");
  ASSERT_EQ(fragments.size(), 4u);
  // Each fragment adds its step to the velocity of the one before it, starting from the bomb's
  // {10, 0}: +{5, 4} gives {15, 4}, +{6, 6} gives {21, 10}, then -{5, 15} gives {16, -5} and -{7,
  // 17} gives {9, -22}. The comparison is by index, so the fragments must come back in the order
  // they were made.
  const Vec2 expected[4] = {{15, 4}, {21, 10}, {16, -5}, {9, -22}};
  for (int i = 0; i < 4; ++i) {
    const Vec2 v = fragments[static_cast<std::size_t>(i)]->get<Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, expected[i].x, 0.4f) << i;
    EXPECT_NEAR(v.y, expected[i].y, 0.4f) << i;
  }
  // Born on top of the main bomb (and of each other), none of them struck it.
  EXPECT_TRUE(shot.get<bombaimpacto>()->seguroimpacto);
  for (GameObject* f : fragments) EXPECT_TRUE(f->get<bombaimpacto>()->seguroimpacto);
}

TEST_F(Bombs, TheDelayedBombGoesOffThreeSecondsAfterItsFirstContactWherever) {
  piece("wood", {3, 0.2f}, {2, 0.4f});
  GameObject& shot = fire("bomb_time", {2.5f, 2}, {1, 0});
  auto* bomb = shot.get<SegundoPowerrange>();
  // Stepping one frame at a time until the flag drops puts the start of the waits within a frame
  // of the contact. The burst is then enclosed between 2.9 s and 3.1 s. The limit of 120 frames
  // keeps a bomb that touches nothing from looping forever.
  for (int f = 0; f < 120 && bomb->segurollamarexplosi; ++f) frames(1);
  ASSERT_FALSE(bomb->segurollamarexplosi) << "the fuse burns from the first contact";
  seconds(2.9);
  EXPECT_EQ(count("fx_blast_medium"), 0);
  seconds(0.2);
  EXPECT_EQ(count("fx_blast_medium"), 1);
  EXPECT_EQ(played("bomb_knock_block"), 1) << "however often it knocks blocks";
}

TEST_F(Bombs, ThePenetratingBombDamagesWhatItPassesForATenthOfASecond) {
  std::vector<QuitarvidaObjetos*> planks;
  // The first three planks span x = 2.85 to 3.85, one unit in all, which a bomb at 10 units per
  // second crosses in a tenth of a second.
  for (float x : {3.0f, 3.35f, 3.7f, 6.0f})
    planks.push_back(&block<QuitarvidaObjetos>(piece("wood", {x, 3}, {0.3f, 2})));
  GameObject& shot = fire("bomb_penetrating", {1.5f, 3}, {10, 0});
  shot.get<Rigidbody>()->gravity_scale = 0;
  seconds(0.3);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(planks[i]->currenthitpointstablacorte, 0) << i;
  EXPECT_TRUE(shot.get<segunbombapenetrante>()->segutiempo);
  EXPECT_FLOAT_EQ(planks[3]->currenthitpointstablacorte, 25) << "not damaged by passing";
  // Landing on the ground without touching a castle: it goes off 2 s later, bursting the ground.
  open();
  fire("bomb_penetrating", {0, 1}, {0, -4});
  // Contact cannot come before the launch, so at 1.9 s the 2 s fuse is still burning. The fall
  // from one unit up at 4 units per second takes at most 0.25 s, so by 2.3 s it must have gone
  // off.
  seconds(1.9);
  EXPECT_EQ(count("fx_blast_medium"), 0);
  seconds(0.4);
  EXPECT_EQ(count("fx_blast_medium"), 1);
  EXPECT_EQ(count("fx_ground_big"), 1);
}

TEST_F(Bombs, TheNuclearBombStrikesInThreeWavesAndVibratesOnce) {
  // Three planks at growing distances from the impact at x = 0 tell the waves apart by reach: the
  // first wave must break the near one, both outer waves must reach the middle one, and the far
  // one is hit once.
  QuitarvidaObjetos& near = block<QuitarvidaObjetos>(piece("wood", {3, 0.5f}, {0.4f, 0.4f}));
  QuitarvidaObjetos& middle = block<QuitarvidaObjetos>(piece("wood", {7, 0.5f}, {0.4f, 0.4f}));
  QuitarvidaObjetos& far = block<QuitarvidaObjetos>(piece("wood", {11.5f, 0.5f}, {0.4f, 0.4f}));
  auto& shaker = vibration(w());
  const long long buzzes = shaker.requests();
  frames(1);
  GameObject& shot = fire("bomb_nuclear", {0, 1}, {0, -5});
  auto* bomb = shot.get<bombanuvclearexterior>();
  for (int f = 0; f < 60 && bomb->seguroexplosion; ++f) frames(1);
  ASSERT_FALSE(bomb->seguroexplosion);
  seconds(0.3);
  // Hit points are not held at zero: a plank of 25 hit by 40 reads -15. The far plank is still
  // whole because the outer waves have not started 0.3 s after contact.
  EXPECT_FLOAT_EQ(near.currenthitpointstablacorte, 25 - 40);
  EXPECT_FLOAT_EQ(far.currenthitpointstablacorte, 25);
  EXPECT_EQ(played("nuclear_rumble"), 1);
  seconds(0.8);  // the outer waves at 1 s
  EXPECT_EQ(near.breaks(), 1) << "broken by the first wave";
  // The two outer waves take 16 to 27 and 10 to 19, so the middle plank ends between -1 and -21.
  // The far one loses only 10 to 19 and keeps between 6 and 15.
  EXPECT_LE(middle.currenthitpointstablacorte, 25 - 16 - 10) << "both outer waves";
  EXPECT_GE(middle.currenthitpointstablacorte, 25 - 27 - 19);
  EXPECT_LE(far.currenthitpointstablacorte, 25 - 10) << "the outer wave only";
  EXPECT_GE(far.currenthitpointstablacorte, 25 - 19);
  EXPECT_EQ(shaker.requests(), buzzes + 1);
  EXPECT_EQ(count("fx_nuke_mushroom"), 1);
  const Ref<GameObject> still(shot);
  seconds(2.5);
  EXPECT_FALSE(still) << "removed 3.5 s after the contact";
  EXPECT_EQ(shaker.requests(), buzzes + 1);
}

TEST_F(Bombs, TheChainBombSendsFourPairsOutwardFromWhereItStruck) {
  GameObject& shot = fire("bomb_combo", {10, 0.5f}, {0, -5});
  float struck_at = 0;
  for (int f = 0; f < 60 && shot.get<superbombcadena>()->seguroexplosion; ++f) frames(1);
  struck_at = static_cast<float>(w().time().game_time);
  const Vec2 p = shot.transform().position();
  const float offsets[4] = {2.0f, 3.5f, 4.8f, 6.5f};
  const float heights[4] = {-0.3f, 0.3f, -0.5f, 0.5f};
  for (int k = 0; k < 4; ++k) {
    // Pairs are due 0.7, 1.0, 1.3 and 1.6 s after the strike. Each is counted 0.05 s before and
    // after its moment, so a pair that comes early or late fails. The counts grow by two each
    // time, which needs the earlier blasts to be still in the world.
    const double due = struck_at + 0.7 + 0.3 * k;
    while (w().time().game_time < due - 0.05) frames(1);
    EXPECT_EQ(all("bomb_chain_blast").size(), static_cast<std::size_t>(2 * k)) << "pair " << k;
    while (w().time().game_time < due + 0.05) frames(1);
    const auto blasts = all("bomb_chain_blast");
    ASSERT_EQ(blasts.size(), static_cast<std::size_t>(2 * k + 2));
    // The newest pair is the last two in creation order. The absolute value accepts a blast on
    // either side of the bomb, while both share the same height offset.
    for (GameObject* b : {blasts[blasts.size() - 2], blasts.back()}) {
      const Vec2 at = b->transform().position();
      EXPECT_NEAR(std::fabs(at.x - p.x), offsets[k], 1e-3f);
      EXPECT_NEAR(at.y - p.y, heights[k], 1e-3f);
    }
  }
}

TEST_F(Bombs, TheForceFieldGrowsOnceForEveryStrike) {
  // A ball carrying the field bounces between a column and a plank: its strikes at 0.11 s and
  // 0.52 s both grow the field before it goes at 1.61 s; the third (0.93 s) comes too late.
  piece("stone", {1, 5}, {0.5f, 2});
  piece("wood", {-1.7f, 5}, {0.4f, 2});
  GameObject& ball = w().create_object("Bola");
  ball.transform().set_position({0, 5});
  auto& rb = ball.add<Rigidbody>();
  rb.gravity_scale = 0;
  rb.set_velocity({5, 0});
  auto& circle = ball.add<CircleCollider>();
  circle.radius = 0.2f;
  // A full bounce keeps the ball at 5 units per second, and the strike times rest on that. The
  // column's face at 0.75 less the radius of 0.2 puts the first contact at x = 0.55, reached after
  // 0.11 s.
  circle.bounciness = 1;
  GameObject& field = w().create_object("Campo", &ball);
  auto& area = field.add<CircleCollider>();
  area.is_trigger = true;
  area.radius = 0.45f;
  auto& power = ball.add<PowerRange>();
  power.objetovaciodentrodebomba = field;
  // The radius has to be read before the ball goes, since the field is its child; the next 0.1 s
  // then carries the clock past the removal.
  seconds(1.58);
  EXPECT_NEAR(area.radius, 0.45f + 2 * power.grow, 1e-4f);
  const Ref<GameObject> still(ball);
  seconds(0.1);
  EXPECT_FALSE(still);
}

TEST_F(Bombs, TheTrailMarksTheFlightUntilTheFirstContact) {
  // Launched high up and far to the left, so that the two seconds pass in free flight and the
  // trail is not cut short by a contact.
  GameObject& shot = fire("bomb_ordinary", {-60, 30}, {20, 0});
  seconds(2.0);
  const std::size_t markers = all("fx_trail_dot").size();
  EXPECT_GE(markers, 11u);
  EXPECT_LE(markers, 13u);
  (void)shot;
  open();
  GameObject& ball = fire("bomb_time", {0, 1}, {0, -6});  // it bounces on after it lands
  seconds(1.0);
  // Equal counts one second apart show both that no dot was added after the landing and that the
  // earlier ones have not vanished.
  const std::size_t after_landing = all("fx_trail_dot").size();
  seconds(1.0);
  EXPECT_EQ(all("fx_trail_dot").size(), after_landing);
  (void)ball;
}

TEST_F(Bombs, AnInterceptorBallRemovesShotsOfEitherSideAndPassesThroughBlocks) {
  // The return type is spelled out because a lambda would otherwise deduce a plain GameObject and
  // try to return a copy instead of the object in the world.
  auto ball_at = [&](Vec2 at, Vec2 v) -> GameObject& {
    GameObject& b = w().create_object("Bola");
    b.transform().set_position(at);
    auto& rb = b.add<Rigidbody>();
    rb.gravity_scale = 0;
    rb.set_velocity(v);
    auto& c = b.add<CircleCollider>();
    c.is_trigger = true;
    c.radius = 0.2f;
    b.add<velocidaddisparpautomatico>().explo = "fx_interceptor";
    return b;
  };
  GameObject& shot = fire("bomb_ordinary", {5, 6}, {0, 0});
  shot.get<Rigidbody>()->gravity_scale = 0;
  const Ref<GameObject> target(shot);
  const Ref<GameObject> ball(ball_at({2, 6}, {20, 0}));
  seconds(0.5);
  EXPECT_FALSE(target);
  EXPECT_FALSE(ball);
  EXPECT_EQ(count("fx_interceptor"), 1);
  EXPECT_EQ(count("fx_blast_small"), 0) << "a removed shot does not explode";
  GameObject& wall = piece("stone", {10, 3}, {0.5f, 2});
  const Ref<GameObject> passing(ball_at({8, 3}, {20, 0}));
  seconds(0.3);
  EXPECT_TRUE(passing);
  // The wall's far face is at x = 10.25, so a ball beyond 11 has gone through it. Unhindered, it
  // would be at 8 + 20 x 0.3 = 14.
  EXPECT_GT(passing.get()->transform().position().x, 11.0f);
  EXPECT_TRUE(wall.active());
}

TEST_F(Bombs, AGrowingEffectGrowsTwoUnitsAndRisesOneUnitEverySecond) {
  GameObject& puff = w().create_object("Humo");
  puff.transform().set_position({3, 2});
  puff.transform().set_local_scale({0.5f, 0.5f});
  puff.add<crecerscale>();
  seconds(1.0);
  // Growth is added and not multiplied: 0.5 + 2 x 1 s = 2.5 on both axes.
  EXPECT_NEAR(puff.transform().local_scale().x, 2.5f, 0.05f);
  EXPECT_NEAR(puff.transform().local_scale().y, 2.5f, 0.05f);
  EXPECT_NEAR(puff.transform().position().y, 3.0f, 0.05f);
  EXPECT_NEAR(puff.transform().position().x, 3.0f, 1e-5f);
}

TEST_F(Bombs, AnEnemyCastleBreaksUnderANuclearBombAndPays) {
  enemy_castle();
  const CastleLayout* layout = content().castle("enemy_sample_2");
  ASSERT_NE(layout, nullptr);
  GameObject* castle = w().spawn(castle_template(layout->name), layout->origin);
  ASSERT_NE(castle, nullptr);
  // The castle gets time to settle before the bomb falls, so that it meets a standing structure.
  seconds(2.5);
  // Dropped on the castle's highest piece.
  Vec2 top{0, -1e9f};
  for (const auto& p : layout->pieces)
    if (p.position.y > top.y) top = p.position;
  fire("bomb_nuclear", top + Vec2{0, 3}, {0, -8});
  seconds(3);
  // The value serves here as a count of broken pieces. With at least 11 broken at a minimum of 5
  // each, the gold checked below must be 55 or more.
  EXPECT_GT(battle().porcentajedestruidos, 10);
  // Every broken piece paid 5, 10 or 15.
  EXPECT_GE(battle().oroakibatalla, 5 * battle().porcentajedestruidos);
  EXPECT_GT(count("fx_break_stone") + count("fx_break_wood"), 0);
}

}  // namespace
}  // namespace kb::test
