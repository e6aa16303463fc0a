#pragma once
// The league battle's builder, on the object tagged "objetodesgaste". For now it carries the
// league it builds, which the battle controller reads; the rounds come with the league battles.
#include <cstdint>

#include "platform/core/component.h"

namespace kb {

class creadordebatallasniveldedesgaste : public Component {
 public:
  std::int32_t numeroestaligaes = 1;       // 1..3 cannon leagues, 4 laser, 5 missile
  std::int32_t tiempomirecargaponer = 14;  // reload of the player's cannons, whole seconds
  std::int32_t tiemporecargaponer = 12;    // reload of the enemy's cannons, whole seconds
  // Missile launchers' reloads (enemy, player), the enemy lasers' reload and beam, in seconds.
  float porcentiemrecargamisil = 40.0f, porcentiemrecargamimisil = 20.0f;
  float porcentiemrecargalaser = 17.0f, porcentiemduralaser = 4.0f;
};

}  // namespace kb
