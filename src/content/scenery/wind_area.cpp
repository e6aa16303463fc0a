/*
 * Registers a template that turns an empty root into a battlefield's wind zone with its on-screen
 * indicator. The root carries the trigger box, the effector and the wind controller. The indicator
 * is built under the same root, and its text and two arrow images are handed to the controller
 * through pointers.
 */
#include "content/scenery/wind_area.h"

#include "levels/controladordaire.h"
#include "platform/core/world.h"
#include "platform/physics/area_effector.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"

namespace kb::wind_area {

namespace {
constexpr int kIndicatorCanvasOrder = 20;  // above the battle's own panels, below pause menus

void build_indicator(GameObject& root, controladordaire& wind) {
  GameObject& canvas = make_canvas(root.world(), "IndicadorViento", kIndicatorCanvasOrder);
  canvas.transform().set_parent(&root, false);
  // Top centre, hanging from just inside the 4 % edge margin whatever the screen's shape.
  GameObject& panel = make_panel(canvas, "PanelViento", {0, -6}, {330, 112}, {0.5f, 0.955f});
  panel.get<UiRect>()->pivot = {0.5f, 1.0f};
  make_image(panel, "IconoViento", "icon_wind", {-112, 0}, {84, 84});
  GameObject& left = make_image(panel, "FlechaIzquierda", "wind_arrow_left", {8, 0}, {120, 72});
  GameObject& right = make_image(panel, "FlechaDerecha", "wind_arrow_right", {8, 0}, {120, 72});
  for (GameObject* arrow : {&left, &right}) arrow->get<Image>()->raycast_target = false;
  panel.get<Image>()->raycast_target = false;  // taps go through to the field
  panel.find_child("IconoViento")->get<Image>()->raycast_target = false;
  GameObject& level = make_text(panel, "NivelViento", "1", {118, 0}, {76, 96}, 72);
  auto& text = *level.get<Text>();
  text.bold = true;
  text.color = ui_style::kText;
  // The controller reaches the indicator through these three pointers, so the text and arrows must
  // live as long as it uses them.
  wind.fuerzaviento = &text;
  wind.vientoizqyerda = left.get<Image>();
  wind.vientoDERECHA = right.get<Image>();
  // Both arrows sit at the same spot in the panel, so they start hidden rather than drawn over
  // each other.
  right.set_active(false);
  left.set_active(false);
}
}  // namespace

void register_template() {
  TemplateRegistry::instance().add(kTemplate, [](GameObject& root) {
    root.set_name("ZonaViento");
    auto& area = root.add<BoxCollider>();
    area.is_trigger = true;
    area.size = kAreaSize;
    // With a height of 160 centred 78 above the root, the box spans y from -2 to 158, dipping just
    // below ground level, and x from -150 to 150.
    area.offset = kAreaOffset;
    auto& push = root.add<AreaEffector>();
    push.force_angle = 0.0f;  // a positive wind blows towards +x
    push.use_global_angle = true;
    auto& wind = root.add<controladordaire>();
    // Comes after the controller is added, because it fills in that component's fields.
    build_indicator(root, wind);
  });
}

}  // namespace kb::wind_area
