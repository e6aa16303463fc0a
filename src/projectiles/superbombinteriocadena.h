#pragma once
// A small blast of the chain bomb, spawned along the ground and armed from creation: on its
// first frame it takes a radius between 1 and 1.8, shows its shock wave and sounds, and it goes
// 2.5 s later. It strikes what is already there when it appears.
#include <string>

#include "projectiles/blast_area.h"

namespace kb {

class AudioSource;

class superbombinteriocadena : public BlastArea {
 public:
  static constexpr float kMinRadius = 1.0f;
  static constexpr float kMaxRadius = 1.8f;
  static constexpr double kLifetime = 2.5;

  std::string ond;  // shock-wave effect
  Ref<CircleCollider> estecollider;
  Ref<AudioSource> audiomio;
  bool segureg = true;  // the first-frame set-up has not run
  float target = 0;

  void on_create() override;
  void on_start() override;
  void on_frame() override;

 protected:
  bool ages_always() const override { return true; }
};

}  // namespace kb
