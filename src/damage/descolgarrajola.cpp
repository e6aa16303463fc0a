/*
 * Lets a frozen piece go when something leaves the trigger area around it. The exit handler
 * chooses by around_rest between the wake calls and a direct switch to moving physics, then
 * disarms the sensor; arm_around sets it watching again.
 */
#include "damage/descolgarrajola.h"

#include "damage/castle_block.h"
#include "damage/soldier.h"
#include "data/vocabulary.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace kb {

namespace {

bool is_piece(const GameObject& o) {
  return o.compare_tag(tags::kTablacorte) || o.compare_tag(tags::kColumnas) ||
         o.compare_tag(tags::kColumnasmetal);
}

}  // namespace

void descolgarrajola::on_start() {
  game_object().layer = layers::kIgnoreRays;  // rays pass through it
}

void descolgarrajola::on_trigger_exit(Collider& other) {
  // Switching the sensor off reports every overlap leaving; those are not news.
  if (!enabled) return;
  // Round a piece at rest, whatever solid leaves counts and triggers are ignored; otherwise only
  // the three piece tags count.
  if (around_rest ? bool(other.is_trigger) : !is_piece(other.game_object())) return;
  GameObject* piece = exterior.get();
  if (!piece) return;
  if (around_rest) {
    if (auto* block = piece->get<CastleBlock>()) block->wake_from_rest();
    if (auto* soldier = piece->get<Soldier>()) soldier->wake_from_rest();
  } else if (auto* rb = piece->get<Rigidbody>()) {
    rb->set_kinematic(false);
    // A settled block may have stopped its frame check, so it is told to look again.
    if (auto* block = piece->get<CastleBlock>()) block->notice();
  }
  disarm();
}

void descolgarrajola::disarm() {
  if (!enabled) return;
  for (Collider* c : game_object().get_all<Collider>()) c->enabled = false;
  enabled = false;
}

void descolgarrajola::arm_around(Vec2 piece_size, Vec2 centre) {
  Transform& t = transform();
  t.set_local_position({0, 0});
  t.set_local_rotation(0);
  if (auto* box = game_object().get<BoxCollider>()) {
    // The reach is added on both sides: a piece 1 wide with a reach of 0.08 gets a box 1.16 wide.
    box->size = {piece_size.x + 2 * rest_reach, piece_size.y + 2 * rest_reach};
    box->offset = centre;
  }
  for (Collider* c : game_object().get_all<Collider>()) c->enabled = true;
  around_rest = true;
  enabled = true;
}

}  // namespace kb
