#pragma once
// The player's cannons from the keyboard, for desktop players: Tab (Shift+Tab back) opens the
// next cannon's panel as a tap on it would; Up and Down raise and lower the barrel and Right and
// Left add and take force, held like the panel's plus and minus buttons; Space fires (in real
// time it starts the automatic fire, and a second press stops it); 1 to 9 choose the ammunition
// in the order of the panel's grid. Escape pauses through the battle's back button, as elsewhere.
// It acts through the panel's own buttons' methods, so keys and touches follow the same rules;
// it rides on the battle controller's object and is still while the battle is paused or over.
#include "platform/core/component.h"

namespace kb {

class manejarcanomesconcanvaspropio;

class CannonKeys : public Component {
 public:
  void on_frame() override;

 private:
  // The panel that is open, or else the first cannon's (opened), or nullptr.
  manejarcanomesconcanvaspropio* open_panel(bool open_one);
  void switch_panel(int direction);
  // What a held arrow started, on the panel it started on.
  Ref<manejarcanomesconcanvaspropio> angle_up_, angle_down_, force_up_, force_down_;
};

}  // namespace kb
