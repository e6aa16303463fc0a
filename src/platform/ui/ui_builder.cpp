/*
 * Assembles canvases, panels, pictures, texts, buttons and sliders as game objects with their
 * components set up. make_canvas starts a tree; the other helpers hang a child on a given parent
 * through make_ui_object and then add what draws or reacts. The new object comes back by
 * reference, so the caller can adjust it or build further children on it, as make_button does for
 * its icon and label.
 */
#include "platform/ui/ui_builder.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace kb {

GameObject& make_canvas(World& world, std::string name, int sort_order) {
  GameObject& o = world.create_object(std::move(name));
  o.add<Canvas>().sort_order = sort_order;
  return o;
}

// Both anchors sit on one point, so the span between them is zero and size is the full extent; the
// centred pivot makes position the offset of the middle, not of a corner.
GameObject& make_ui_object(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                           Vec2 anchor) {
  GameObject& o = parent.world().create_object(std::move(name), &parent);
  auto& r = o.add<UiRect>();
  r.anchor_min = r.anchor_max = anchor;
  r.pivot = {0.5f, 0.5f};
  r.position = position;
  r.size = size;
  return o;
}

GameObject& make_panel(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                       Vec2 anchor) {
  GameObject& o = make_ui_object(parent, std::move(name), position, size, anchor);
  auto& img = o.add<Image>();
  img.color = ui_style::kPanel;
  img.corner_radius = 16.0f;
  img.shadow = true;
  return o;
}

GameObject& make_image(GameObject& parent, std::string name, std::string sprite, Vec2 position,
                       Vec2 size, Vec2 anchor) {
  GameObject& o = make_ui_object(parent, std::move(name), position, size, anchor);
  auto& img = o.add<Image>();
  img.sprite = std::move(sprite);
  img.preserve_aspect = true;
  // A raycast target would lie over the button that holds it in the touch search, so the icon made
  // by make_button would swallow taps meant for its parent.
  img.raycast_target = false;
  return o;
}

GameObject& make_text(GameObject& parent, std::string name, std::string text, Vec2 position,
                      Vec2 size, float font_size, Vec2 anchor) {
  GameObject& o = make_ui_object(parent, std::move(name), position, size, anchor);
  auto& t = o.add<Text>();
  t.text = std::move(text);
  t.font_size = font_size;
  return o;
}

GameObject& make_button(GameObject& parent, std::string name, std::string label, Vec2 position,
                        Vec2 size, std::string icon, Color color, Vec2 anchor) {
  GameObject& o = make_ui_object(parent, std::move(name), position, size, anchor);
  auto& img = o.add<Image>();
  img.color = color;
  img.corner_radius = 16.0f;
  img.shadow = true;
  o.add<Button>();
  const float pad = 24.0f;
  const float icon_size = size.y * 0.62f;
  float text_left = pad;
  if (!icon.empty()) {
    GameObject& ic = make_image(o, "Icon", std::move(icon), {pad + icon_size * 0.5f, 0},
                                {icon_size, icon_size}, {0.0f, 0.5f});
    (void)ic;
    text_left = pad * 1.5f + icon_size;
  }
  GameObject& t = make_ui_object(o, "Label", {0, 0}, {0, 0});
  auto* r = t.get<UiRect>();
  // The label stretches with the button, less its margins. For a 420x130 button with an icon,
  // icon_size is 80.6 and text_left 116.6, so the label is 420 - 140.6 = 279.4 wide and shifted by
  // 46.3: it runs from 116.6 to 396, which leaves pad on the right.
  r->anchor_min = {0, 0};
  r->anchor_max = {1, 1};
  r->size = {-(text_left + pad), -16.0f};
  r->position = {(text_left - pad) * 0.5f, 0};
  auto& text = t.add<Text>();
  text.text = std::move(label);
  text.font_size = std::min(56.0f, size.y * 0.4f);
  text.bold = true;
  return o;
}

GameObject& make_slider(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                        float min_value, float max_value, float value, Vec2 anchor) {
  GameObject& o = make_ui_object(parent, std::move(name), position, size, anchor);
  auto& s = o.add<Slider>();
  s.min_value = min_value;
  s.max_value = max_value;
  s.set_value(value);
  return o;
}

}  // namespace kb
