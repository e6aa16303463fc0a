#pragma once
// The hit points of a stone column (tag "columnas"): a castle block of stone.
#include "damage/castle_block.h"

namespace kb {

class Quitarvidacolumnas : public CastleBlock {
 public:
  Watched<float, Component>& currenthitpoints = hit_points;

  void restar() { apply_operation("restar"); }
  void restarmucho() { apply_operation("restarmucho"); }
  void Killing() { break_block(); }
  void actualizarcastillomioparadarrecompensaDg() { reward_check(); }

  KB_METHODS(Quitarvidacolumnas, {"llevarparentesis", &Quitarvidacolumnas::llevarparentesis},
             {"actualizarcastillomioparadarrecompensaDg",
              &Quitarvidacolumnas::actualizarcastillomioparadarrecompensaDg},
             {"restar", &Quitarvidacolumnas::restar},
             {"restarmucho", &Quitarvidacolumnas::restarmucho},
             {"Killing", &Quitarvidacolumnas::Killing})
};

}  // namespace kb
