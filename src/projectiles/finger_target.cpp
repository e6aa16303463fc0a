/*
 * Keeps a marker at a missile's steering point. It reads the missile each frame and removes itself
 * once the reference is empty or segurodebomba is false, so it does not wait for the exploded
 * missile's delayed removal.
 */
#include "projectiles/finger_target.h"

#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "projectiles/movermisil.h"

namespace kb {

void FingerTarget::on_start() {
  transform().set_parent(nullptr);  // it stays where the finger was, not with the missile
  if (auto* s = game_object().get<SpriteRenderer>()) s->enabled = false;
}

void FingerTarget::on_frame() {
  Movermisil* m = missile.get();
  if (!m || !m->segurodebomba) {
    world().destroy(game_object());
    return;
  }
  // positioni starts at zero, and that value stands for no tap yet.
  const bool tapped = m->positioni.x != 0 || m->positioni.y != 0;
  if (auto* s = game_object().get<SpriteRenderer>()) s->enabled = tapped;
  if (tapped) transform().set_position(m->positioni);
}

}  // namespace kb
