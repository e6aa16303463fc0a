#pragma once
// What the slingshot's panel shows beyond its counts: a ring around the chosen kind, and the
// bomb kinds the player has none of dimmed.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Image;
class instanciadordtirachinas;
class tirainstanciador;

class SlingshotPanelView : public Component {
 public:
  Ref<instanciadordtirachinas> spawner;
  Ref<GameObject> rings[4];
  Ref<Image> buttons[4];

  void on_frame() override;
};

}  // namespace kb
