#pragma once
// The force-effector bomb: when it strikes the ground, a column or a plank, it is removed 1.5 s
// later and, 1 s after the strike, the area of the object inside it grows by 1.11 (where a point
// effector then throws loose bodies away). Every such strike schedules both again, so a bomb that
// strikes twice grows its area twice.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class PowerRange : public Component {
 public:
  float grow = 1.11f;
  double grow_after = 1.0;
  double remove_after = 1.5;
  Ref<GameObject> objetovaciodentrodebomba;  // the inner object with a circle collider
  std::string expansion_effect;              // shown where the area grows

  // --- timed call
  void ondaexpansiva();

  void on_collision_begin(const Collision& c) override;

  KB_METHODS(PowerRange, {"ondaexpansiva", &PowerRange::ondaexpansiva})
};

}  // namespace kb
