#pragma once
// A button of the hand-laid levels' page (or the one that opens the page): it hands its level to
// the game data store (the level loader asks for it as its scene starts) and opens the hand-laid
// level scene.
#include <cstdint>

#include "platform/core/component.h"

namespace kb {

class HandLevelButton : public Component {
 public:
  std::int32_t level = 0;
  void play();
  void open_page();  // the page of the hand-laid levels
  KB_METHODS(HandLevelButton, {"play", &HandLevelButton::play},
             {"open_page", &HandLevelButton::open_page})
};

}  // namespace kb
