#pragma once
// The buy buttons of a castle shop say what a tap does: "Buy" for a castle not owned yet,
// "Select" for an owned one, and the selected castle carries a badge.
#include <array>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace kb {

class EtiquetasTiendaCastillos : public Component {
 public:
  enum class Familia { Canon, Laser, Misil };
  Familia familia = Familia::Canon;
  std::array<Ref<Text>, 8> etiquetas;
  std::array<Ref<GameObject>, 8> seleccionado;
  void on_frame() override;
};

}  // namespace kb
