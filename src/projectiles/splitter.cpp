/*
 * Counts Timeg down each frame and, at the first matching trigger entry after it drops below zero,
 * spawns one fragment per entry of steps(). Subclasses supply steps() and may override fragment().
 */
#include "projectiles/splitter.h"

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace kb {

void Splitter::on_frame() {
  Timeg -= world().time().delta_time();
}

void Splitter::on_trigger_enter(Collider& other) {
  if (segure || !(Timeg < 0) || other.destroyed()) return;
  const GameObject& o = other.game_object();
  for (const char* tag : {tags::kTablacorte, tags::kSuelo, tags::kSoldadoenemigo, tags::kColumnas,
                          tags::kColumnasmetal, tags::kCanon2, tags::kCanon1})
    if (o.compare_tag(tag)) return split();
}

void Splitter::split() {
  GameObject* main = posiciondelamunicionprincipal.get();
  if (!main) return;
  segure = true;
  const auto* body = main->get<Rigidbody>();
  velocidadgeneral = body ? body->velocity() : Vec2{};
  const Vec2 at = main->transform().position();
  const float turn = main->transform().rotation();
  for (Vec2 step : steps()) {
    const std::string& name = fragment();
    GameObject* f = name.empty() ? nullptr : world().spawn(name, at, turn);
    // Added even when no fragment was spawned, so the later ones keep their velocities. From (5,
    // 0), steps of (1, 0) and (0, 2) give fragments (6, 0) and (6, 2).
    velocidadgeneral += step;
    if (auto* rb = f ? f->get<Rigidbody>() : nullptr) rb->set_velocity(velocidadgeneral);
  }
}

}  // namespace kb
