// The slingshot's panel in the bottom edge's right-hand corner: how to shoot, the four kinds it
// throws (stones without end, the three bombs with their counts; a ring round the chosen one, the
// kinds the player has none of dimmed) and a close button above its left corner. Controls are at
// least 110 reference pixels and the panel keeps clear of the screen's 4 % margin.
#include <string>

#include "content/weapons/panel_kit.h"
#include "content/weapons/player_cannon.h"
#include "content/weapons/slingshot.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/string_table.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"
#include "weapons/instanciadordtirachinas.h"
#include "weapons/slingshot_panel_view.h"
#include "weapons/tirainstanciador.h"

namespace kb::slingshot {

namespace {

using panel_kit::kBottom;
using panel_kit::place;
using panel_kit::text;

constexpr Vec2 kPanelSize{840, 236};
constexpr Color kCell = Color::hex(0x2A3440);
constexpr Color kCaption = Color::hex(0xC9CDD0);

}  // namespace

void build_panel(GameObject& o, instanciadordtirachinas& spawner, tirainstanciador& p) {
  World& w = o.world();
  GameObject& canvas = w.create_object("PanelCanvasTirachinas", &o);
  canvas.add<Canvas>().sort_order = player_cannon::kPanelOrder;
  canvas.set_tag(tags::kParacanvas);
  spawner.referenciacanvasact = &canvas;
  auto& view = canvas.add<SlingshotPanelView>();
  view.spawner = &spawner;

  GameObject& panel = make_panel(canvas, "Panel", {0, 0}, kPanelSize);
  view.body = &panel;
  // In the bottom band's right-hand corner: the slingshot stands before the player's castle,
  // left of the screen's middle, and its pull goes further left, clear of the panel.
  place(panel, {1.0f - kBottom, kBottom}, {1.0f, 0.0f}, {0, 0});
  text(panel, "TituloTirachinas", tr(w, "sling.title"), {-284, 80}, {220, 48}, 34, ui_style::kGold,
       true, 0.0f);
  text(panel, "AyudaTirachinas", tr(w, "sling.hint"), {100, 80}, {540, 48}, 24, kCaption, false,
       1.0f);

  struct Kind {
    const char* button;
    const char* icon;
    const char* method;
    Ref<Text>* count;
  };
  const Kind kinds[4] = {
      {"BotonPiedra", "stone_1", "Ponerbomba1", nullptr},
      {"BotonTiraGrande", "bomb_big", "Ponerbomba2", &p.textonumerobombagrnn},
      {"BotonTiraTiempo", "bomb_time", "Ponerbomba3", &p.textonumerobombatim},
      {"BotonTiraTriple", "bomb_triple", "Ponerbomba4", &p.textonumerobombaTRIPLE}};
  constexpr float kCellSize = 150, kGap = 22, kFirst = -258, kRow = -28;
  for (int k = 0; k < 4; ++k) {
    const float x = kFirst + static_cast<float>(k) * (kCellSize + kGap);
    GameObject& ring = make_ui_object(panel, std::string("Marco") + kinds[k].button, {x, kRow},
                                      {kCellSize + 14, kCellSize + 14});
    auto& ring_img = ring.add<Image>();
    ring_img.color = ui_style::kGold;
    ring_img.corner_radius = 24;
    ring_img.raycast_target = false;
    ring.set_active(false);
    view.rings[k] = &ring;
    GameObject& b =
        make_button(panel, kinds[k].button, "", {x, kRow}, {kCellSize, kCellSize}, {}, kCell);
    b.get<Button>()->click_sound.clear();  // the panel plays its own
    b.get<Button>()->bind(p, kinds[k].method);
    view.buttons[k] = b.get<Image>();
    make_image(b, "Icono", kinds[k].icon, {0, 16}, {88, 88}).get<Image>()->preserve_aspect = true;
    Text& count = text(b, "Cantidad", kinds[k].count ? "0" : "\u221E", {0, -48}, {136, 42}, 32,
                       ui_style::kText, true);
    if (kinds[k].count) *kinds[k].count = &count;
  }

  GameObject& close = make_button(panel, "BotonCerrarTirachinas", "\u2715", {0, 0}, {110, 110}, {},
                                  ui_style::kButtonNeutral);
  place(close, {0.0f, 1.0f}, {0.0f, 0.0f}, {0, 14});
  close.get<Button>()->bind(spawner, "quitarcanonesbotontransparente");
  canvas.set_active(false);
}

}  // namespace kb::slingshot
