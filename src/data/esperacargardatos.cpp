#include "data/esperacargardatos.h"

#include "data/player_settings.h"
#include "platform/core/world.h"
#include "platform/ui/slider.h"

namespace kb {

void Esperacargardatos::on_start() {
  invoke<&Esperacargardatos::cargadeescenamenu>(kWaitSeconds);
}

void Esperacargardatos::on_frame() {
  waited_ += world().time().delta;
  if (Slider* bar = barradecarga.get()) bar->set_value(static_cast<float>(waited_ / kWaitSeconds));
}

void Esperacargardatos::cargadeescenamenu() {
  // The first run opens on the guided battle instead.
  world().load_scene(first_scene(world()));
}

}  // namespace kb
