/*
 * Each contact calls schedule_explosion, whatever was hit; ground and block contacts play their
 * own knock sound first.
 */
#include "projectiles/segundo_powerrange.h"

#include "platform/physics/collision.h"

namespace kb {

void SegundoPowerrange::on_collision_begin(const Collision& c) {
  if (is_ground(c)) {
    play_knock(impacttierra, seguroaudio2);
    atocado = true;
  }
  if (is_block(c)) play_knock(impactladrillo, seguroaudio22);
  schedule_explosion(fuse);
}

}  // namespace kb
