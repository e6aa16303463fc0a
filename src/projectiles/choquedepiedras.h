#pragma once
// A slingshot stone: a heavy body that smashes instead of exploding. It frees every body it
// touches, knocks blocks it strikes fast enough (by its own speed, not the closing speed), sets
// TNT off and hurts weapons and soldiers at any speed; its first contact arms its small impact
// area for a moment; once it lies still it shows a small shock wave every frame, hides, and goes
// 1.5 s after it first came to rest.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class AudioSource;
class Rigidbody;
class SpriteRenderer;
class impactointeriorpiedra;

class choquedepiedras : public Component {
 public:
  static constexpr float kVolume = 0.6f;

  Ref<GameObject> objetoimpactinterior;  // the impact area child
  Ref<impactointeriorpiedra> scriiimpactinteri;
  // Knock on a block or weapon, on the ground, wood creak, two metal knocks.
  std::string impactladrillo, impacttierra, crujir, audiometal, audiometal2;
  Ref<AudioSource> miaudion;
  std::string explosiontierrra, ond;  // ground burst, shock wave
  bool aimpactado = false;            // it has struck something
  float gy = 6.0f;                    // speed scale
  float ju = 36.0f;                   // squared speed of a ground burst (gy²)
  float jux2 = 18.0f;                 // squared speed that knocks a block (gy² / 2)
  Ref<Rigidbody> rb;
  Ref<SpriteRenderer> sprite;
  float target = 0;

  float impact_radius = 2.1f;
  double impact_removed_after = 1.4;
  double removed_after_rest = 1.5;
  float rest_speed_sqr = 0.4f;

  void on_start() override;
  void on_frame() override;
  void on_collision_begin(const Collision& c) override;

 private:
  void knock(const std::string& clip);
  // The block knock, or the creak about half the time (26 of 50).
  const std::string& knock_or(const std::string& other);
};

}  // namespace kb
