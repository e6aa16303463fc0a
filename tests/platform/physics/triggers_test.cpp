// Trigger areas tracked by the engine: every body type, growth, spawning, leaving.
#include <algorithm>

#include "physics_fixture.h"

namespace kb::test {
namespace {

using Triggers = PhysicsScene;

class Grow : public Component {
 public:
  float per_step = 0.2f, limit = 5.0f;
  void on_physics_step() override {
    auto* c = game_object().get<CircleCollider>();
    c->radius = std::min(limit, c->radius + per_step);
  }
};

// The radius changes on step after step, and the exact event lists demand that this never looks
// like leaving and entering again. The farthest piece is centred at 1.5 + 3 * 1.2 = 5.1, so its
// near face at 4.6 is inside the final radius of 5. The ground's top is 0.5 below the centre and
// is reached early on.
TEST_F(Triggers, GrowingAreaReportsEachKinematicAndStaticColliderOnceOnBothSides) {
  GameObject& ground = wall("ground", {0, -0.5f}, {30, 1});
  auto& ground_rec = ground.add<Recorder>();
  std::vector<Recorder*> pieces;
  for (int i = 0; i < 4; ++i)
    pieces.push_back(
        &box("piece" + std::to_string(i), {1.5f + i * 1.2f, 0.5f}, {1, 1}, BodyType::Kinematic)
             .add<Recorder>());
  GameObject& area = trigger_circle("blast", {0, 0.5f}, 0.1f);
  area.add<Grow>();
  auto& rec = area.add<Recorder>();
  steps(40);  // grows to 5 and stays
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rec.count("enter:piece" + std::to_string(i)), 1);
    EXPECT_EQ(pieces[i]->events, std::vector<std::string>{"enter:blast"});
  }
  EXPECT_EQ(rec.count("enter:ground"), 1);
  EXPECT_EQ(ground_rec.events, std::vector<std::string>{"enter:blast"});
  // Four pieces and the ground: five entries and not one exit.
  EXPECT_EQ(rec.events.size(), 5u);
  std::vector<Collider*> inside;
  // Asks for the current contents directly, which must agree with the entries reported so far.
  physics.trigger_overlaps(*area.get<CircleCollider>(), inside);
  EXPECT_EQ(inside.size(), 5u);
}

TEST_F(Triggers, SpawnedOverSomethingReportsEnterOnTheFirstStep) {
  box("piece", {0, 0}, {1, 1}, BodyType::Kinematic);
  // The Recorder is added while the template builds the object, so it is already listening when
  // the first step reports what the area was spawned over.
  static const Template blast{"blast", [](GameObject& root) {
                                auto& c = root.add<CircleCollider>();
                                c.is_trigger = true;
                                c.radius = 1.0f;
                                root.add<Recorder>();
                              }};
  GameObject& area = world.spawn(blast, {0.5f, 0});
  steps(1);
  EXPECT_EQ(area.get<Recorder>()->events, std::vector<std::string>{"enter:piece"});
}

// The centres are 1 apart and the radii add up to 2, so the pair overlaps from the start. Three
// steps must still give a single entry on each side.
TEST_F(Triggers, TriggerPairsWithAnotherTriggerOnceEachWay) {
  GameObject& a = trigger_circle("a", {0, 0}, 1.0f);
  GameObject& b = trigger_circle("b", {1, 0}, 1.0f);
  auto& ra = a.add<Recorder>();
  auto& rb = b.add<Recorder>();
  steps(3);
  EXPECT_EQ(ra.events, std::vector<std::string>{"enter:b"});
  EXPECT_EQ(rb.events, std::vector<std::string>{"enter:a"});
}

// Areas that stand still are found by what moves into them (a castle's many sensors cost nothing
// while it stands): a falling box, and a moving area made before or after the still one.
TEST_F(Triggers, StillAreasHearWhatMovesThroughThemWhicheverWasMadeFirst) {
  // The order of creation matters here: one mover exists before the sensor and one after it, so
  // finding the pair must not depend on which came first.
  GameObject& early_mover = trigger_circle("early", {-6, 0}, 0.5f);
  GameObject& sensor = trigger_circle("sensor", {0, 0}, 1.0f);
  GameObject& late_mover = trigger_circle("late", {6, 0.2f}, 0.5f);
  auto& rec = sensor.add<Recorder>();
  for (GameObject* m : {&early_mover, &late_mover}) {
    auto& body = m->add<Rigidbody>();
    body.body_type = BodyType::Kinematic;
    // The movers approach from opposite sides. With radii of 0.5 and 1 they overlap the sensor
    // only while their centres are within 1.5 of its own, and they travel far enough to come out
    // on the other side.
    body.set_velocity({m == &early_mover ? 10.0f : -10.0f, 0});
  }
  GameObject& falling = box("falling", {0, 4}, {0.4f, 0.4f}, BodyType::Dynamic);
  (void)falling;
  steps(60);
  for (const char* name : {"early", "late", "falling"}) {
    EXPECT_EQ(rec.count(std::string("enter:") + name), 1) << name;
    EXPECT_EQ(rec.count(std::string("exit:") + name), 1) << name;
  }
  // The early mover has no listener, so the sensor's reports cannot depend on the other side
  // having one.
  EXPECT_EQ(early_mover.get<Recorder>(), nullptr);
}

// Goes through four ways of leaving and when each is told. Moving away and clearing the enabled
// field are noticed in a step, while set_active and destroy report before they return, which is
// why no step comes before those checks.
TEST_F(Triggers, LeavingWhenMovedAwayDisabledDeactivatedOrDestroyed) {
  GameObject& area = trigger_circle("area", {0, 0}, 3.0f);
  auto& rec = area.add<Recorder>();
  GameObject& mover = box("mover", {1, 0}, {0.5f, 0.5f}, BodyType::Kinematic);
  GameObject& switched = box("switched", {-1, 0}, {0.5f, 0.5f}, BodyType::Kinematic);
  GameObject& hidden = box("hidden", {0, 1}, {0.5f, 0.5f}, BodyType::Kinematic);
  GameObject& doomed = wall("doomed", {0, -1}, {0.5f, 0.5f});
  steps(1);
  ASSERT_EQ(rec.events.size(), 4u);
  // Drops the four entries, so the later counts cover only what happens from here on.
  rec.events.clear();

  // At 2 units a step the mover goes from x = 1 to 3, where its near side at 2.75 is still inside,
  // then to 5, which is clear of the radius of 3.
  mover.get<Rigidbody>()->set_velocity({100.0f, 0.0f});
  steps(3);
  EXPECT_EQ(rec.events, std::vector<std::string>{"exit:mover"});

  switched.get<BoxCollider>()->enabled = false;
  steps(1);
  EXPECT_EQ(rec.count("exit:switched"), 1);

  hidden.set_active(false);  // told at once: the handler may still read what left
  EXPECT_EQ(rec.count("exit:hidden"), 1);

  world.destroy(doomed);
  EXPECT_EQ(rec.count("exit:doomed"), 1);
  steps(3);
  // One exit for each of the four; the extra steps must not repeat those already told at once.
  EXPECT_EQ(rec.events.size(), 4u);

  // Coming back counts as a new entry.
  switched.get<BoxCollider>()->enabled = true;
  hidden.set_active(true);
  steps(1);
  EXPECT_EQ(rec.count("enter:switched"), 1);
  EXPECT_EQ(rec.count("enter:hidden"), 1);
}

// The area itself is going, so the exit must reach the piece's listener from within destroy, while
// the area's name can still be read. Later steps must not report it again.
TEST_F(Triggers, DestroyingTheAreaTellsWhatWasInside) {
  GameObject& area = trigger_circle("area", {0, 0}, 2.0f);
  GameObject& piece = box("piece", {0, 0}, {1, 1}, BodyType::Kinematic);
  auto& rec = piece.add<Recorder>();
  steps(1);
  world.destroy(area);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"enter:area", "exit:area"}));
  steps(2);
  EXPECT_EQ(rec.events.size(), 2u);
}

TEST_F(Triggers, ResultingOverlapsFollowMovesOfStaticAndSleepingColliders) {
  GameObject& area = trigger_circle("area", {0, 0}, 2.0f);
  auto& rec = area.add<Recorder>();
  GameObject& post = wall("post", {1, 0}, {0.5f, 0.5f});
  GameObject& piece = box("piece", {-1, 0}, {0.5f, 0.5f}, BodyType::Kinematic);
  steps(60);  // the piece is asleep by now; nothing changes, nothing is reported again
  EXPECT_EQ(rec.events.size(), 2u);
  ASSERT_TRUE(piece.get<Rigidbody>()->is_sleeping());
  // Both are moved through their transforms, with no velocity. A static collider and a sleeping
  // body do not move by themselves, so the tracker has to notice the change of position.
  post.transform().set_position({10, 0});
  piece.transform().set_position({-10, 0});
  steps(1);
  EXPECT_EQ(rec.count("exit:post"), 1);
  EXPECT_EQ(rec.count("exit:piece"), 1);
  area.transform().set_position({10, 0});  // the area moves onto the post
  steps(1);
  // The events were not cleared, so this is the first entry plus the new one. The piece now lies
  // at -10 and stays out.
  EXPECT_EQ(rec.count("enter:post"), 2);
  // Nothing moves here: turning off layer 0 against itself must end a pair that already exists and
  // still overlaps.
  physics.set_layer_collision(0, 0, false);  // and the matrix can part them too
  steps(1);
  EXPECT_EQ(rec.count("exit:post"), 2);
}

// A release sensor: when its neighbour leaves, the piece it guards starts to fall.
class ReleaseOnExit : public Component {
 public:
  // Held as a Ref and checked on use, since the guarded body may be gone by the time the neighbour
  // leaves.
  Ref<Rigidbody> guarded;
  void on_trigger_exit(Collider& other) override {
    // The tag is read from the object that is leaving, which works because the exit is delivered
    // while that object can still be read.
    if (other.game_object().compare_tag("tablacorte"))
      if (auto* rb = guarded.get()) rb->set_kinematic(false);
  }
};

// The boxes meet at y = 1, and the sensor covers 0.85 to 1.15, so it overlaps both. As a child of
// the piece it belongs to the piece's body and only the lower box counts as a neighbour.
TEST_F(Triggers, ReleaseSensorOnAChildFreesItsPieceWhenTheNeighbourBreaks) {
  GameObject& below = box("below", {0, 0.5f}, {1, 1}, BodyType::Kinematic);
  below.set_tag("tablacorte");
  GameObject& piece = box("piece", {0, 1.5f}, {1, 1}, BodyType::Kinematic);
  GameObject& sensor = object("sensor", {0, 1.0f}, &piece);
  // This layer hides the sensor from ray casts only; its trigger pairs must keep working.
  sensor.layer = kIgnoreRaysLayer;
  auto& area = sensor.add<BoxCollider>();
  area.is_trigger = true;
  area.size = {0.5f, 0.3f};
  sensor.add<ReleaseOnExit>().guarded = piece.get<Rigidbody>();
  steps(5);
  EXPECT_TRUE(piece.get<Rigidbody>()->is_kinematic());
  // Destroying the box sends the exit to the sensor, whose handler makes the piece dynamic, so
  // gravity pulls it down from 1.5.
  world.destroy(below);
  steps(20);
  EXPECT_FALSE(piece.get<Rigidbody>()->is_kinematic());
  EXPECT_LT(piece.transform().position().y, 1.4f);
}

// The hidden box shares the area's centre, so only the switched-off pair of layers 4 and 5 can
// keep it unreported. The layers are set after the colliders are added but before the first step.
TEST_F(Triggers, LayerMatrixFiltersTriggerPairs) {
  physics.set_layer_collision(4, 5, false);
  GameObject& area = trigger_circle("area", {0, 0}, 2.0f);
  area.layer = 4;
  auto& rec = area.add<Recorder>();
  box("hidden", {0, 0}, {1, 1}, BodyType::Kinematic).layer = 5;
  box("seen", {1, 0}, {1, 1}, BodyType::Kinematic).layer = 6;
  steps(2);
  EXPECT_EQ(rec.events, std::vector<std::string>{"enter:seen"});
}

// Destroys whatever enters, and notes what it hears.
class Crusher : public Component {
 public:
  std::vector<std::string>* heard = nullptr;
  void on_trigger_enter(Collider& other) override {
    // Noted before the destroy below, because that call delivers the exit to this same object
    // before it returns; the other way round, the exit would be written first.
    heard->push_back("enter:" + other.game_object().name());
    world().destroy(other.game_object());
  }
  void on_trigger_exit(Collider& other) override {
    heard->push_back("exit:" + other.game_object().name());
  }
};

// Both boxes are inside from the first step, so a is destroyed by its own report while b's is
// still due. The enter and exit of a must come as a pair and leave b's entry intact.
TEST_F(Triggers, ColliderDestroyedByAnEarlierReportIsNotAnnouncedLater) {
  std::vector<std::string> heard;
  GameObject& area = trigger_circle("area", {0, 0}, 3.0f);
  area.add<Crusher>().heard = &heard;
  box("a", {-1, 0}, {0.5f, 0.5f}, BodyType::Kinematic);
  box("b", {1, 0}, {0.5f, 0.5f}, BodyType::Kinematic);
  steps(1);
  // Each entry is heard once; each destroyed piece leaves at once while it can still be read.
  EXPECT_EQ(heard, (std::vector<std::string>{"enter:a", "exit:a", "enter:b", "exit:b"}));
  // Further steps must find nothing left to report about the destroyed pieces.
  steps(2);
  EXPECT_EQ(heard.size(), 4u);
}

// The blast has no Rigidbody of its own, so its collider attaches to the bomb's. The two circles
// share a centre and overlap all the way down, yet one body's colliders must not pair up, and the
// piece's entry goes to the blast's listener.
TEST_F(Triggers, AreaRidingOnItsBombReportsToItsOwnObject) {
  GameObject& bomb = ball("bomb", {0, 5}, 0.3f, BodyType::Dynamic);
  GameObject& blast = object("blast", {0, 5}, &bomb);
  auto& area = blast.add<CircleCollider>();
  area.is_trigger = true;
  area.radius = 1.0f;
  auto& rec = blast.add<Recorder>();
  auto& bomb_rec = bomb.add<Recorder>();
  box("piece", {0, 0}, {1, 1}, BodyType::Kinematic);
  steps(60);  // falls onto the piece
  EXPECT_EQ(rec.count("enter:piece"), 1);
  EXPECT_EQ(rec.count("enter:bomb"), 0);  // never its own body
  EXPECT_EQ(bomb_rec.count("enter:blast"), 0);
  EXPECT_EQ(area.attached_rigidbody(), bomb.get<Rigidbody>());
}

TEST(PhysicsScenes, LoadingASceneTakesItsBodiesAwayAndKeepsTheKeptOnes) {
  // The registry is reached through a shared instance, so these scenes outlast the test and need
  // names no other test uses.
  SceneRegistry::instance().add("physics test field", [](World& w) {
    for (int i = 0; i < 5; ++i) {
      GameObject& o = w.create_object("piece");
      o.transform().set_position({i * 2.0f, 0});
      o.add<Rigidbody>().body_type = BodyType::Kinematic;
      o.add<BoxCollider>();
    }
    GameObject& area = w.create_object("area");
    auto& c = area.add<CircleCollider>();
    c.is_trigger = true;
    c.radius = 20.0f;
  });
  SceneRegistry::instance().add("physics test empty", [](World&) {});
  World world;
  ASSERT_TRUE(world.open_scene("physics test field"));
  // Created after the scene is opened and marked below to survive loads. It stands at the origin,
  // well inside the area's radius of 20.
  GameObject& kept = world.create_object("kept");
  kept.add<BoxCollider>();
  auto& rec = kept.add<Recorder>();
  world.keep_across_loads(kept);
  for (int i = 0; i < 3; ++i) world.frame(0.02);
  auto& physics = world.system<PhysicsWorld>();
  // Five pieces, the area and the kept box: colliders without a Rigidbody count as bodies too.
  EXPECT_EQ(physics.body_count(), 7u);
  EXPECT_EQ(rec.events, std::vector<std::string>{"enter:area"});
  world.load_scene("physics test empty");
  world.frame(0.02);  // loads at the end of this frame; the area's leaving is told at once
  EXPECT_EQ(rec.events, (std::vector<std::string>{"enter:area", "exit:area"}));
  for (int i = 0; i < 3; ++i) world.frame(0.02);
  // Only the kept box is left, and the query below shows that its collider still works after the
  // load.
  EXPECT_EQ(physics.body_count(), 1u);
  EXPECT_EQ(physics.overlap_point(kept.transform().position()), kept.get<BoxCollider>());
}

}  // namespace
}  // namespace kb::test
