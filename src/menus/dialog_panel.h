#pragma once
// A dialog that buttons open and close (a click with each), for panels that only show things.
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class DialogPanel : public Component {
 public:
  Ref<GameObject> panel;
  Ref<AudioSource> click;

  void open();
  void close();

  KB_METHODS(DialogPanel, {"open", &DialogPanel::open}, {"close", &DialogPanel::close})
};

}  // namespace kb
