/*
 * Sets the slingshot panel's rings, button opacity and visibility afresh each frame from the
 * spawner and the store.
 */
#include "weapons/slingshot_panel_view.h"

#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "weapons/instanciadordtirachinas.h"
#include "weapons/lanzartirachinas.h"

namespace kb {

void SlingshotPanelView::on_frame() {
  const instanciadordtirachinas* s = spawner.get();
  if (!s) return;
  GameObject* store_object = world().find_with_tag(tags::kGameController);
  const auto* store = store_object ? store_object->get<DatosSobreJuego>() : nullptr;
  // The order follows kinds 1 to 4: stones count as 1 and so are never dimmed, and without a store
  // the three bombs count as none.
  const std::int32_t counts[4] = {1, store ? store->bombagranded : 0,
                                  store ? store->bombatiempod : 0, store ? store->bombatripled : 0};
  const GameObject* root = s->loaded.get();
  const auto* held = root ? root->get_in_children<lanzartirachinas>() : nullptr;
  // With nothing loaded held is null, and the panel shows.
  if (auto* b = body.get()) b->set_active(!(held && held->clickedOn));
  for (int k = 0; k < 4; ++k) {
    if (auto* r = rings[k].get()) r->set_active(s->selected_kind() == k + 1);
    if (auto* b = buttons[k].get()) b->color.a = counts[k] > 0 ? 1.0f : 0.45f;
  }
}

}  // namespace kb
