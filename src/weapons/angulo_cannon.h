#pragma once
// A barrel that runs itself from a slider: held plus and minus buttons move the slider by 0.7
// per frame, and the barrel turns to the slider's value in world degrees.
#include "platform/core/component.h"

namespace kb {

class Slider;

class AnguloCannon : public Component {
 public:
  static constexpr float kStep = 0.7f;  // per frame while a button is held

  Ref<Slider> slideRangulo;  // the angle in degrees
  bool sumardemas = false, restardemas = false;
  float yui = 0.0f;  // the last angle read

  void sumarmas() { sumardemas = true; }
  void pararsumar() { sumardemas = false; }
  void restermas() { restardemas = true; }
  void pararrestar() { restardemas = false; }
  void pasarvolar(float jk);

  void on_start() override;
  void on_frame() override;

  KB_METHODS(AnguloCannon, {"sumarmas", &AnguloCannon::sumarmas},
             {"pararsumar", &AnguloCannon::pararsumar}, {"restermas", &AnguloCannon::restermas},
             {"pararrestar", &AnguloCannon::pararrestar})
};

}  // namespace kb
