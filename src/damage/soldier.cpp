#include "damage/soldier.h"

#include <algorithm>
#include <cmath>

#include "damage/descolgarrajola.h"

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace kb {

void Soldier::on_start() {
  invoke<&Soldier::llevarparentesis>(2.0);
  esteaudio = game_object().get<AudioSource>();
  segurosold = segurocastill = seguro_partes = true;
  ju = gy * gy;
  jux2 = ju * 0.5f;
}

void Soldier::llevarparentesis() {
  if (transform().parent()) transform().set_parent(nullptr);
}

void Soldier::on_collision_begin(const Collision& c) {
  knock(c);
}

void Soldier::knock(const Collision& c) {
  const float s = c.relative_velocity.length_squared();
  // Contacts made again when a body changes type knock at no speed: they wake nothing.
  if (s > kWakeKnock * kWakeKnock) wake_from_rest();
  // The other side may have been removed earlier in this batch: its tag is unknown then.
  const GameObject* other = c.game_object.get();
  const double step = world().time().fixed_time;
  if (other && other->handle() == last_knocker_ && step == last_knock_step_) return;
  if (other) last_knocker_ = other->handle(), last_knock_step_ = step;
  if (s > ju && other && other->compare_tag(enemy_shot_tag())) hit(kShotDamage);
  if (s > jux2) hit(kKnockDamage);
}

void Soldier::hit(float amount) {
  hit_points -= amount;
  if (auto* a = esteaudio.get())
    if (!a->is_playing() && !grito.empty()) a->play_one_shot(grito, kCryVolume);
  if (!blood.empty())
    world().spawn(blood, transform().position(), transform().rotation(), &game_object());
  release_parts();
  avisadorsuelo();
}

void Soldier::avisadorsuelo() {
  if (auto* rb = game_object().get<Rigidbody>()) rb->set_kinematic(false);
}

void Soldier::release_parts() {
  seguro_partes = false;
  for (auto& p : partes)
    if (auto* rb = p.get()) rb->set_kinematic(false);
}

void Soldier::on_frame() {
  if (resting_) {
    // A blast, a beam or a blow since it froze.
    const Rigidbody* rb = game_object().get<Rigidbody>();
    if (hit_points < rest_hit_points_ || !rb || !rb->is_kinematic()) wake_from_rest();
  }
  if (seguro_partes)
    if (auto* rb = game_object().get<Rigidbody>(); rb && !rb->is_kinematic()) release_parts();
  if (!dead()) {
    watch_rest();
    return;
  }
  if (!death_seen_) {
    death_seen_ = true;
    invoke<&Soldier::sonar>(kDeathCryDelay);
  }
  // Counted once, as soon as its castle (and the battle) can count it; only then does the body
  // go, so no death is lost. One removal, never one more every frame.
  if (segurosold && controllers_known()) {
    segurosold = false;
    count_death();
    removal_at_ = world().time().game_time + kRemoveAfterDeath;
    world().destroy(game_object(), kRemoveAfterDeath);
  }
  if (removal_at_ >= 0) fade();
}

void Soldier::sonar() {
  if (auto* a = esteaudio.get()) {
    a->priority = 70;
    if (!grito1.empty()) a->play_one_shot(grito1, 1.0f);
  }
}

void Soldier::fade() {
  const double left = removal_at_ - world().time().game_time;
  if (left >= kFadeSeconds) return;
  const float alpha = static_cast<float>(std::clamp(left / kFadeSeconds, 0.0, 1.0));
  std::vector<SpriteRenderer*> looks;
  game_object().collect_in_children(looks);
  for (SpriteRenderer* s : looks) s->color.a = alpha;
}

void Soldier::watch_rest() {
  auto* torso = game_object().get<Rigidbody>();
  if (seguro_partes || !torso || torso->is_kinematic() || !torso->simulated()) {
    rest_clock_.reset();
    return;
  }
  // The torso decides: a light limb can buzz against what it lies on for ever.
  if (rest_clock_.rested(*torso, world().time().game_time)) come_to_rest();
}

void Soldier::come_to_rest() {
  // The sensor covers every part where it lies, in the torso's own frame.
  const Transform& t = transform();
  Vec2 lo{0, 0}, hi{0, 0};
  std::vector<Rigidbody*> bodies{game_object().get<Rigidbody>()};
  for (auto& p : partes)
    if (Rigidbody* rb = p.get()) bodies.push_back(rb);
  for (Rigidbody* rb : bodies) {
    if (!rb) continue;
    const Vec2 at = t.inverse_transform_point(rb->position());
    lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
    hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
    RestClock::freeze(*rb);
  }
  resting_ = true;
  rest_hit_points_ = hit_points;
  rest_clock_.reset();
  if (!reposo_.get()) {
    GameObject& o = world().create_object("Reposo", &game_object());
    auto& area = o.add<BoxCollider>();
    area.is_trigger = true;
    auto& sensor = o.add<descolgarrajola>();
    sensor.exterior = game_object();
    reposo_ = sensor;
  }
  if (auto* sensor = reposo_.get())
    sensor->arm_around(hi - lo + Vec2{2 * kRestMargin, 2 * kRestMargin}, (lo + hi) * 0.5f);
}

void Soldier::wake_from_rest() {
  if (!resting_) return;
  resting_ = false;
  rest_clock_.reset();
  if (auto* sensor = reposo_.get()) sensor->disarm();
  avisadorsuelo();
  release_parts();
}

void SoldierPart::on_collision_begin(const Collision& c) {
  if (auto* s = soldier.get()) s->knock(c);
}

}  // namespace kb
