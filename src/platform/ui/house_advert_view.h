#pragma once
// The moving parts of a house advert on screen: its close button appears once the advert may be
// closed, and a countdown tells how long until then (interstitials) or until the reward
// (rewarded adverts). The look is the template's; the texts are its, with "{0}" for the seconds.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace kb {

class HouseAdvertView : public Component {
 public:
  Ref<GameObject> close_button;  // its Button closes the advert
  Ref<Text> countdown;
  std::string close_in = "{0}";   // interstitial, until the close button appears
  std::string reward_in = "{0}";  // rewarded, until the reward is earned
  std::string reward_ready = "";  // rewarded, once it is

  void on_start() override;
  void on_frame() override;
};

}  // namespace kb
