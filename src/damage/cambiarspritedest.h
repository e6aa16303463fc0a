#pragma once
// A sprite that takes a damaged look the first time something strikes it: on an object with a
// trigger area and the sprite renderer it draws through. A shot makes the look come (80 %) 1.2 s
// later; a loose plank or iron beam (85 %) at once. The first deciding event is the only one.
#include <string>

#include "platform/core/component.h"

namespace kb {

class cambiarspritedest : public Component {
 public:
  std::string damagedSprite, damagedSprite1;  // the two damaged looks
  bool seguro = true;                         // the look has not been decided yet

  void hhyuy();

  void on_trigger_enter(Collider& other) override;

  KB_METHODS(cambiarspritedest, {"hhyuy", &cambiarspritedest::hhyuy})
};

}  // namespace kb
