#pragma once
// The player's castle controller, on the object tagged "castillomio": it holds the player's
// battle gold at the start of a battle with this castle (the battle controller takes it over and
// writes it back) and counts the player's soldiers; when none is left the battle is lost.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class manejarCanvasprincipalprimero;

class cabarnuetro : public Component {
 public:
  static constexpr double kLookUpDelay = 3.0;
  static constexpr double kRecountDelay = 4.0;

  std::int32_t oronuestrobatallahora = 0;  // battle gold (set per castle)
  std::vector<Ref<GameObject>> soldadosquehay;
  std::int32_t longy = 0;
  std::int32_t numersoladadosmios = 0;  // soldiers alive (the castle's count until the recount)
  bool dey = true;                      // the defeat has not been reported yet
  Ref<GameObject> gamemanegerc;
  Ref<manejarCanvasprincipalprimero> objetodatosbatal;

  // One soldier less.
  void testarsoldado2();

  // --- timed calls
  void actualiza12();
  void actualizarsoldadosahora();

  void on_start() override;
  void on_frame() override;

  KB_METHODS(cabarnuetro, {"actualiza12", &cabarnuetro::actualiza12},
             {"actualizarsoldadosahora", &cabarnuetro::actualizarsoldadosahora},
             {"testarsoldado2", &cabarnuetro::testarsoldado2})
};

}  // namespace kb
