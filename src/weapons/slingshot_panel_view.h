#pragma once
// What the slingshot's panel shows beyond its counts: a ring around the chosen kind, and the
// bomb kinds the player has none of dimmed. While a finger pulls the bands the panel steps aside,
// so it never hides the projectile being aimed.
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
  Ref<GameObject> body;  // the panel itself, under its canvas

  void on_frame() override;
};

}  // namespace kb
