#pragma once
// A stone sits in its slingshot on a round trigger; once the slingshot lets it go (the circle is
// solid) it rolls and knocks on its capsule instead.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class CapsuleCollider;
class CircleCollider;

class cambiodecoliderpiedra : public Component {
 public:
  Ref<CircleCollider> micircule;   // the collider it is loaded with
  Ref<CapsuleCollider> micapsule;  // on the stone's own object

  void on_start() override;
  void on_frame() override;
};

}  // namespace kb
