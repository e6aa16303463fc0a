/*
 * Lets a weapon drop when its supports are gone and puts it back upright on repair. Trigger
 * reports on the area raise and lower `supports`; the drop to zero calls `release`, which hands
 * the body to physics, and the first collision or a timer then calls `romper`. `released` and
 * `landed` mark these stages and gate the handlers, and `stand_up` clears both so that the cycle
 * can begin again.
 */
#include "damage/weapon_footing.h"

#include <cmath>

#include "damage/weapon_damage.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace kb {

namespace {

constexpr float kAreaDepth = 0.16f;     // reaches this far under the base, half of it inside
constexpr float kAreaShare = 0.7f;      // of the base's width: a weapon on a ledge's edge stays
constexpr float kLandingShare = 0.96f;  // a shade inside the body's box
constexpr double kSignEvery = 0.2;      // seconds

}  // namespace

WeaponFooting& WeaponFooting::attach(GameObject& body, Vec2 size) {
  GameObject& o = body.world().create_object("ApoyoArma", &body);
  o.layer = layers::kIgnoreRays;  // rays, shots and limbs pass; pieces and ground do not
  o.transform().set_local_position({0.0f, -0.5f * size.y});
  auto& footing = o.add<WeaponFooting>();
  footing.weapon = body;
  auto& area = o.add<BoxCollider>();
  area.is_trigger = true;
  area.size = Vec2{size.x * kAreaShare, kAreaDepth};
  footing.area = area;
  auto& landing = o.add<BoxCollider>();
  landing.size = size * kLandingShare;
  // The footing object sits at the base, so half the height up brings this box back to the body's
  // centre.
  landing.offset = Vec2{0.0f, 0.5f * size.y};
  landing.enabled = false;
  footing.landing = landing;
  return footing;
}

void WeaponFooting::on_start() {
  if (auto* l = landing.get()) l->enabled = false;
}

bool WeaponFooting::holds_up(const Collider& other) {
  if (other.is_trigger) return false;
  const GameObject& o = other.game_object();
  for (const char* tag :
       {tags::kTablacorte, tags::kColumnas, tags::kColumnasmetal, tags::kSuelo, tags::kTnT})
    if (o.compare_tag(tag)) return true;
  return false;
}

void WeaponFooting::on_trigger_enter(Collider& other) {
  if (!released && holds_up(other)) ++supports;
}

void WeaponFooting::on_trigger_exit(Collider& other) {
  if (released || !holds_up(other) || supports <= 0) return;
  // With two pieces underneath, the first to leave makes the count 1 and nothing happens; the
  // second makes it 0 and the weapon falls.
  if (--supports == 0) release();
}

void WeaponFooting::release() {
  GameObject* body = weapon.get();
  if (!body) return;
  // Set before the area goes off, so that an exit report arriving from here on is ignored by
  // `on_trigger_exit`.
  released = true;
  if (auto* a = area.get()) a->enabled = false;
  if (auto* l = landing.get()) l->enabled = true;
  if (auto* rb = body->get<Rigidbody>()) rb->set_kinematic(false);
  // From now on no repair is taken; it breaks when it lands.
  if (auto* damage = body->get<WeaponDamage>()) damage->fall(false);
  invoke<&WeaponFooting::romper>(kLongestFall);
}

bool WeaponFooting::stand_up() {
  GameObject* body = weapon.get();
  if (!body || !released) return true;
  if (!landed) return false;  // not while it falls
  cancel_invoke<&WeaponFooting::romper>();
  cancel_invoke<&WeaponFooting::enderezarsenal>();
  released = landed = false;
  supports = 0;
  if (auto* l = landing.get()) {
    // Upright, its base goes down to where the lowest corner of the tilted box lay.
    const float turn = body->transform().rotation() * 3.14159265f / 180.0f;
    // Dividing by `kLandingShare` undoes the shrinking done in `attach`. For a 2 by 1 weapon lying
    // at 90 degrees, `half` is (1, 0.5) and `reach` is 1, so the centre moves down 0.5 and the
    // base ends where the lowest corner was, 1 below the old centre.
    const Vec2 half = l->size.get() * (0.5f / kLandingShare);
    const float reach = std::abs(half.x * std::sin(turn)) + std::abs(half.y * std::cos(turn));
    body->transform().set_pose(body->transform().position() - Vec2{0.0f, reach - half.y}, 0.0f);
    l->enabled = false;
  }
  if (auto* rb = body->get<Rigidbody>()) {
    rb->set_kinematic(true);
    rb->set_velocity({});
    rb->set_angular_velocity(0.0f);
  }
  if (auto* a = area.get()) a->enabled = true;
  if (GameObject* s = sign()) {
    s->transform().set_local_position({0.0f, sign_height_});
    s->transform().set_local_rotation(0.0f);
  }
  return true;
}

void WeaponFooting::on_collision_begin(const Collision&) {
  if (released && !landed) romper();
}

void WeaponFooting::romper() {
  // Collision and timer can both lead here; the first one wins.
  if (landed) return;
  landed = true;
  cancel_invoke<&WeaponFooting::romper>();
  if (GameObject* body = weapon.get())
    if (auto* damage = body->get<WeaponDamage>()) damage->fall(true);
  if (GameObject* s = sign()) {
    sign_height_ = s->transform().local_position().y;
    invoke_repeating<&WeaponFooting::enderezarsenal>(0.0, kSignEvery);
  }
}

GameObject* WeaponFooting::sign() const {
  GameObject* body = weapon.get();
  return body ? body->find_child("SenalRoto") : nullptr;
}

void WeaponFooting::enderezarsenal() {
  GameObject* body = weapon.get();
  GameObject* s = sign();
  if (!body || !s) return;
  // The sign is a child and tilts with the body, so its pose is set from the body's position with
  // no rotation.
  s->transform().set_pose(body->transform().position() + Vec2{0.0f, sign_height_}, 0.0f);
}

}  // namespace kb
