#pragma once
// The chain bomb: at its first contact it strikes like the super bomb (radius 2), then sends four
// pairs of small blasts outward along the ground on both sides, one pair every 0.3 s from 0.7 s
// after the impact, 2 to 6.5 units away from the point of impact (fixed there: they do not follow
// the bomb). It is removed 3.5 s after the impact.
#include <array>
#include <string>

#include "projectiles/bomb_body.h"

namespace kb {

class superbombcadena : public BombBody {
 public:
  float blast_radius = 2.0f;
  double remove_after = 3.5;
  std::string explosionmenor;                           // the small blast (superbombinteriocadena)
  Vec2 menorde1{}, menorde2{}, menorde3{}, menorde4{};  // right-hand points
  Vec2 menoriz1{}, menoriz2{}, menoriz3{}, menoriz4{};  // left-hand points
  bool seguroexplosion = true;

  // --- timed calls: the four pairs
  void ponerbombaspequena1();
  void ponerbombaspequena22();
  void ponerbombaspequena33();
  void ponerbombaspequena44();

  void on_start() override;
  void on_collision_begin(const Collision& c) override;

  KB_METHODS(superbombcadena, {"ponerbombaspequena1", &superbombcadena::ponerbombaspequena1},
             {"ponerbombaspequena22", &superbombcadena::ponerbombaspequena22},
             {"ponerbombaspequena33", &superbombcadena::ponerbombaspequena33},
             {"ponerbombaspequena44", &superbombcadena::ponerbombaspequena44})

 private:
  void pair(Vec2 right, Vec2 left);
};

}  // namespace kb
