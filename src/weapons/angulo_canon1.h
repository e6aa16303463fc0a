#pragma once
// The barrel of a player cannon: its panel turns it to the angle slider's value every frame.
#include "platform/core/component.h"

namespace kb {

class AnguloCanon1 : public Component {
 public:
  // The barrel's rotation relative to its carriage becomes `jk` degrees.
  void pasarvolar(float jk);
};

}  // namespace kb
