/*
 * Splits a released bomb once on a press, spawning two fragments that take their speed from the
 * stored velocity.
 */
#include "weapons/creardivisionbombatirachinas.h"

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"

namespace kb {

void creardivisionbombatirachinas::on_start() {
  segure = false;
}

void creardivisionbombatirachinas::fragment(Vec2 step) {
  const std::string& name =
      world().random().range_int(0, 99) < 50 ? municionqueinstanciar : municionqueinstanciartiemp;
  // The steps add up over the two calls: from (10, 2) the first fragment gets (15, 6) and the
  // second (10, -9).
  velocidadgeneral += step;
  GameObject* f =
      name.empty() ? nullptr : world().spawn(name, transform().position(), transform().rotation());
  if (auto* rb = f ? f->get<Rigidbody>() : nullptr) rb->set_velocity(velocidadgeneral);
}

void creardivisionbombatirachinas::on_frame() {
  const auto* circle = game_object().get<CircleCollider>();
  if (circle && !circle->is_trigger && !segure && world().system<InputSystem>().pointer_down()) {
    fragment({5, 4});
    fragment({-5, -15});
    segure = true;
  }
  // Stored last, so the sum built up by a split is overwritten with the bomb's real velocity.
  if (const auto* rb = game_object().get<Rigidbody>()) velocidadgeneral = rb->velocity();
}

}  // namespace kb
