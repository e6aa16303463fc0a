#pragma once
// The path of a shot: while it flies it drops a marker every 0.16 s, and it stops for good at
// its first contact, so the player sees the arc of the last shot. A projectile whose own circle
// collider is a trigger (a stone still held in a slingshot) drops nothing.
#include <string>

#include "platform/core/component.h"

namespace kb {

class trayectoria : public Component {
 public:
  std::string ola11;        // the marker
  float firerater = 0.16f;  // seconds between markers
  double nextfiri = 0;      // game time at which the next marker may be dropped
  bool seguro = true;       // not touched anything yet

  void on_frame() override;
  void on_collision_begin(const Collision& c) override;
};

}  // namespace kb
