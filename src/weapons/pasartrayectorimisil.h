#pragma once
// A trigger area on the missiles' way up from a launcher. Each path missile passing through it
// gets one of two sets of three path points (about half the time each) and the target point
// that the launcher set at its launch; other missiles pass unchanged.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Collider;
class misilmover12;

class pasartrayectorimisil : public Component {
 public:
  Ref<GameObject> po1, po2, po3, po12, po22, po32;
  Vec2 posici1{}, posici2{}, posici3{}, posici12{}, posici22{}, posici32{};
  Vec2 posici5{};  // the next missile's target
  Ref<misilmover12> scrimisil34;

  void on_start() override;
  void on_trigger_enter(Collider& other) override;
};

}  // namespace kb
