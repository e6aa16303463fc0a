#pragma once
// The cruise missile of an enemy weapon: it turns towards its heading object from launch for the
// shorter of two random times (3 to 7 s each), then flies straight. Planks, stone, the ground
// and player weapons set it off at once; its blast area grows to radius 7 and does what the
// component on it does.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Collider;

class enemigotomahauqmanejar : public Component {
 public:
  static constexpr float kTurn = 2.0f;
  static constexpr float kBlastRadius = 7.0f;
  static constexpr double kRemoveAfter = 0.75;

  float altura = 2, gy = 0, altura2 = 0;
  bool segurodemovimiento = true, segurodebomba = true;
  Vec2 diff{}, positioni{};
  float target = 0;
  float timer = 0, timer2 = 0;
  bool serg = true;
  std::string explosiontierrramisil4, ondmisil4;
  Ref<GameObject> objetointeriormisil4;  // its blast area
  Ref<GameObject> rumbo4;                // the heading object

  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(Collider& other) override;

 private:
  void explode(bool ground);
};

}  // namespace kb
