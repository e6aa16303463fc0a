/*
 * Displaces the main camera by a random offset that is redrawn at a set rate and shrinks with age.
 * apply() swaps the previous offset for the new one, so an empty offset puts the camera back when
 * the duration ends or the component is destroyed.
 */
#include "projectiles/camera_shake.h"

#include <algorithm>

#include "data/player_settings.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace kb {

void CameraShake::on_start() {
  enabled_ = read_player_settings(world()).shakes();
  // Mixing in the creation index gives shakes in the same world different random sequences.
  random_.reseed(world().seed() ^ (game_object().creation_index() * 0x9E3779B97F4A7C15ull));
  if (GameObject* cam = world().find_with_tag(tags::kMainCamera))
    camera_ = Ref<Component>(cam->get<Camera>());
}

void CameraShake::on_frame() {
  if (!enabled_ || !camera_) return;
  age_ += world().time().delta_time();
  if (age_ >= duration) {
    apply({});
    enabled_ = false;
    return;
  }
  if (age_ < next_) return;
  next_ = age_ + 1.0f / std::max(1.0f, frequency);
  // Fades linearly: amplitude 0.5 and duration 1 give 0.25 at half a second.
  const float strength = amplitude * (1.0f - age_ / duration);
  apply({random_.range_float(-strength, strength), random_.range_float(-strength, strength)});
}

void CameraShake::apply(Vec2 offset) {
  if (Component* cam = camera_.get()) {
    Transform& t = cam->transform();
    t.set_position(t.position() - offset_ + offset);
  }
  offset_ = offset;
}

void CameraShake::on_destroy() {
  apply({});
}

}  // namespace kb
