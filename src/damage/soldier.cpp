#include "damage/soldier.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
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
  if (seguro_partes)
    if (auto* rb = game_object().get<Rigidbody>(); rb && !rb->is_kinematic()) release_parts();
  if (!dead()) return;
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

void SoldierPart::on_collision_begin(const Collision& c) {
  if (auto* s = soldier.get()) s->knock(c);
}

}  // namespace kb
