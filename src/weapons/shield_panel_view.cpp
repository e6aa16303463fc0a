/*
 * Rewrites the shield panel's status text and buy button every frame from the generator, the field
 * and the battle gold.
 */
#include "weapons/shield_panel_view.h"

#include <cmath>

#include "battle/manejar_canvasprincipalprimero.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "weapons/campodefuerza.h"
#include "weapons/manejarescudoindividual.h"

namespace kb {

void ShieldPanelView::on_frame() {
  const manejarescudoindividual* g = generator.get();
  if (!g) return;
  const auto* c = g->manejarcanvas.get();
  const bool gold = c && c->oroakibatalla >= manejarescudoindividual::kGoldNeeded;
  const campodefuerza* f = field.get();
  std::string s;
  // A running field is tested first, so its countdown shows even while the generator is not ready;
  // ceil turns 2.1 s into 3 s.
  if (f && f->seguactivar)
    s = active_text + " " + std::to_string(static_cast<int>(std::ceil(f->timerghu))) + " s";
  else if (!g->ready())
    s = charging_text;
  else
    s = gold ? ready_text : needs_gold_text;
  if (auto* t = status.get()) t->text = s;
  if (auto* b = buy.get()) b->interactable = g->ready() && gold;
}

}  // namespace kb
