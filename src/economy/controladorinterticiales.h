#pragma once
// The battle's interstitial advert: spawned by the battle controller, it loads one interstitial
// when the battle starts and shows it when the battle end asks, if it has loaded by then.
#include <memory>

#include "platform/core/component.h"

namespace kb {

class Advert;

class controladorinterticiales : public Component {
 public:
  std::shared_ptr<Advert> interstitial;

  // Shows the interstitial if it is loaded; otherwise nothing.
  void GameOver();

  void on_start() override;

  KB_METHODS(controladorinterticiales, {"GameOver", &controladorinterticiales::GameOver})
};

}  // namespace kb
