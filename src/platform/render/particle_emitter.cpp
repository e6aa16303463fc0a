#include "platform/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/render_system.h"

namespace kb {

void ParticleEmitter::on_create() {
  // Particles draw from their own generator so that effects never shift the game's random
  // sequence; seeded from the run's seed and the object, so a run is reproducible and another
  // seed changes the effects too.
  random_.reseed(world().seed() * 0xD1B54A32D192ED03ull ^ 0x9E3779B97F4A7C15ull ^
                 (game_object().creation_index() * 0x2545F4914F6CDD1Dull));
}

void ParticleEmitter::on_start() {
  if (play_on_start) play();
}

void ParticleEmitter::on_enable() {
  world().system<RenderSystem>().emitters.add(this, roster_slot);
}
void ParticleEmitter::on_disable() {
  if (auto* r = world().find_system<RenderSystem>()) r->emitters.remove(roster_slot);
}

void ParticleEmitter::play() {
  ever_emitted_ = true;
  emitting_ = rate > 0.0f;
  emit_time_ = 0.0f;
  emit_debt_ = 0.0f;
  if (burst > 0) emit(burst);
}

void ParticleEmitter::stop() {
  emitting_ = false;
}

void ParticleEmitter::clear() {
  live_ = 0;
}

void ParticleEmitter::emit(int count) {
  count = std::max(0, count);
  if (count > 0) ever_emitted_ = true;
  for (int i = 0; i < count; ++i) spawn_one();
}

void ParticleEmitter::spawn_one() {
  const std::size_t cap = static_cast<std::size_t>(clamp_value(max_particles, 0, 100000));
  if (pool_.size() < cap) pool_.resize(cap);
  if (live_ >= cap) return;  // the pool is full: the burst is trimmed, never grown
  Particle& p = pool_[live_++];
  const Transform& t = transform();
  float ang = (t.rotation() + direction + random_.range_float(-0.5f, 0.5f) * spread) * kDegToRad;
  float speed = random_.range_float(speed_min, speed_max);
  Vec2 dir{std::cos(ang), std::sin(ang)};
  p.pos = t.position() + dir * (emit_radius * std::sqrt(random_.value()));
  p.vel = dir * speed;
  p.age = 0;
  p.life = std::max(0.01f, random_.range_float(lifetime_min, lifetime_max));
  p.rot = random_.range_float(0.0f, 360.0f);
  p.spin = spin * (random_.value() < 0.5f ? -1.0f : 1.0f);
  p.size_k = random_.range_float(0.75f, 1.25f);
}

void ParticleEmitter::on_frame() {
  const float dt = world().time().delta_time();
  if (emitting_ && dt > 0) {
    emit_time_ += dt;
    emit_debt_ += rate * dt;
    int n = static_cast<int>(emit_debt_);
    emit_debt_ -= static_cast<float>(n);
    emit(n);
    if (duration > 0 && emit_time_ >= duration) emitting_ = false;
  }
  if (dt > 0) {
    const float g = -9.81f * gravity * dt;
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (std::size_t i = 0; i < live_;) {
      Particle& p = pool_[i];
      p.age += dt;
      if (p.age >= p.life) {
        p = pool_[--live_];  // order among particles is not kept; they are indistinct
        continue;
      }
      p.vel.y += g;
      p.vel *= keep;
      p.pos += p.vel * dt;
      p.rot += p.spin * dt;
      ++i;
    }
  }
  if (destroy_when_done && ever_emitted_ && !alive()) world().destroy(game_object());
}

}  // namespace kb
