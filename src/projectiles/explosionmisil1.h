#pragma once
// The blast area of a missile: a circle on the missile, switched off until the missile explodes,
// then grown to its radius and live until the missile is removed. What enters it then is hurt by
// its tag: planks, stone and iron take their heavy damage and are pushed while `timer` (1.5 s
// from the explosion) lasts; enemy weapons and the player's missile launcher are destroyed (the
// player's cannons and lasers are not harmed); soldiers of both sides die; TNT goes off. Soldiers
// and TNT are always pushed. A push is factor x (position - blast centre), not normalised.
#include "platform/core/component.h"

namespace kb {

class Collider;
class GameObject;

class explosionmisil1 : public Component {
 public:
  static constexpr float kPiecePush = 1000, kMetalPush = 1400, kLivingPush = 2000;

  bool segurotiempoduraexplosion = false;  // live
  float timer = 1.5f;
  Ref<GameObject> lasttouched;  // the last thing it hurt

  // The missile explodes: the area grows to `radius` and goes live.
  void go_off(float radius);

  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(Collider& other) override;

 private:
  void push(GameObject& o, float factor, bool always);
};

}  // namespace kb
