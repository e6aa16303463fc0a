#pragma once
// What the shield's panel says beside its charge bar: charging, ready, on (with the seconds
// left), or that 400 battle gold is needed; the buy button looks disabled unless a purchase
// would go through.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Button;
class Text;
class campodefuerza;
class manejarescudoindividual;

class ShieldPanelView : public Component {
 public:
  Ref<manejarescudoindividual> generator;
  Ref<campodefuerza> field;
  Ref<Text> status;
  Ref<Button> buy;
  std::string charging_text, ready_text, active_text, needs_gold_text;

  void on_frame() override;
};

}  // namespace kb
