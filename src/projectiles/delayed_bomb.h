#pragma once
// What the delayed and the penetrating bomb share: they go off some seconds after contact with
// the Explosion blast (radius 2.5), from wherever they are then, with a ground burst only if they
// lie on the ground at that moment; knocks on the ground and on blocks sound once each.
#include <string>

#include "projectiles/bomb_body.h"

namespace kb {

class DelayedBomb : public BombBody {
 public:
  float blast_radius = 2.5f;
  double remove_after = 2.0;
  std::string impacttierra, impactladrillo;  // knock on the ground, knock on a block
  Ref<AudioSource>& miaudion = audiomio;
  bool seguroaudio2 = true;          // the ground knock has not sounded
  bool seguroaudio22 = true;         // the block knock has not sounded
  bool seguroaudio = true;           // the explosion has not sounded
  bool segurollamarexplosi = true;   // the explosion has not been scheduled
  bool seguroexplosion = true;       // the shock wave and debris have not been shown
  bool seguroexplosiotierra = true;  // the ground burst has not been shown
  bool atocado = false;              // touching the ground

  // --- timed call: the explosion
  void ondaexpansiva();

  void on_start() override;
  void on_collision_stay(const Collision& c) override;
  void on_collision_end(const Collision& c) override;

  KB_METHODS(DelayedBomb, {"ondaexpansiva", &DelayedBomb::ondaexpansiva})

 protected:
  static constexpr float kKnockVolume = 0.6f;
  // Schedules the explosion, once.
  void schedule_explosion(double seconds);
  void play_knock(const std::string& clip, bool& unplayed);
  static bool is_ground(const Collision& c);
  static bool is_block(const Collision& c);
};

}  // namespace kb
