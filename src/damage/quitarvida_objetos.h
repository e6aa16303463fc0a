#pragma once
// The hit points of a wooden plank (tag "tablacorte"): a castle block of wood.
#include "damage/castle_block.h"

namespace kb {

class QuitarvidaObjetos : public CastleBlock {
 public:
  Watched<float, Component>& currenthitpointstablacorte = hit_points;

  void resta() { apply_operation("resta"); }
  void restamucho() { apply_operation("restamucho"); }
  void Kill() { break_block(); }
  void actualizarcastillomioparadarrecompensaD() { reward_check(); }

  KB_METHODS(QuitarvidaObjetos, {"llevarparentesis", &QuitarvidaObjetos::llevarparentesis},
             {"actualizarcastillomioparadarrecompensaD",
              &QuitarvidaObjetos::actualizarcastillomioparadarrecompensaD},
             {"resta", &QuitarvidaObjetos::resta}, {"restamucho", &QuitarvidaObjetos::restamucho},
             {"Kill", &QuitarvidaObjetos::Kill})
};

}  // namespace kb
