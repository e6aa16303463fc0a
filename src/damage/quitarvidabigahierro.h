/*
 * Puts the iron beam's names on the shared castle block; the methods only forward to CastleBlock,
 * which holds the hit points and the logic.
 */
#pragma once
// The hit points of an iron beam (tag "columnasmetal"): a castle block of iron.
#include "damage/castle_block.h"

namespace kb {

class quitarvidabigahierro : public CastleBlock {
 public:
  // Another name for the inherited hit_points, not a copy: a write through either shows in both.
  Watched<float, Component>& currenthitpointsmetales = hit_points;

  // The operation is passed by name, and how much it takes off is not set here.
  void restarhierro() { apply_operation("restarhierro"); }
  void restarmuchohierro() { apply_operation("restarmuchohierro"); }
  void restarmuchohierromisil() { apply_operation("restarmuchohierromisil"); }
  void Killing() { break_block(); }
  void actualizarcastillomioparadarrecompensaDggt() { reward_check(); }

  KB_METHODS(quitarvidabigahierro, {"llevarparentesis", &quitarvidabigahierro::llevarparentesis},
             {"actualizarcastillomioparadarrecompensaDggt",
              &quitarvidabigahierro::actualizarcastillomioparadarrecompensaDggt},
             {"restarhierro", &quitarvidabigahierro::restarhierro},
             {"restarmuchohierro", &quitarvidabigahierro::restarmuchohierro},
             {"restarmuchohierromisil", &quitarvidabigahierro::restarmuchohierromisil},
             {"Killing", &quitarvidabigahierro::Killing})
};

}  // namespace kb
