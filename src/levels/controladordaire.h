#pragma once
// The wind: on the wind area, beside its area effector. At random intervals it draws a new wind,
// strong or weak, to the right or to the left, sets the effector's force and shows the player
// the wind's level (1 to 4, never the force itself) and an arrow for its direction.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class AreaEffector;
class Image;
class Text;
class gameManegerCrearbatalla;

class controladordaire : public Component {
 public:
  Ref<AreaEffector> este;  // the effector whose force magnitude is the wind
  float timer = 0.0f;      // seconds until the next change
  // Shortest and longest interval between changes; an individual battle's builder sets them.
  float limitemenortiempo = 25.0f;
  float limitemayortiempo = 89.0f;
  float gt = 0.0f;         // the last strength draw, 1 to 99 (below 50: a strong wind)
  Ref<Text> fuerzaviento;  // the level shown, "1" to "4"
  Ref<Image> vientoDERECHA, vientoizqyerda;  // the arrows
  Ref<gameManegerCrearbatalla> una;          // the individual battle's builder, when there is one

  void on_start() override;
  void on_frame() override;
  // Draws the next interval and the next wind.
  void change_wind();
};

}  // namespace kb
