#pragma once
// Simple pooled particles: bursts and continuous emission, in world space, simulated with game
// time (they freeze at time scale 0). `stop()` ends emission and lets the particles in the air
// finish; `destroy_when_done` removes the object once nothing is left to show.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace kb {

class ParticleEmitter : public Component {
 public:
  std::string sprite = "particle_soft";
  int max_particles = 64;  // pool size, never exceeded
  float rate = 0.0f;       // particles per second while emitting
  int burst = 0;           // emitted at once when the emitter starts playing
  bool play_on_start = true;
  float duration = 0.0f;  // seconds of continuous emission; 0: until stopped
  float lifetime_min = 0.5f, lifetime_max = 1.0f;
  float speed_min = 1.0f, speed_max = 2.0f;  // world units per second
  float direction = 90.0f;                   // degrees, relative to the object's rotation
  float spread = 360.0f;                     // full cone angle in degrees
  float gravity = 0.0f;                      // multiple of the world's gravity (9.81 down)
  float drag = 0.0f;                         // fraction of speed lost per second
  float size_start = 0.3f, size_end = 0.1f;  // world units
  float spin = 0.0f;                         // degrees per second, random sign
  float emit_radius = 0.0f;                  // particles start within this distance of the centre
  Color color_start{};
  Color color_end{1, 1, 1, 0};
  int sorting_order = 10;
  bool destroy_when_done = false;

  void play();           // starts emitting (and fires the burst)
  void stop();           // stops emitting; live particles finish
  void emit(int count);  // emits at once
  void clear();          // removes every live particle
  bool emitting() const { return emitting_; }
  int alive_count() const { return static_cast<int>(live_); }
  bool alive() const { return emitting_ || live_ > 0; }

  struct Particle {
    Vec2 pos, vel;
    float age = 0, life = 1, rot = 0, spin = 0, size_k = 1;
  };
  const std::vector<Particle>& particles() const { return pool_; }
  std::size_t live_particles() const { return live_; }

  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void on_enable() override;
  void on_disable() override;

  int roster_slot = -1;

 private:
  void spawn_one();
  std::vector<Particle> pool_;  // the first live_ entries are alive
  std::size_t live_ = 0;
  bool emitting_ = false;
  bool ever_emitted_ = false;  // an emitter that never played is not "done"
  float emit_debt_ = 0.0f;
  float emit_time_ = 0.0f;
  Random random_;
};

}  // namespace kb
