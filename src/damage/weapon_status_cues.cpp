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

bool WeaponStatusCues::broken() const {
  const GameObject& o = game_object();
  if (auto* d = o.get<DestrccionCanon>()) return d->estadestruido;
  if (auto* d = o.get<Destrccioncanon2>()) return d->estadestruidolaser;
  if (auto* d = o.get<recibirdanosyreparar>()) return d->destruidomisil;
  if (auto* d = o.get<Destruirelcanonenemigo>()) return d->rotur1;
  if (auto* d = o.get<destruirellaserenemigo>()) return d->rotur1;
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
    clock_ = 0.0f;
    if (auto* s = sign.get()) s->set_active(now);
    if (auto* a = game_object().get<AudioSource>()) a->play_one_shot(now ? break_clip : repair_clip);
  }
  if (!shown_) return;
  clock_ += world().time().delta_time();
  if (auto* s = sign.get())
    s->transform().set_local_position(sign_rest + Vec2{0, bob * std::sin(clock_ * 4.0f)});
}

}  // namespace kb
