#pragma once
// The boot scene's wait: two seconds after the boot scene starts (the store has loaded the save
// by then) it opens the main menu. Meanwhile it fills the boot screen's loading bar, if it has one.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace kb {

class Slider;

class Esperacargardatos : public Component {
 public:
  static constexpr double kWaitSeconds = 2.0;
  Ref<Slider> barradecarga;  // the loading bar, 0..1 over the wait (optional)

  void cargadeescenamenu();
  void on_start() override;
  void on_frame() override;

  KB_METHODS(Esperacargardatos, {"cargadeescenamenu", &Esperacargardatos::cargadeescenamenu})

 private:
  double waited_ = 0.0;
};

}  // namespace kb
