/*
 * Redraws the buttons of one castle shop in every frame from the store's ownership flags and
 * selected number, so a purchase or a new selection appears without any call to this component.
 * familia decides which flags, how many castles and which selection field are used.
 */
#include "economy/etiquetas_tienda_castillos.h"

#include "data/datos_sobre_juego.h"
#include "platform/core/world.h"
#include "platform/ui/string_table.h"

namespace kb {

void EtiquetasTiendaCastillos::on_frame() {
  auto* d = DatosSobreJuego::find_by_name(world());
  if (!d) return;
  // The first cannon castle has no flag and counts as owned.
  const bool canon[8] = {true,          d->gcomprado2, d->gcomprado3, d->gcomprado4,
                         d->gcomprado5, d->gcomprado6, d->gcomprado7, d->gcomprado8};
  const bool laser[4] = {d->gcomprado9, d->gcomprado10, d->gcomprado11, d->gcomprado12};
  const bool misil[4] = {d->gcomprado13, d->gcomprado14, d->gcomprado15, d->gcomprado16};
  const bool* owned = familia == Familia::Canon ? canon : familia == Familia::Laser ? laser : misil;
  // Must match the length of the array chosen above: laser and misil hold 4 entries, so a larger
  // count would read past their end.
  const int count = familia == Familia::Canon ? 8 : 4;
  const int selected = familia == Familia::Canon   ? d->numerocastillo
                       : familia == Familia::Laser ? d->numerocastillolaser
                                                   : d->numerocastillomisil;
  for (int k = 0; k < count; ++k) {
    // The stored selection counts from 1: a laser selection of 2 matches k = 1, which is
    // gcomprado10. A selected number whose castle is not owned still reads as "buy".
    const bool is_selected = owned[k] && selected == k + 1;
    if (auto* t = etiquetas[k].get())
      t->text = tr(world(), is_selected ? "shop.selected" : owned[k] ? "shop.select" : "shop.buy");
    if (auto* b = seleccionado[k].get()) b->set_active(is_selected);
  }
}

}  // namespace kb
