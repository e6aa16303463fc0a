#pragma once
// A sound emitter on an object: its clip (looping or not), volume and priority, plus one-shots
// of any clip that follow the source's volume. "Is playing" counts one-shots too. Everything it
// plays stops when its object is deactivated or destroyed (a bomb that removes itself right away
// cuts its own explosion: effects that must ring out keep their object a while).
//   auto& a = obj.add<AudioSource>(); a.clip = "laser_beam"; a.loop = true; a.play();
//   a.play_one_shot("explosion_big", 0.8f);
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace kb {

class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1.0f;  // 0..1
  bool loop = false;
  int priority = 128;  // 0 most important .. 256 least; important sounds take voices first
  bool play_on_start = false;

  void play();  // (re)starts `clip`
  void play_one_shot(std::string_view clip_name, float volume_scale = 1.0f);
  void stop();  // stops the clip and every one-shot of this source
  bool is_playing() const;

  void on_start() override;
  void on_disable() override;
};

}  // namespace kb
