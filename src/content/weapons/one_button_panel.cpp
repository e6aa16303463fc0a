// The one-button aiming's control, above the right end of the cannon's panel (clear of the
// ammunition grid, which opens above its middle): the hint of what a tap does now over the big
// button that starts the sweep and stops it.
#include "content/battle/battle_ui.h"
#include "content/weapons/panel_kit.h"
#include "content/weapons/player_cannon.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/string_table.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "weapons/one_button_aim.h"

namespace kb {

void add_one_button_aim(GameObject& root) {
  World& w = root.world();
  auto& aim = root.add<OneButtonAim>();
  GameObject& canvas =
      battle_ui::canvas(root, "CanvasUnBoton", player_cannon::kPanelOrder + 1, false);
  aim.lienzo = &canvas;
  // The cannon's panel is 236 high at the screen's bottom margin; its fire buttons' column is
  // centred 636 right of the middle.
  constexpr float kX = 730, kAbove = 236 + 16;
  GameObject& b = make_button(canvas, "BotonUnBoton", tr(w, "aim.start"), {0, 0}, {300, 120}, {},
                              ui_style::kButtonDanger);
  panel_kit::place(b, {0.5f, panel_kit::kBottom}, {0.5f, 0.0f}, {kX, kAbove});
  b.get<Button>()->bind(aim, method_name<&OneButtonAim::pulsar>());
  battle_ui::label_font(b, 44);
  aim.boton = b.get<Button>();
  if (GameObject* l = b.find_child("Label")) aim.etiqueta = l->get<Text>();
  // The hint on a dark card of its own: readable over any sky or castle.
  GameObject& back = make_panel(canvas, "FondoPista", {0, 0}, {300, 120});
  panel_kit::place(back, {0.5f, panel_kit::kBottom}, {0.5f, 0.0f}, {kX, kAbove + 130});
  back.get<Image>()->raycast_target = false;
  Text& hint = panel_kit::text(back, "PistaUnBoton", "", {0, 0}, {280, 110}, 28, ui_style::kText,
                               true, 0.5f, true);
  aim.pista = &hint;
  const char* labels[3] = {"aim.start", "aim.angle", "aim.force"};
  const char* hints[3] = {"aim.hint_start", "aim.hint_angle", "aim.hint_force"};
  for (int i = 0; i < 3; ++i) {
    aim.textos[i] = tr(w, labels[i]);
    aim.pistas[i] = tr(w, hints[i]);
  }
}

}  // namespace kb
