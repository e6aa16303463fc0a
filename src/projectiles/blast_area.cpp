/*
 * Turns each trigger entry into damage and a push. The entering object's tag selects a piece rule,
 * the weapon table or the soldier values, and a strike frees the body first where its rule says
 * so, since a kinematic body gets no push. Frame updates keep two clocks beside this: the blast's
 * age, which limits the piece pushes, and its remaining life, which decides whether entries still
 * count.
 */
#include "projectiles/blast_area.h"

#include "damage/destruirnuestrosodado.h"
#include "damage/destruirsoldado.h"
#include "damage/quitarvida_objetos.h"
#include "damage/quitarvidabigahierro.h"
#include "damage/quitarvidacolumnas.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "projectiles/explota.h"
#include "projectiles/weapon_hits.h"

namespace kb {

namespace {

// The hit-point component a piece of that tag carries, if it does.
CastleBlock* block_of(GameObject& o, std::string_view tag) {
  if (tag == tags::kTablacorte) return o.get<QuitarvidaObjetos>();
  if (tag == tags::kColumnas) return o.get<Quitarvidacolumnas>();
  if (tag == tags::kColumnasmetal) return o.get<quitarvidabigahierro>();
  return nullptr;
}

}  // namespace

void BlastArea::on_start() {
  // timer begins at -1, which acting() reads as expired, so a blast with a life ignores entries
  // until this has run.
  if (rules.life >= 0) timer = rules.life;
}

CircleCollider* BlastArea::area() const {
  return game_object().get<CircleCollider>();
}

void BlastArea::arm(float radius) {
  if (auto* c = area()) c->radius = radius;
  armed = true;
}

void BlastArea::on_frame() {
  const float dt = world().time().delta_time();
  if (armed || ages_always()) contadorexplosion += dt;
  // Life snaps to -1 when a step would pass zero: 0.01 s left and a 0.02 s step give -1, and
  // acting() turns false. Exactly 0 still counts as alive.
  if (armed && rules.life >= 0 && timer >= 0) timer = timer - dt < 0 ? -1.0f : timer - dt;
}

void BlastArea::on_trigger_enter(Collider& other) {
  if (other.destroyed() || other.game_object().destroyed() || !acting()) return;
  GameObject& o = other.game_object();
  const std::string& tag = o.tag();
  // Tested before the armed flag, so an unarmed blast can set barrels off too. The threshold is
  // inclusive: 49 passes for 50 of the 100 draws, -1 for none.
  if (tag == tags::kTnT) {
    if (auto* barrel = o.get<explota>())
      if (world().random().range_int(0, 99) <= rules.tnt_threshold) barrel->Killbomba();
    return;
  }
  if (!armed) return;
  if (auto it = rules.pieces.find(tag); it != rules.pieces.end()) {
    strike_piece(o, it->second);
  } else if (tag == tags::kCanon1 || tag == tags::kCanon2) {
    strike_weapon(o, rules.weapons);
  } else if (tag == tags::kSoldadonuestro || tag == tags::kSoldadoenemigo) {
    strike_soldier(o, tag == tags::kSoldadonuestro);
  }
}

void BlastArea::strike_piece(GameObject& o, const BlastPieceRule& rule) {
  auto* rb = o.get<Rigidbody>();
  if (rule.frees && rb) rb->set_kinematic(false);
  if (CastleBlock* block = block_of(o, o.tag())) {
    block->wake_from_rest();  // debris frozen where it lay is thrown like loose debris
    if (!rule.operation.empty()) {
      block->apply_operation(rule.operation);
    } else if (rule.damage_max > 0) {
      // Equal bounds are subtracted as they are, fraction included; otherwise both are cut to
      // whole numbers for the draw.
      block->hit_points -=
          rule.damage_min == rule.damage_max
              ? rule.damage_min
              : static_cast<float>(world().random().range_int(static_cast<int>(rule.damage_min),
                                                              static_cast<int>(rule.damage_max)));
    }
  }
  // The operations that free a piece have made it movable by now; others push only what
  // something else has freed. Pieces without a body are damaged but not pushed.
  const bool in_window = rule.push_window < 0 || contadorexplosion < rule.push_window;
  if (rb && !rb->is_kinematic() && rule.push > 0 && in_window) push(o, rule.push);
}

void BlastArea::strike_soldier(GameObject& o, bool player) {
  Soldier* s = player ? static_cast<Soldier*>(o.get<destruirnuestrosodado>())
                      : static_cast<Soldier*>(o.get<destruirsoldado>());
  if (s) s->wake_from_rest();  // a rag doll frozen where it lay is thrown as a loose one
  if (auto* rb = o.get<Rigidbody>()) {
    if (rules.soldier_frees) rb->set_kinematic(false);
    if (rules.soldier_push > 0 && !rb->is_kinematic()) push(o, rules.soldier_push);
  }
  if (s) s->hit_points -= rules.soldier_damage;
}

void BlastArea::push(GameObject& o, float factor) {
  auto* rb = o.get<Rigidbody>();
  if (!rb) return;
  const Vec2 away = o.transform().position() - transform().position();
  // The offset keeps its length, so the force grows with distance: a factor of 3 gives 6 at 2
  // units and 1.5 at half a unit.
  rb->add_force(away * factor);
}

}  // namespace kb
