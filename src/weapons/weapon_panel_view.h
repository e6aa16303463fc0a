#pragma once
// What a laser or missile-launcher panel shows besides its controls: the status line (reloading
// with the seconds left, ready, firing, destroyed, or the repair's price when the battle gold is
// short), the fire row while the weapon works and the repair row while it is destroyed, and the
// automatic-fire button lit while automatic fire is on.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Button;
class Image;
class Text;
class controladorlanzadormisiles;
class manejarCanvasprincipalprimero;
class manejarlaserconcanvaspropio;

class WeaponPanelView : public Component {
 public:
  Ref<manejarlaserconcanvaspropio> laser;
  Ref<controladorlanzadormisiles> launcher;
  Ref<Text> status;
  Ref<GameObject> fire_row, repair_row;
  Ref<Image> auto_image;                  // lit while automatic fire is on
  Ref<Image> auto_choice, manual_choice;  // lit for the selected missile
  std::string reloading, ready, firing, destroyed, needs_gold, empty;
  std::string fallen;  // it fell off the castle: beyond repair
  Ref<Button> repair_button;

  void on_frame() override;

 private:
  Ref<manejarCanvasprincipalprimero> battle_;
};

}  // namespace kb
