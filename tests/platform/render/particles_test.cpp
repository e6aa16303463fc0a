// Pooled particles through the frame loop: bursts, continuous emission, stopping, freezing.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/render/particle_emitter.h"

namespace kb {
namespace {

ParticleEmitter& make(World& w, int pool, int burst, float rate, float life) {
  auto& e = w.create_object("Fx").add<ParticleEmitter>();
  e.max_particles = pool;
  e.burst = burst;
  e.rate = rate;
  e.lifetime_min = e.lifetime_max = life;
  return e;
}

void run(World& w, int frames) {
  for (int i = 0; i < frames; ++i) w.frame(1.0 / 60);
}

TEST(Particles, BurstIsTrimmedToThePool) {
  World w;
  auto& e = make(w, 5, 12, 0, 1.0f);
  run(w, 1);
  EXPECT_EQ(e.alive_count(), 5);
  EXPECT_FALSE(e.emitting());
  run(w, 61);  // a second later they are gone
  EXPECT_EQ(e.alive_count(), 0);
  EXPECT_FALSE(e.alive());
}

TEST(Particles, StopEndsEmissionButLetsParticlesFinish) {
  World w;
  auto& e = make(w, 200, 0, 60.0f, 0.5f);
  e.destroy_when_done = true;
  Ref<GameObject> obj(&e.game_object());
  run(w, 30);
  EXPECT_TRUE(e.emitting());
  EXPECT_NEAR(e.alive_count(), 29, 2);  // about 60 per second for half a second
  e.stop();
  run(w, 1);
  EXPECT_GT(e.alive_count(), 20);  // still in the air
  run(w, 40);
  EXPECT_FALSE(obj);  // nothing left to show: the effect removed itself
}

// Effects draw from their own generators: the game's draws are the same with or without them,
// and the run's seed shapes the effects as it shapes the game.
TEST(Particles, OffTheGamesDrawsButSeededFromTheRun) {
  auto first_particle = [](std::uint64_t seed, bool with_effect, std::uint64_t* draw) {
    World w{WorldOptions(seed)};
    Vec2 at{};
    if (with_effect) {
      auto& e = make(w, 20, 10, 0, 1.0f);
      e.speed_min = 1, e.speed_max = 5;
      run(w, 2);
      at = e.particles()[0].pos;
    } else {
      w.create_object("Fx");
      run(w, 2);
    }
    *draw = w.random().next_u64();
    return at;
  };
  std::uint64_t plain = 0, with = 0, other = 0;
  const Vec2 a = first_particle(1, true, &with);
  first_particle(1, false, &plain);
  EXPECT_EQ(with, plain);
  EXPECT_EQ(first_particle(1, true, &with), a);  // a seed means the same effect
  EXPECT_NE(first_particle(2, true, &other), a);
}

TEST(Particles, FrozenAtTimeScaleZero) {
  World w;
  auto& e = make(w, 50, 10, 0, 0.5f);
  run(w, 1);
  w.time().set_scale(0.0);
  Vec2 p = e.particles()[0].pos;
  run(w, 120);
  EXPECT_EQ(e.alive_count(), 10);
  EXPECT_EQ(e.particles()[0].pos, p);
}

TEST(Particles, AnEmitterThatNeverPlayedIsNotDone) {
  World w;
  auto& e = make(w, 10, 3, 0, 0.2f);
  e.play_on_start = false;
  e.destroy_when_done = true;
  Ref<GameObject> obj(&e.game_object());
  run(w, 10);
  ASSERT_TRUE(obj);
  e.emit(3);
  run(w, 30);
  EXPECT_FALSE(obj);
}

}  // namespace
}  // namespace kb
