// Look-ups by tag and pending timed calls must cost the same per frame however many other
// objects the scene holds.
#include <benchmark/benchmark.h>

#include "platform/core/world.h"

namespace kb {
namespace {

class Idle : public Component {
 public:
  void tick() {}
  KB_METHODS(Idle, {"tick", &Idle::tick})
};

void fill(World& w, int others) {
  for (int i = 0; i < others; ++i) w.create_object("filler").set_tag("relleno");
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
BENCHMARK(BM_FindWithTag)->Arg(100)->Arg(10000)->Arg(100000);

// A frame of a scene with 10,000 timed calls pending far in the future and 10 falling due.
void BM_FrameWithPendingCalls(benchmark::State& state) {
  World w;
  fill(w, static_cast<int>(state.range(0)));
  GameObject& o = w.create_object("caller");
  auto& idle = o.add<Idle>();
  for (int i = 0; i < 10000; ++i) idle.invoke<&Idle::tick>(1e6 + i);
  w.frame(0.0);
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) idle.invoke<&Idle::tick>(0.0);
    w.frame(1.0 / 60.0);
  }
  state.counters["pending"] = static_cast<double>(w.pending_call_count());
}
BENCHMARK(BM_FrameWithPendingCalls)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kb
