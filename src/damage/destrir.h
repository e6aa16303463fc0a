#pragma once
// Removes its own object a set time after its first frame (effects, markers, pop-ups).
#include "platform/core/component.h"

namespace kb {

class Destrir : public Component {
 public:
  float tiempodedestrucion = 1.0f;  // seconds

  void on_frame() override;

 private:
  bool scheduled_ = false;
};

}  // namespace kb
