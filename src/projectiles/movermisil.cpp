/*
 * Flies a missile whose direction comes from the pointer. on_frame moves it, and after the climb
 * it turns a fraction of the way towards diff, which pointer input replaces. on_trigger_enter
 * chooses volume and ground burst by tag, and the shared explode clears the flags that end both
 * movement and contacts.
 */
#include "projectiles/movermisil.h"

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "projectiles/missile_motion.h"

namespace kb {

void Movermisil::on_start() {
  timer = 4;
  timer2 = 0;
  altura = 0;
  // Starting along the nose means the missile goes straight on until the first tap.
  diff = transform().right();
  take_parts();
}

void Movermisil::on_frame() {
  const float dt = world().time().delta_time();
  if (timer > 0) timer -= dt;
  if (timer2 > 0) timer2 -= dt;
  missile_speed_step(transform(), kFingerMissile, altura, gy, altura2, segurodemovimiento, dt);
  if (timer >= 1 || !segurodemovimiento) return;
  auto& input = world().system<InputSystem>();
  // Set after this frame's countdown, so the pointer position is read again for about 0.1 s after
  // the release.
  if (input.pointer_up()) timer2 = kReleaseWindow;
  if (input.pointer_down() || timer2 > 0) {
    if (Camera* camera = world().system<RenderSystem>().main_camera()) {
      positioni = camera->screen_to_world(input.pointer_position());
      // Worked out when the pointer is read and not refreshed as the missile moves, so it flies in
      // that direction and does not circle the point.
      diff = positioni - transform().position();
    }
  }
  // At 0.02 s a frame this closes 6 percent of the remaining angle.
  missile_turn_towards(transform(), diff, kTurn * dt);
}

void Movermisil::on_trigger_enter(Collider& other) {
  if (!segurodebomba || other.destroyed()) return;
  const std::string& tag = other.game_object().tag();
  if (tag == tags::kTablacorte) {
    explode(1.0f, false, kBlastRadius, kRemoveAfter);
  } else if (tag == tags::kCanon1 || tag == tags::kCanon2) {
    // timer starts at 4, so it is down to 1 after 3 s.
    if (timer <= 1) explode(0.4f, false, kBlastRadius, kRemoveAfter);
  } else if (tag == tags::kColumnas || tag == tags::kColumnasmetal ||
             tag == tags::kSoldadoenemigo || tag == tags::kSoldadonuestro) {
    explode(0.4f, false, kBlastRadius, kRemoveAfter);
  } else if (tag == tags::kTnT || tag == tags::kSuelo) {
    explode(0.4f, true, kBlastRadius, kRemoveAfter);
  }
}

}  // namespace kb
