/*
 * Declares the battle lost once the count of the player's soldiers reaches zero, which is checked
 * every frame after timed calls have found the battle controller and recounted the soldiers.
 */
#include "damage/cabarnuetro.h"

#include "battle/manejar_canvasprincipalprimero.h"
#include "damage/destruirnuestrosodado.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"

namespace kb {

void cabarnuetro::on_start() {
  invoke<&cabarnuetro::actualiza12>(kLookUpDelay);
  dey = true;
  invoke<&cabarnuetro::actualizarsoldadosahora>(kRecountDelay);
}

void cabarnuetro::actualiza12() {
  gamemanegerc = world().find_with_tag(tags::kCanvasbueno);
  if (auto* o = gamemanegerc.get()) objetodatosbatal = o->get<manejarCanvasprincipalprimero>();
}

void cabarnuetro::actualizarsoldadosahora() {
  // Only soldiers whose death has not been counted yet (see cabar).
  soldadosquehay.clear();
  for (GameObject* o : world().find_all_with_tag(tags::kSoldadonuestro))
    if (auto* s = o->get<destruirnuestrosodado>(); s && s->segurosold)
      soldadosquehay.emplace_back(o);
  longy = static_cast<std::int32_t>(soldadosquehay.size());
  // Replaces the running count, including whatever testarsoldado2 took off before the recount.
  numersoladadosmios = longy;
}

void cabarnuetro::testarsoldado2() {
  numersoladadosmios -= 1;
}

void cabarnuetro::on_frame() {
  // The controller is looked up at 3 s but the recount comes at 4 s, so a starting count of zero
  // would lose the battle in between.
  if (numersoladadosmios > 0 || !dey) return;
  auto* battle = objetodatosbatal.get();
  if (!battle) return;  // reported once the battle controller is known
  battle->hemosperdido();
  dey = false;
}

}  // namespace kb
