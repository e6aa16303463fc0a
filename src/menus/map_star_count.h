#pragma once
// The stars a league map shows as earned so far, of the three each level can give.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Text;

class MapStarCount : public Component {
 public:
  int league = 1;
  int levels = 0;  // the map's levels
  Ref<Text> text;

  void on_start() override;
};

}  // namespace kb
