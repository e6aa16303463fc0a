// The shield generator of a player castle: its charge, its price, the field's 25 s over the
// whole castle, what the field destroys and what it leaves alone.
#include "cannon_fixture.h"
#include "data/vocabulary.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigidbody.h"
#include "weapons/campodefuerza.h"
#include "weapons/manejarescudoindividual.h"

namespace kb::test {
namespace {

class Shield : public CannonTest {
 protected:
  using G = manejarescudoindividual;

  void field() {
    CannonTestSetup s;
    s.player = "cannon_5";
    start_field(s);
    seconds(1.2);  // the generator has found the battle controller
  }
  G& generator() { return component<G>(); }
  campodefuerza& force() { return component<campodefuerza>(); }
  // A shot flying into the castle from its front, tagged as the test says.
  GameObject& incoming(const char* tag, Vec2 at) {
    GameObject& o = world_->create_object("Disparo");
    o.set_tag(tag);
    auto& rb = o.add<Rigidbody>();
    rb.gravity_scale = 0;
    rb.set_velocity({-20, 0});
    o.add<CircleCollider>().radius = 0.15f;
    o.transform().set_position(at);
    return o;
  }
  int count_named(const char* name) const {
    int n = 0;
    world_->for_each_object([&](const GameObject& o) {
      if (o.name() == name && o.active()) ++n;
    });
    return n;
  }
};

TEST_F(Shield, ItChargesThenSellsTwentyFiveSecondsForThreeHundredOfFourHundredInHand) {
  field();
  G& g = generator();
  C& c = controller();
  c.oroakibatalla = 1000;
  g.ponerescudodesde();
  EXPECT_FALSE(force().seguactivar) << "charging: no sale";
  seconds(10.8);
  EXPECT_FALSE(g.ready());
  seconds(0.8);  // charged 12.5 s after the battle began
  ASSERT_TRUE(g.ready());
  c.oroakibatalla = 399;
  g.ponerescudodesde();
  EXPECT_FALSE(force().seguactivar);
  EXPECT_EQ(c.oroakibatalla, 399);
  c.oroakibatalla = 400;
  g.ponerescudodesde();
  EXPECT_TRUE(force().seguactivar);
  EXPECT_EQ(c.oroakibatalla, 100);
  EXPECT_FALSE(g.seguroescudo) << "refilling";
  c.oroakibatalla = 1000;
  g.ponerescudodesde();
  EXPECT_EQ(c.oroakibatalla, 1000) << "a second purchase at once does nothing";
  // The field stands 25 s; the generator refills over about 25 s, then charges 12.5 s again.
  seconds(24.5);
  EXPECT_TRUE(force().seguactivar);
  seconds(1.0);
  EXPECT_FALSE(force().seguactivar);
  EXPECT_FALSE(g.ready());
  EXPECT_TRUE(g.seguroescudo) << "refilled: charging again";
  EXPECT_GT(g.timerescudo, 20.0f);
  EXPECT_EQ(g.purchases(), 1);
}

TEST_F(Shield, TheFieldCoversTheCastleAndDestroysOnlyEnemyShotsWhileItIsUp) {
  field();
  // It spreads over every piece, soldier and weapon of the castle.
  GameObject* castle = world_->find_with_tag(tags::kCastillomio);
  ASSERT_NE(castle, nullptr);
  auto* dome = force().game_object().get<PolygonCollider>();
  ASSERT_NE(dome, nullptr);
  Vec2 lo, hi;
  ASSERT_TRUE(dome->bounds(lo, hi));
  for (const GameObject* o : castle->transform().children()) {
    const Vec2 p = o->transform().position();
    EXPECT_TRUE(p.x > lo.x && p.x < hi.x && p.y < hi.y) << o->name();
  }
  const float front = hi.x + 3;
  const float height = 0.5f * (lo.y + hi.y);
  // Down, an enemy shot flies through.
  const Ref<GameObject> early(incoming(tags::kProyectilenemigo, {front, height}));
  seconds(0.5);
  EXPECT_TRUE(early);
  world_->destroy(*early.get());
  force().ponescuya();
  frames(1);
  const Ref<GameObject> enemy(incoming(tags::kProyectilenemigo, {front, height}));
  const Ref<GameObject> missile(incoming(tags::kRespawn, {front, height + 1}));
  const Ref<GameObject> own(incoming(tags::kProjectil, {front, height - 1}));
  seconds(0.5);
  EXPECT_FALSE(enemy);
  EXPECT_FALSE(missile);
  EXPECT_TRUE(own) << "the player's own shots pass";
  EXPECT_EQ(force().destroyed_count(), 2);
  EXPECT_GE(count_named("fx_shield_burst"), 1);
  // After its 25 s an enemy shot passes unharmed again.
  seconds(25.0);
  const Ref<GameObject> late(incoming(tags::kProyectilenemigo, {front, height}));
  seconds(0.5);
  EXPECT_TRUE(late);
}

}  // namespace
}  // namespace kb::test
