#pragma once
// A player cannon's damage component, on the object of its body (tagged "canon1"). For now it
// carries what the cannon's panel needs: whether the cannon is destroyed, putting it out of
// action when its hit points run out, and the paid repair. The hits that lower the hit points
// come with the weapons' damage.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class SpriteRenderer;
class manejarcanomesconcanvaspropio;

class DestrccionCanon : public Component {
 public:
  static constexpr float kHitPoints = 20.0f;

  float currenthitpoints = kHitPoints;
  bool estadestruido = false;             // the panel's repair button reads it
  Ref<GameObject> objetocanonencuestion;  // the object of the cannon's panel
  Ref<manejarcanomesconcanvaspropio> objetodatosbatalla1;
  Ref<GameObject> spritecannon;  // the child whose renderer draws the body
  Ref<SpriteRenderer> este;
  std::string canonbono, canonmalo;  // intact and broken look

  // Out of action now: collider off, broken look, the panel told. Idempotent.
  void Killing();
  // Repaired: hit points back, collider on, intact look, the panel back in action.
  void restours();

  void on_start() override;
  void on_frame() override;

  KB_METHODS(DestrccionCanon, {"Killing", &DestrccionCanon::Killing},
             {"restours", &DestrccionCanon::restours})

 private:
  void set_collider(bool on);
};

}  // namespace kb
