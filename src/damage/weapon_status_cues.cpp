/*
 * Shows a weapon's broken state by polling its damage component each frame and acting when the
 * answer changes. `broken` reads the flag through a cached reference that `find_damage` renews, so
 * the cues need no call from the damage code. `on_start` takes the first state silently; from then
 * on `on_frame` compares against `shown_`, plays a clip at a change and moves the sign while the
 * weapon is broken.
 */
#include "damage/weapon_status_cues.h"

#include <cmath>

#include "damage/destrccioncanon.h"
#include "damage/destrccioncanon2.h"
#include "damage/destruirelcanonenemigo.h"
#include "damage/destruirellaserenemigo.h"
#include "damage/recibirdanosyreparar.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"

namespace kb {

void WeaponStatusCues::find_damage() const {
  const GameObject& o = game_object();
  damage_known_ = true;
  // The serial is stored even when nothing matches, so an object without a damage component is not
  // searched again each frame.
  damage_serial_ = o.component_serial();
  damage_ = Damage::None;
  damage_ref_ = {};
  if (auto* d = o.get<DestrccionCanon>()) {
    damage_ = Damage::Cannon, damage_ref_ = Ref<Component>(*d);
  } else if (auto* d = o.get<Destrccioncanon2>()) {
    damage_ = Damage::Laser, damage_ref_ = Ref<Component>(*d);
  } else if (auto* d = o.get<recibirdanosyreparar>()) {
    damage_ = Damage::Missile, damage_ref_ = Ref<Component>(*d);
  } else if (auto* d = o.get<Destruirelcanonenemigo>()) {
    damage_ = Damage::EnemyCannon, damage_ref_ = Ref<Component>(*d);
  } else if (auto* d = o.get<destruirellaserenemigo>()) {
    damage_ = Damage::EnemyLaser, damage_ref_ = Ref<Component>(*d);
  }
}

bool WeaponStatusCues::broken() const {
  if (!damage_known_ || damage_serial_ != game_object().component_serial()) find_damage();
  Component* c = damage_ref_.get();
  if (!c) return false;
  // `damage_` was set together with the reference, which is what makes each `static_cast` match
  // the real type.
  switch (damage_) {
    case Damage::Cannon:
      return static_cast<DestrccionCanon*>(c)->estadestruido;
    case Damage::Laser:
      return static_cast<Destrccioncanon2*>(c)->estadestruidolaser;
    case Damage::Missile:
      return static_cast<recibirdanosyreparar*>(c)->destruidomisil;
    case Damage::EnemyCannon:
      return static_cast<Destruirelcanonenemigo*>(c)->rotur1;
    case Damage::EnemyLaser:
      return static_cast<destruirellaserenemigo*>(c)->rotur1;
    case Damage::None:
      break;
  }
  return false;
}

void WeaponStatusCues::on_start() {
  shown_ = broken();
  if (auto* s = sign.get()) {
    sign_rest = s->transform().local_position();
    s->set_active(shown_);
  }
}

void WeaponStatusCues::on_frame() {
  const bool now = broken();
  if (now != shown_) {
    shown_ = now;
    // Starting from zero lets the bob begin near the rest position; one full swing takes about 1.6
    // seconds (2 pi / 4).
    clock_ = 0.0f;
    if (auto* s = sign.get()) s->set_active(now);
    if (auto* a = game_object().get<AudioSource>())
      a->play_one_shot(now ? break_clip : repair_clip);
  }
  if (!shown_) return;
  clock_ += world().time().delta_time();
  if (auto* s = sign.get())
    s->transform().set_local_position(sign_rest + Vec2{0, bob * std::sin(clock_ * 4.0f)});
}

}  // namespace kb
