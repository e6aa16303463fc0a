#pragma once
// The individual battle's builder, on the object tagged "individibata". So far it carries the
// wind intervals of the chosen difficulty, which the wind area reads when it starts.
#include "platform/core/component.h"

namespace kb {

class gameManegerCrearbatalla : public Component {
 public:
  // Shortest and longest interval between wind changes, in seconds.
  float ellimitemenotiemaire = 25.0f;
  float ellimitemayortiemaire = 89.0f;
};

}  // namespace kb
