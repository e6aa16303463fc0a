// Look-ups by tag and name, and timed calls, must cost the same per frame however many other
// objects and pending calls the scene holds.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/world.h"

namespace kb {
namespace {

class Idle : public Component {
 public:
  void tick() {}
  void tock() {}
  KB_METHODS(Idle, {"tick", &Idle::tick}, {"tock", &Idle::tock})
};

// `others` objects, each with a name and a tag of its own (as a battle's pieces, fragments and
// effects are: the index holds as many keys as there are objects), and eight soldiers.
void fill(World& w, int others) {
  for (int i = 0; i < others; ++i) {
    const std::string n = std::to_string(i);
    w.create_object("piece " + n).set_tag("kind " + n);
  }
  for (int i = 0; i < 8; ++i) w.create_object("soldier").set_tag("soldadoenemigo");
}

void BM_FindWithTag(benchmark::State& state) {
  World w;
  fill(w, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(w.find_with_tag("soldadoenemigo"));
    benchmark::DoNotOptimize(w.find_all_with_tag("soldadoenemigo"));
    benchmark::DoNotOptimize(w.find("soldier"));
  }
}
BENCHMARK(BM_FindWithTag)->ArgName("others")->Arg(100)->Arg(10000)->Arg(100000);

// `pending` timed calls far in the future, spread over 1,000 components of one object each.
std::vector<Idle*> schedule_far(World& w, int pending) {
  std::vector<Idle*> idle;
  for (int i = 0; i < 1000; ++i) idle.push_back(&w.create_object("caller").add<Idle>());
  for (int i = 0; i < pending; ++i)
    idle[static_cast<std::size_t>(i) % idle.size()]->invoke<&Idle::tick>(1e6 + i);
  w.frame(0.0);
  return idle;
}

// A frame of a scene with `pending` timed calls waiting far in the future and 10 falling due.
void BM_FrameWithPendingCalls(benchmark::State& state) {
  World w;
  std::vector<Idle*> idle = schedule_far(w, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) idle[static_cast<std::size_t>(i)]->invoke<&Idle::tock>(0.0);
    w.frame(1.0 / 60.0);
  }
  state.counters["pending"] = static_cast<double>(w.pending_call_count());
}
BENCHMARK(BM_FrameWithPendingCalls)
    ->ArgName("pending")
    ->Arg(100)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// Asking whether a component has a call pending, with `pending` calls of others waiting: once
// for a method it has pending, once for one it has not.
void BM_IsInvoking(benchmark::State& state) {
  World w;
  std::vector<Idle*> idle = schedule_far(w, static_cast<int>(state.range(0)));
  Idle& asked = *idle[500];
  for (auto _ : state) {
    benchmark::DoNotOptimize(asked.is_invoking<&Idle::tick>());
    benchmark::DoNotOptimize(asked.is_invoking<&Idle::tock>());
  }
}
BENCHMARK(BM_IsInvoking)->ArgName("pending")->Arg(100)->Arg(10000)->Arg(100000);

// Making a call and cancelling it again, with `pending` calls of others waiting (now and then,
// untimed, a frame runs the cancelled ones out of the queue).
void BM_CancelInvoke(benchmark::State& state) {
  World w;
  std::vector<Idle*> idle = schedule_far(w, static_cast<int>(state.range(0)));
  Idle& asked = *idle[500];
  int made = 0;
  for (auto _ : state) {
    asked.invoke<&Idle::tock>(0.0);
    asked.cancel_invoke<&Idle::tock>();
    if (++made % 256 == 0) {
      state.PauseTiming();
      w.frame(0.0);
      state.ResumeTiming();
    }
  }
  state.counters["pending"] = static_cast<double>(w.pending_call_count());
}
BENCHMARK(BM_CancelInvoke)->ArgName("pending")->Arg(100)->Arg(10000)->Arg(100000);

}  // namespace
}  // namespace kb
