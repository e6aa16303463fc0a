// Order of creation, start, frames and steps; activation; destruction and references.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/world.h"

namespace kb {
namespace {

constexpr double kFrame = 1.0 / 60.0;
std::vector<std::string> g_log;

class Probe : public Component {
 public:
  std::string id;
  bool spawn_child_in_create = false;
  void on_create() override {
    g_log.push_back(id + ".create");
    if (spawn_child_in_create) {
      static const Template child{"child",
                                  [](GameObject& root) { root.add<Probe>().id = "child"; }};
      GameObject& c = world().spawn(child);
      // The inner spawn finished its own creation before returning.
      g_log.push_back(c.get<Probe>()->created() ? "inner created" : "inner pending");
    }
  }
  void on_start() override { g_log.push_back(id + ".start"); }
  void on_frame() override {
    if (frames++ == 0) g_log.push_back(id + ".frame");
  }
  void on_physics_step() override {
    if (steps++ == 0) g_log.push_back(id + ".step");
  }
  void on_destroy() override { g_log.push_back(id + ".destroy"); }
  int frames = 0, steps = 0;
};

TEST(Lifecycle, CreateRunsInsideSpawnStartBeforeFirstStepAndFrame) {
  g_log.clear();
  World w;
  static const Template t{"a", [](GameObject& root) {
                            auto& p = root.add<Probe>();
                            p.id = "a";  // set by the builder: seen by on_create
                            p.spawn_child_in_create = true;
                          }};
  w.spawn(t);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.create", "child.create", "inner created"}));
  g_log.clear();
  w.frame(kFrame);  // the first frame of 1/60 s takes no physics step yet
  w.frame(kFrame);
  // The child finished its creation first, so it also starts first; frames and steps then
  // follow the order of starting.
  EXPECT_EQ(g_log, (std::vector<std::string>{"child.start", "a.start", "child.frame", "a.frame",
                                             "child.step", "a.step"}));
}

TEST(Lifecycle, SpawnConfigureRunsAfterTheBuildAndBeforeAnyCreate) {
  g_log.clear();
  World w;
  static const Template t{"castle", [](GameObject& root) {
                            g_log.push_back("build");
                            root.add<Probe>().id = "template";
                            root.world().create_object("tower", &root).add<Probe>().id = "tower";
                          }};
  GameObject& root = w.spawn(t, {3, 4}, 0.0f, nullptr, [](GameObject& r) {
    g_log.push_back("configure");
    // Per-instance values reach the components before they wake up, children included, and
    // what the configure step adds is created with the rest.
    r.get<Probe>()->id = "configured";
    r.find_child("tower")->get<Probe>()->id = "tower2";
    r.add<Probe>().id = "added";
    EXPECT_FALSE(r.get<Probe>()->created());
  });
  EXPECT_EQ(g_log, (std::vector<std::string>{"build", "configure", "configured.create",
                                             "tower2.create", "added.create"}));
  EXPECT_EQ(root.transform().position(), (Vec2{3, 4}));
  g_log.clear();
  w.frame(kFrame);
  EXPECT_EQ((std::vector<std::string>(g_log.begin(), g_log.begin() + 3)),
            (std::vector<std::string>{"configured.start", "tower2.start", "added.start"}));
  // By name too; an unknown name configures nothing and spawns nothing.
  TemplateRegistry::instance().add("configured_probe", [](GameObject& r) { r.add<Probe>(); });
  g_log.clear();
  bool ran = false;
  w.spawn("configured_probe", {}, 0.0f, nullptr, [](GameObject& r) { r.get<Probe>()->id = "n"; });
  EXPECT_EQ(w.spawn("no such template", {}, 0.0f, nullptr, [&](GameObject&) { ran = true; }),
            nullptr);
  EXPECT_FALSE(ran);
  EXPECT_EQ(g_log, (std::vector<std::string>{"n.create"}));
}

TEST(Lifecycle, SceneLoadCreatesEverythingBeforeAnyStart) {
  g_log.clear();
  SceneRegistry::instance().add("test_order", [](World& w) {
    w.create_object("x").add<Probe>().id = "x";
    w.create_object("y").add<Probe>().id = "y";
  });
  World w;
  w.open_scene("test_order");
  w.frame(kFrame);
  ASSERT_GE(g_log.size(), 4u);
  EXPECT_EQ((std::vector<std::string>(g_log.begin(), g_log.begin() + 4)),
            (std::vector<std::string>{"x.create", "y.create", "x.start", "y.start"}));
}

TEST(Lifecycle, InactiveObjectIsCreatedAndStartedAtFirstActivationOnce) {
  g_log.clear();
  World w;
  static const Template t{"late", [](GameObject& root) {
                            root.add<Probe>().id = "late";
                            root.set_active(false);
                          }};
  GameObject& o = w.spawn(t);
  w.frame(kFrame);
  w.frame(kFrame);
  EXPECT_TRUE(g_log.empty());
  o.set_active(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"late.create"}));
  w.frame(kFrame);
  o.set_active(false);
  o.set_active(true);
  w.frame(kFrame);
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"late.create", "late.start", "late.step", "late.frame"}));
}

TEST(Lifecycle, InactiveObjectsGetNoCallbacksAndLeaveLookups) {
  World w;
  GameObject& parent = w.create_object("parent");
  GameObject& child = w.create_object("child", &parent);
  child.set_tag("soldier");
  auto& p = child.add<Probe>();
  p.id = "c";
  w.frame(kFrame);
  EXPECT_EQ(w.find_with_tag("soldier"), &child);
  parent.set_active(false);
  EXPECT_FALSE(child.active());
  EXPECT_EQ(w.find_with_tag("soldier"), nullptr);
  EXPECT_EQ(w.find("child"), nullptr);
  const int frames = p.frames;
  for (int i = 0; i < 10; ++i) w.frame(kFrame);
  EXPECT_EQ(p.frames, frames);
  parent.set_active(true);
  EXPECT_EQ(w.find_with_tag("soldier"), &child);
}

TEST(Lifecycle, LookupsReturnActiveObjectsInCreationOrder) {
  World w;
  GameObject& a = w.create_object("a");
  GameObject& b = w.create_object("b");
  GameObject& c = w.create_object("c");
  for (GameObject* o : {&c, &a, &b}) o->set_tag("piece");
  a.set_active(false);
  a.set_active(true);  // re-activation keeps its place in creation order
  EXPECT_EQ(w.find_all_with_tag("piece"), (std::vector<GameObject*>{&a, &b, &c}));
  b.set_active(false);
  EXPECT_EQ(w.find_all_with_tag("piece"), (std::vector<GameObject*>{&a, &c}));
  w.destroy(a);
  EXPECT_EQ(w.find_with_tag("piece"), &c);
  c.set_name("renamed");
  EXPECT_EQ(w.find("c"), nullptr);
  EXPECT_EQ(w.find("renamed"), &c);
}

// Component searches go by class; they must still answer in creation order (then the object's
// own order), find subclasses, skip inactive and destroyed ones, and tell classes apart.
class Piece : public Component {};
class Plank final : public Piece {};
class Beam final : public Piece {};
class Other final : public Component {};

TEST(Lifecycle, ComponentSearchesKeepCreationOrderAndFindSubclasses) {
  World w;
  GameObject& a = w.create_object("a");
  GameObject& b = w.create_object("b");
  GameObject& c = w.create_object("c");
  Plank& c_plank = c.add<Plank>();  // added first, to the last object
  Beam& a_beam = a.add<Beam>();
  Piece& a_piece = a.add<Piece>();
  b.add<Other>();
  Plank& b_plank = b.add<Plank>();
  EXPECT_EQ(w.find_components<Piece>(),
            (std::vector<Piece*>{&a_beam, &a_piece, &b_plank, &c_plank}));
  EXPECT_EQ(w.find_components<Plank>(), (std::vector<Plank*>{&b_plank, &c_plank}));
  EXPECT_EQ(w.find_component<Piece>(), &a_beam);
  EXPECT_EQ(b.get<Piece>(), &b_plank);
  EXPECT_EQ(b.get<Beam>(), nullptr);
  EXPECT_EQ(a.get_all<Piece>(), (std::vector<Piece*>{&a_beam, &a_piece}));
  a.set_active(false);
  w.destroy(b_plank);
  EXPECT_EQ(w.find_components<Piece>(), (std::vector<Piece*>{&c_plank}));
  EXPECT_EQ(w.find_component<Plank>(), &c_plank);
  a.set_active(true);
  w.destroy(c);
  EXPECT_EQ(w.find_components<Plank>(), std::vector<Plank*>{});
  EXPECT_EQ(w.find_component<Piece>(), &a_beam);
  EXPECT_NE(w.find_component<Other>(), nullptr);
}

// A search learns which classes are the one asked for as it meets them: a subclass met only
// after the first search, or whose components had all gone when it ran, is found later too,
// and in another world on the same thread.
class Crate : public Component {};
class Barrel final : public Crate {};
class Keg final : public Crate {};

TEST(Lifecycle, ComponentSearchesFindSubclassesMetLateOrAfterALull) {
  World w;
  GameObject& a = w.create_object("a");
  w.destroy(a.add<Barrel>());  // the only barrel is gone before the first search
  EXPECT_EQ(w.find_components<Crate>(), std::vector<Crate*>{});
  GameObject& b = w.create_object("b");
  Barrel& barrel = b.add<Barrel>();
  Keg& keg = a.add<Keg>();  // a class first met after the search
  EXPECT_EQ(w.find_components<Crate>(), (std::vector<Crate*>{&keg, &barrel}));
  World other;
  Keg& other_keg = other.create_object("o").add<Keg>();
  EXPECT_EQ(other.find_components<Crate>(), std::vector<Crate*>{&other_keg});
}

TEST(Lifecycle, ReferencesReadEmptyAtOnceAfterDestroyAndChildrenDie) {
  g_log.clear();
  World w;
  GameObject& parent = w.create_object("parent");
  GameObject& child = w.create_object("child", &parent);
  auto& probe = child.add<Probe>();
  probe.id = "child";
  g_log.clear();  // added outside a spawn, the probe was created at once
  Ref<GameObject> rp(parent), rc(child);
  Ref<Probe> rprobe(probe);
  Ref<Component> rbase(rprobe);
  EXPECT_EQ(rprobe.get(), &probe);
  w.destroy(parent);
  EXPECT_FALSE(rp);
  EXPECT_FALSE(rc);
  EXPECT_FALSE(rprobe);
  EXPECT_FALSE(rbase);
  EXPECT_TRUE(g_log.empty());  // on_destroy waits for the end of the frame
  w.frame(kFrame);
  EXPECT_EQ(g_log, (std::vector<std::string>{"child.destroy"}));
  EXPECT_EQ(w.object_count(), 0u);
  // A fresh object may reuse the slot; the old reference still reads empty.
  GameObject& fresh = w.create_object("fresh");
  EXPECT_FALSE(rc);
  EXPECT_EQ(Ref<GameObject>(fresh).get(), &fresh);
}

// get() on an empty reference is the way to ask; reaching through one is a programming error that
// stops the program with a message, in the game and in the tests.
TEST(LifecycleDeathTest, UsingAnEmptyReferenceStopsWithAMessage) {
  World w;
  auto& probe = w.create_object("o").add<Probe>();
  Ref<Probe> r(probe);
  w.destroy(probe.game_object());
  EXPECT_EQ(r.get(), nullptr);
  EXPECT_EQ(Ref<Probe>().get(), nullptr);
  EXPECT_DEATH(r->id = "x", "empty reference");
  EXPECT_DEATH(Ref<GameObject>()->set_active(false), "empty reference");
}

TEST(Lifecycle, DetachingSavesAChildAndKeepsItsWorldPose) {
  World w;
  GameObject& parent = w.create_object("parent");
  parent.transform().set_pose({10, 5}, 90);
  parent.transform().set_local_scale({2, 2});
  GameObject& child = w.create_object("child", &parent);
  child.transform().set_local_position({1, 0});
  const Vec2 before = child.transform().position();
  EXPECT_NEAR(before.x, 10, 1e-4);
  EXPECT_NEAR(before.y, 7, 1e-4);
  EXPECT_NEAR(child.transform().rotation(), 90, 1e-4);
  child.transform().set_parent(nullptr);
  EXPECT_NEAR(child.transform().position().x, 10, 1e-4);
  EXPECT_NEAR(child.transform().position().y, 7, 1e-4);
  EXPECT_NEAR(child.transform().rotation(), 90, 1e-4);
  EXPECT_NEAR(child.transform().lossy_scale().x, 2, 1e-4);
  Ref<GameObject> rc(child);
  w.destroy(parent);
  EXPECT_TRUE(rc);
}

TEST(Lifecycle, EarliestOfSeveralDelayedDestroysWins) {
  World w;
  GameObject& o = w.create_object("o");
  Ref<GameObject> r(o);
  w.destroy(o, 2.0);
  w.destroy(o, 0.5);
  w.destroy(o, 1.0);
  int frames = 0;
  while (r && frames < 200) {
    w.frame(kFrame);
    ++frames;
  }
  EXPECT_EQ(frames, 30);  // 0.5 s at 60 frames a second
}

TEST(Lifecycle, DelayedDestroyWaitsAtTimeScaleZero) {
  World w;
  GameObject& o = w.create_object("o");
  Ref<GameObject> r(o);
  w.destroy(o, 0.1);
  w.time().set_scale(0.0);
  for (int i = 0; i < 60; ++i) w.frame(kFrame);
  EXPECT_TRUE(r);
  w.time().set_scale(1.0);
  for (int i = 0; i < 7; ++i) w.frame(kFrame);
  EXPECT_FALSE(r);
}

class Counter : public Component {
 public:
  int frames = 0;
  void on_frame() override { ++frames; }
};

TEST(Lifecycle, SceneLoadHappensAtEndOfFrameAndKeepsMarkedObjects) {
  SceneRegistry::instance().add("test_a", [](World& w) { w.create_object("from_a"); });
  SceneRegistry::instance().add("test_b", [](World& w) { w.create_object("from_b"); });
  World w;
  w.open_scene("test_a");
  GameObject& keep = w.create_object("Gamemanager");
  keep.add<Counter>();
  w.keep_across_loads(keep);
  w.time().set_scale(0.5);
  w.frame(kFrame);
  EXPECT_TRUE(w.load_scene("test_b"));
  EXPECT_NE(w.find("from_a"), nullptr);  // not before the end of the frame
  w.frame(kFrame);
  EXPECT_EQ(w.find("from_a"), nullptr);
  EXPECT_NE(w.find("from_b"), nullptr);
  EXPECT_EQ(w.find("Gamemanager"), &keep);
  EXPECT_EQ(w.scene_name(), "test_b");
  EXPECT_EQ(w.time().scale(), 0.5);  // the time scale survives loads
  EXPECT_FALSE(w.load_scene("no such scene"));
  w.frame(kFrame);
  EXPECT_EQ(w.scene_name(), "test_b");
  EXPECT_EQ(keep.get<Counter>()->frames, 3);
}

TEST(Lifecycle, FrameTimeIsCappedAndScaled) {
  World w;
  w.frame(5.0);
  EXPECT_DOUBLE_EQ(w.time().delta, 1.0 / 3.0);
  w.time().set_scale(0.1);
  w.frame(0.1);
  EXPECT_NEAR(w.time().delta, 0.01, 1e-12);
  w.time().set_scale(std::nan(""));
  EXPECT_EQ(w.time().scale(), 0.0);
  w.frame(0.1);
  EXPECT_EQ(w.time().delta, 0.0);
}

}  // namespace
}  // namespace kb

namespace kb {
namespace {

class Counting : public WorldSystem {
 public:
  explicit Counting(World&) {}
  int steps = 0;
  void physics_step(float) override { ++steps; }
};

// The frame loop calls only the classes that have a frame or a step of their own, however they
// got it: from a base, by overriding one that calls its base, or not at all.
class Ticks : public Component {
 public:
  int frames = 0, steps = 0;
  void on_frame() override { ++frames; }
  void on_physics_step() override { ++steps; }
};
class TicksByInheritance : public Ticks {};
class TicksTwice : public TicksByInheritance {
 public:
  void on_frame() override {
    Ticks::on_frame();
    ++frames;
  }
};
class Still : public Component {
 public:
  void on_start() override {}
};

TEST(Lifecycle, FrameAndStepCallbacksReachTheClassesThatHaveThem) {
  World w;
  GameObject& o = w.create_object("o");
  auto& plain = o.add<Ticks>();
  auto& inherited = o.add<TicksByInheritance>();
  auto& twice = o.add<TicksTwice>();
  auto& still = o.add<Still>();
  for (int i = 0; i < 3; ++i) w.frame(0.02);
  EXPECT_EQ(plain.frames, 3);
  EXPECT_EQ(inherited.frames, 3);
  EXPECT_EQ(twice.frames, 6);
  EXPECT_EQ(plain.steps, 3);
  EXPECT_EQ(twice.steps, 3);
  EXPECT_EQ(still.callbacks() & (Component::kFrame | Component::kPhysicsStep), 0u);
  EXPECT_EQ(inherited.callbacks() & Component::kCollisionBegin, 0u);
  plain.enabled = false;
  w.frame(0.02);
  EXPECT_EQ(plain.frames, 3);
  EXPECT_EQ(inherited.frames, 4);
}

// What one component does to another during the frame counts for the rest of that frame, in
// both directions, and the others keep their order around what was destroyed.
class Order : public Component {
 public:
  std::string id;
  std::function<void()> first_frame;
  void on_frame() override {
    g_log.push_back(id);
    if (first_frame) std::exchange(first_frame, {})();
  }
  void on_physics_step() override { g_log.push_back(id + ".step"); }
};

TEST(Lifecycle, ChangesMadeDuringAFrameCountForTheRestOfIt) {
  using Act = std::function<void(World&, GameObject & ob, Order & b, Order & c)>;
  struct Case {
    const char* what;
    bool start_enabled, start_active;
    Act act;
    bool run;  // b and c run after the change
  };
  const Case cases[] = {
      {"disabled", true, true,
       [](World&, GameObject&, Order& b, Order& c) { b.enabled = false, c.enabled = false; },
       false},
      {"enabled", false, true,
       [](World&, GameObject&, Order& b, Order& c) { b.enabled = true, c.enabled = true; }, true},
      {"deactivated", true, true,
       [](World&, GameObject& ob, Order&, Order&) { ob.set_active(false); }, false},
      {"activated", true, false,
       [](World&, GameObject& ob, Order&, Order&) { ob.set_active(true); }, true},
      {"destroyed", true, true, [](World& w, GameObject& ob, Order&, Order&) { w.destroy(ob); },
       false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    World w;
    GameObject& oa = w.create_object("a");
    GameObject& ob = w.create_object("b");
    GameObject& oc = w.create_object("c", &ob);  // follows b's object
    GameObject& od = w.create_object("d");
    Order& a = oa.add<Order>();
    Order& b = ob.add<Order>();
    Order& c = oc.add<Order>();
    Order& d = od.add<Order>();
    a.id = "a", b.id = "b", c.id = "c", d.id = "d";
    w.frame(0.0);  // all four started (no step yet)
    b.enabled = k.start_enabled, c.enabled = k.start_enabled;
    ob.set_active(k.start_active);
    g_log.clear();
    a.first_frame = [&] { k.act(w, ob, b, c); };
    w.frame(0.0);
    using V = std::vector<std::string>;
    EXPECT_EQ(g_log, (k.run ? V{"a", "b", "c", "d"} : V{"a", "d"}));
    g_log.clear();
    w.frame(0.02);
    EXPECT_EQ(g_log, (k.run ? V{"a.step", "b.step", "c.step", "d.step", "a", "b", "c", "d"}
                            : V{"a.step", "d.step", "a", "d"}));
  }
  g_log.clear();
}

// Each link destroys the next from its on_destroy: a chain longer than one end of frame takes
// is finished at the next, every link once, none freed while still waiting for its turn.
class Link : public Component {
 public:
  Ref<GameObject> next;
  int* destroyed = nullptr;
  void on_destroy() override {
    ++*destroyed;
    if (GameObject* n = next.get()) world().destroy(*n);
  }
};

TEST(Lifecycle, AChainOfDestructionsLongerThanOneFrameEndsWithEveryLinkOnce) {
  World w;
  int destroyed = 0;
  constexpr int kLinks = 40;
  std::vector<GameObject*> links;
  for (int i = 0; i < kLinks; ++i) links.push_back(&w.create_object("link"));
  for (int i = 0; i < kLinks; ++i) {
    Link& l = links[i]->add<Link>();
    l.destroyed = &destroyed;
    if (i + 1 < kLinks) l.next = Ref<GameObject>(links[i + 1]);
  }
  GameObject& bystander = w.create_object("bystander");
  w.destroy(*links[0]);
  for (int f = 0; f < 4; ++f) w.frame(kFrame);
  EXPECT_EQ(destroyed, kLinks);
  EXPECT_EQ(w.object_count(), 1u);
  EXPECT_EQ(w.find("bystander"), &bystander);
}

TEST(Systems, FindSystemSeesTheSystemMadeOnFirstUse) {
  World w;
  EXPECT_EQ(w.find_system<Counting>(), nullptr);
  Counting& c = w.system<Counting>();
  EXPECT_EQ(w.find_system<Counting>(), &c);
  for (int i = 0; i < 6; ++i) w.frame(1.0 / 60.0);
  EXPECT_EQ(c.steps, 5);  // 0.1 s of frames: five 0.02 s steps
}

}  // namespace
}  // namespace kb
