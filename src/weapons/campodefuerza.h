#pragma once
// The shield's force field over the player's castle: switched on it shows for 25 s and destroys
// every enemy projectile (and everything tagged "Respawn") that enters it, with a burst of
// particles where it was. Nothing else is ever touched.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class AudioSource;
class SpriteRenderer;

class campodefuerza : public Component {
 public:
  static constexpr float kDuration = 25.0f;

  Ref<AudioSource> audiomio;
  std::string particulasdedestruir;
  float timerghu = kDuration;
  Ref<SpriteRenderer> imagenescudo;
  bool seguactivar = false;  // the field is on

  // Switches the field on for 25 s.
  void ponescuya();
  // How many things it has destroyed.
  int destroyed_count() const { return destroyed_; }

  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(Collider& other) override;

  KB_METHODS(campodefuerza, {"ponescuya", &campodefuerza::ponescuya})

 private:
  int destroyed_ = 0;
};

}  // namespace kb
