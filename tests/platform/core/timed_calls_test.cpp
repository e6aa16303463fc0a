// Timed calls by method name: time scale, order, deactivated and destroyed targets.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kb {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class Caller : public Component {
 public:
  std::vector<std::string> calls;
  std::vector<double> at;
  void uno() { note("uno"); }
  void dos() { note("dos"); }
  void encadenar() {
    note("encadenar");
    invoke<&Caller::uno>(0.0);  // waits for the next frame
  }
  KB_METHODS(Caller, {"uno", &Caller::uno}, {"dos", &Caller::dos},
             {"encadenar", &Caller::encadenar})

 private:
  void note(const char* name) {
    calls.push_back(name);
    at.push_back(world().time().game_time);
  }
};

struct Fixture {
  World world;
  GameObject& obj = world.create_object("caller");
  Caller& caller = obj.add<Caller>();
  int run_until_called(int max_frames = 1000) {
    for (int f = 1; f <= max_frames; ++f) {
      world.frame(kFrame);
      if (!caller.calls.empty()) return f;
    }
    return -1;
  }
};

TEST(TimedCalls, FollowTheTimeScale) {
  struct Case {
    double scale;
    int expected_frame;  // first frame at which a 0.5 s call runs
  };
  for (const Case c : {Case{1.0, 30}, Case{0.1, 300}, Case{0.0, -1}}) {
    SCOPED_TRACE(c.scale);
    Fixture f;
    f.world.time().set_scale(c.scale);
    f.caller.invoke("uno", 0.5);
    EXPECT_EQ(f.run_until_called(), c.expected_frame);
  }
}

TEST(TimedCalls, RunOnDeactivatedObjectsAndAreDroppedWithDestroyedOnes) {
  Fixture a;
  a.caller.invoke("uno", 0.1);
  a.obj.set_active(false);
  EXPECT_GT(a.run_until_called(), 0);

  Fixture b;
  b.caller.invoke("uno", 0.1);
  GameObject& other = b.world.create_object("other");
  Caller& survivor = other.add<Caller>();
  survivor.invoke("dos", 0.2);
  b.world.destroy(b.obj);
  for (int i = 0; i < 30; ++i) b.world.frame(kFrame);
  EXPECT_EQ(survivor.calls, (std::vector<std::string>{"dos"}));
}

TEST(TimedCalls, DueCallsRunInDeadlineOrderTiesInSchedulingOrder) {
  Fixture f;
  f.caller.invoke("dos", 0.2);
  f.caller.invoke("uno", 0.1);
  f.caller.invoke("encadenar", 0.1);
  f.caller.invoke("dos", 0.1);
  for (int i = 0; i < 6; ++i) f.world.frame(kFrame);  // 0.1 s
  EXPECT_EQ(f.caller.calls, (std::vector<std::string>{"uno", "encadenar", "dos"}));
  f.world.frame(kFrame);  // the delay-0 call made inside a timed call
  EXPECT_EQ(f.caller.calls.back(), "uno");
  EXPECT_EQ(f.caller.calls.size(), 4u);
}

TEST(TimedCalls, UnknownNamesAreSkippedLoggedOnceAndFailTheTest) {
  Fixture f;
  std::vector<std::string> logs;
  set_log_sink([&](LogLevel, std::string_view line) { logs.emplace_back(line); });
  // The test programs fail a test that meets an unknown name; the game logs it and goes on.
  EXPECT_NONFATAL_FAILURE(f.caller.invoke("tres", 1.0), "unknown method \"tres\"");
  EXPECT_NONFATAL_FAILURE(f.caller.call_method("tres"), "Caller");
  set_unknown_method_hook(nullptr);
  f.caller.invoke_repeating("tres", 0.0, 0.1);
  f.caller.cancel_invoke("tres");
  EXPECT_FALSE(f.caller.is_invoking("tres"));
  set_log_sink(nullptr);
  EXPECT_EQ(logs.size(), 1u);  // once per world and name
  EXPECT_EQ(f.world.pending_call_count(), 0u);
  for (int i = 0; i < 10; ++i) f.world.frame(kFrame);
  EXPECT_TRUE(f.caller.calls.empty());
  World other;  // another world logs it again
  other.create_object("o").add<Caller>().invoke("tres", 1.0);
  set_unknown_method_hook([](std::string_view m) { ADD_FAILURE() << m; });
}

TEST(TimedCalls, NamedByMemberPointerAndCancelled) {
  Fixture f;
  EXPECT_EQ(method_name<&Caller::encadenar>(), "encadenar");
  f.caller.invoke<&Caller::uno>(0.1);
  f.caller.invoke<&Caller::dos>(0.1);
  EXPECT_TRUE(f.caller.is_invoking<&Caller::uno>());
  f.caller.cancel_invoke<&Caller::uno>();
  EXPECT_FALSE(f.caller.is_invoking("uno"));
  for (int i = 0; i < 10; ++i) f.world.frame(kFrame);
  EXPECT_EQ(f.caller.calls, (std::vector<std::string>{"dos"}));
  f.caller.call_method("uno");
  EXPECT_EQ(f.caller.calls.back(), "uno");
}

TEST(TimedCalls, RepeatingCallsKeepTheirPeriod) {
  Fixture f;
  f.caller.invoke_repeating("uno", 0.5, 0.25);
  for (int i = 0; i < 60; ++i) f.world.frame(kFrame);
  ASSERT_EQ(f.caller.calls.size(), 3u);  // 0.5, 0.75, 1.0
  f.caller.cancel_invoke();
  for (int i = 0; i < 60; ++i) f.world.frame(kFrame);
  EXPECT_EQ(f.caller.calls.size(), 3u);
}

// Pending calls are indexed by component and method: what is cancelled stays cancelled when the
// same call is made again, a repeating call is pending while it runs, a destroyed component's
// calls go with it, and other components' calls are untouched.
class Repeater : public Component {
 public:
  int runs = 0;
  bool pending_while_running = false;
  void tick() {
    ++runs;
    pending_while_running = is_invoking<&Repeater::tick>();
    if (runs == 3) cancel_invoke<&Repeater::tick>();
  }
  KB_METHODS(Repeater, {"tick", &Repeater::tick})
};

TEST(TimedCalls, CancellingIsPerComponentAndMethodAndSurvivesCallsMadeAgain) {
  Fixture f;
  Caller& other = f.world.create_object("other").add<Caller>();
  f.caller.invoke<&Caller::uno>(0.1);
  f.caller.invoke<&Caller::uno>(0.2);
  other.invoke<&Caller::uno>(0.1);
  f.caller.cancel_invoke<&Caller::uno>();  // both of them
  EXPECT_FALSE(f.caller.is_invoking<&Caller::uno>());
  EXPECT_TRUE(other.is_invoking<&Caller::uno>());
  f.caller.invoke<&Caller::uno>(0.3);  // made again: only this one runs
  EXPECT_TRUE(f.caller.is_invoking<&Caller::uno>());
  for (int i = 0; i < 30; ++i) f.world.frame(kFrame);
  EXPECT_EQ(f.caller.calls, (std::vector<std::string>{"uno"}));
  EXPECT_NEAR(f.caller.at[0], 0.3, kFrame);
  EXPECT_EQ(other.calls.size(), 1u);
  EXPECT_FALSE(f.caller.is_invoking<&Caller::uno>());

  Repeater& r = f.world.create_object("repeater").add<Repeater>();
  r.invoke_repeating("tick", 0.1, 0.1);
  for (int i = 0; i < 60; ++i) f.world.frame(kFrame);
  EXPECT_EQ(r.runs, 3);  // it cancelled itself on its third run
  EXPECT_FALSE(r.is_invoking<&Repeater::tick>());
  r.runs = 0;
  r.invoke_repeating("tick", 0.1, 0.1);
  f.world.frame(0.1);
  EXPECT_TRUE(r.pending_while_running);

  Caller& doomed = f.world.create_object("doomed").add<Caller>();
  doomed.invoke<&Caller::dos>(0.1);
  f.world.destroy(doomed.game_object());
  for (int i = 0; i < 30; ++i) f.world.frame(kFrame);  // nothing runs on the freed component
  EXPECT_EQ(f.caller.calls.size(), 1u);
}

}  // namespace
}  // namespace kb
