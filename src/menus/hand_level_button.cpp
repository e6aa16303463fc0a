#include "menus/hand_level_button.h"

#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"

namespace kb {

void HandLevelButton::play() {
  GameObject* o = world().find_with_tag(tags::kGameController);
  auto* d = o ? o->get<DatosSobreJuego>() : nullptr;
  if (!d) return;
  // The level after it is the next to open; the hand-laid levels belong to no league.
  d->seleccionarnivelahora(level, level + 1, 0);
  world().load_scene(escenas::kNivelesAMano);
}

}  // namespace kb

namespace kb {

void HandLevelButton::open_page() {
  world().load_scene(escenas::kNivelesAManoMenu);
}

}  // namespace kb
