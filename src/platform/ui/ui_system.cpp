/*
 * Lays out the canvases, fits and draws their contents, and turns touches, wheel steps and the
 * back key into control actions. One recursive walk serves three passes, chosen by the fields of
 * Walk: before_frame collects touch boxes into hits_, while add_quads first fits the texts and
 * then emits quads. All passes take canvases back to front and parents before children, so the
 * last entry in hits_ that contains a point is the topmost one there. A finger that lands on a
 * button or slider is kept in captures_ until it lifts or vanishes, wherever it moves meanwhile.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/sprite_atlas.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_fit.h"

namespace kb {

namespace {
constexpr int kUiLayerBase = 1000;
constexpr float kMinTouchTarget = 110.0f;  // reference pixels (9 mm on a phone)

Color mul(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

// For the stretched bar {0, 1}..{1, 1} with pivot {0.5, 1}, size {-80, 140} and position {0, -40}
// in a 1920x1080 parent, the width is 1920 - 80 = 1840, x is 960 - 920 = 40 and y is 1080 - 40 -
// 140 = 900.
UiBox UiRect::layout(const UiBox& p) const {
  float ax0 = p.x + anchor_min.x * p.w, ax1 = p.x + anchor_max.x * p.w;
  float ay0 = p.y + anchor_min.y * p.h, ay1 = p.y + anchor_max.y * p.h;
  UiBox b;
  // A negative size larger than the anchor span gives zero, not a negative extent. The corner is
  // worked out from the final extent, so growth to min_size spreads around the pivot.
  b.w = std::max({0.0f, ax1 - ax0 + size.x, min_size.x});
  b.h = std::max({0.0f, ay1 - ay0 + size.y, min_size.y});
  b.x = lerp(ax0, ax1, pivot.x) + position.x - pivot.x * b.w;
  b.y = lerp(ay0, ay1, pivot.y) + position.y - pivot.y * b.h;
  return b;
}

float Canvas::scale() const {
  auto& r = world().system<RenderSystem>();
  // The floor keeps the divisions in box and screen_to_canvas away from zero.
  return std::max(1e-3f, r.ui_scale());
}
UiBox Canvas::box() const {
  auto& r = world().system<RenderSystem>();
  float k = scale();
  return {0, 0, r.screen_width() / k, r.screen_height() / k};
}
Vec2 Canvas::screen_to_canvas(Vec2 s) const {
  return s / scale();
}
Vec2 Canvas::canvas_to_screen(Vec2 p) const {
  return p * scale();
}
void Canvas::on_enable() {
  world().system<UiSystem>().canvases.add(this, roster_slot);
}
void Canvas::on_disable() {
  if (auto* u = world().find_system<UiSystem>()) u->canvases.remove(roster_slot);
}

// State shared by one whole pass, handed down by reference. The caller sets scale for each canvas
// before walking it, and layer too when drawing; seq runs on from quad to quad, so it records the
// order in which they were added. What depends on the branch of the tree (tint, shrink, shift)
// travels as arguments of walk instead.
struct UiSystem::Walk {
  DrawContext* ctx = nullptr;     // drawing; nullptr: no quads
  TextRasteriser* fit = nullptr;  // fitting the texts
  bool hits = false;              // collecting the boxes that take touches
  std::vector<Text*>* fitted = nullptr;
  double now = 0;  // real time, for the refusal shake
  float scale = 1;
  int layer = 0;
  std::uint64_t seq = 0;
  int screen_h = 0;
};

UiSystem::UiSystem(World& world) : world_(world) {
  // Input runs first each frame; the wheel asks the interface before it becomes a pinch.
  world.system<InputSystem>().set_wheel_handler(
      [this](float steps, Vec2 at) { return take_wheel(steps, at); });
  // Both callbacks hold this object's address, so it has to stay in place for as long as input or
  // rendering can call them.
  world.system<RenderSystem>().add_layer_source([this](DrawContext& ctx) { add_quads(ctx); });
}

std::vector<Canvas*> UiSystem::sorted_canvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases.items())
    if (c->enabled) out.push_back(c);
  // std::sort does not keep equal elements in order, so creation order settles equal sort_order
  // values; otherwise two such canvases could swap between the touch pass and the drawing pass.
  std::sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    if (a->sort_order != b->sort_order) return a->sort_order < b->sort_order;
    return a->game_object().creation_index() < b->game_object().creation_index();
  });
  return out;
}

namespace {

// Adds a quad for a rectangle given in canvas-screen pixels (bottom-left origin).
DrawQuad& quad(DrawContext& ctx, int layer, std::uint64_t& seq, const SpriteFrame& f, float x,
               float y, float w, float h, Color c) {
  // Interface quads sit on whole pixels: neighbouring slices then neither overlap nor gap.
  const float x0 = std::round(x), y0 = std::round(y);
  // The far edge is rounded, not the width. A slice at 10.4 with width 20.4 ends at 30.8 and so at
  // 31, just where its neighbour starting at 30.8 begins.
  w = std::round(x + w) - x0, h = std::round(y + h) - y0;
  x = x0, y = y0;
  DrawQuad& q = ctx.list.add();
  q.layer = layer;
  q.seq = seq++;
  q.texture = f.page;
  q.sx = static_cast<float>(f.x), q.sy = static_cast<float>(f.y);
  q.sw = static_cast<float>(f.w), q.sh = static_cast<float>(f.h);
  q.cx = x + w * 0.5f;
  // Layout counts y upwards from the bottom, quads count it downwards from the top, hence the flip
  // of the centre.
  q.cy = ctx.height - (y + h * 0.5f);
  q.w = w, q.h = h;
  set_color(q, c);
  return q;
}

// Nine slices of a rounded sprite: corners keep their shape at `corner` pixels, edges stretch.
void nine(DrawContext& ctx, int layer, std::uint64_t& seq, const SpriteFrame& f, UiBox b,
          float corner, Color c) {
  // Opposite corners may at most meet in the middle; larger ones would overlap and give the centre
  // slice a negative size. A corner below half a pixel, or a frame without a slice width, is drawn
  // as one stretched quad.
  corner = std::min({corner, b.w * 0.5f, b.h * 0.5f});
  if (corner < 0.5f || f.slice <= 0) {
    quad(ctx, layer, seq, f, b.x, b.y, b.w, b.h, c);
    return;
  }
  const float s = static_cast<float>(f.slice);
  const float xs[4] = {b.x, b.x + corner, b.x + b.w - corner, b.x + b.w};
  // The rows run downwards to match the sprite's rows in vs, so the lower edge of row j is ys[j +
  // 1].
  const float ys[4] = {b.y + b.h, b.y + b.h - corner, b.y + corner, b.y};  // top to bottom
  const float us[4] = {0, s, f.w - s, static_cast<float>(f.w)};
  const float vs[4] = {0, s, f.h - s, static_cast<float>(f.h)};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      float w = xs[i + 1] - xs[i], h = ys[j] - ys[j + 1];
      if (w <= 0.01f || h <= 0.01f) continue;
      DrawQuad& q = quad(ctx, layer, seq, f, xs[i], ys[j + 1], w, h, c);
      // quad has set the whole frame as the source; this narrows it to one cell. A frame 40 wide
      // with a slice of 18 is cut into columns of 18, 4 and 18.
      q.sx = f.x + us[i], q.sw = us[i + 1] - us[i];
      q.sy = f.y + vs[j], q.sh = vs[j + 1] - vs[j];
    }
}

// The interface parts of an object (the first of each kind, as GameObject::get finds it), in
// one pass over its components: the walk meets every object of every canvas each frame.
struct Parts {
  UiRect* rect = nullptr;
  Button* button = nullptr;
  Image* image = nullptr;
  Slider* slider = nullptr;
  Text* text = nullptr;
};

// Returns true only when the component was stored, which ends the chain in parts_of. A filled slot
// refuses at once, so the first component of a kind stays and a later one is dropped.
template <class T>
bool take(T*& slot, Component* c) {
  if (slot) return false;
  slot = component_cast<T>(c);
  return slot != nullptr;
}

Parts parts_of(const GameObject& o) {
  Parts p;
  for (const auto& owned : o.components()) {
    Component* c = owned.get();
    if (c->destroyed()) continue;
    // The five classes are final and unrelated: a component is at most one of them.
    take(p.rect, c) || take(p.button, c) || take(p.image, c) || take(p.slider, c) ||
        take(p.text, c);
  }
  return p;
}

// The index found is kept in the image until its sprite name changes, which saves a search by name
// on each draw. A failed search is not kept and runs again on the next call.
int lookup(const SpriteLibrary& lib, Image& img) {
  if (img.resolved_name != img.sprite || img.resolved_index < 0) {
    img.resolved_name = img.sprite;
    img.resolved_index = lib.find(img.sprite);
    if (img.resolved_index < 0)
      log_warn("sprite '", img.sprite, "' does not exist (object ", img.game_object().name(), ")");
  }
  return img.resolved_index;
}

}  // namespace

// `parent` is in reference pixels and free of any press shrink; k, pivot, shift and tint carry the
// effects of the buttons above. An inactive object ends the walk for its whole subtree, and one
// without a UiRect passes its parent's box on. An object handles its own parts before its
// children, so children are drawn, and found by touches, on top of it.
void UiSystem::walk(Walk& w, GameObject& o, const UiBox& parent, Color tint, float k, Vec2 pivot,
                    float shift) {
  if (!o.active()) return;
  const Parts parts = parts_of(o);
  UiBox box = parent;
  if (UiRect* r = parts.rect) {
    box = r->layout(parent);
    r->box = box;
  }
  // Screen pixels (bottom-left), with the pressed-button shrink of an ancestor applied.
  UiBox sb{box.x * w.scale, box.y * w.scale, box.w * w.scale, box.h * w.scale};
  // Position and size both shrink towards the pivot: with the pivot at 500 and k = 0.9, a box from
  // 400 to 600 becomes 410 to 590.
  if (k != 1.0f)
    sb = {pivot.x + (sb.x - pivot.x) * k, pivot.y + (sb.y - pivot.y) * k, sb.w * k, sb.h * k};

  Button* button = parts.button;
  if (button && button->enabled) {
    // A refused tap shakes the button (and what it holds) for a moment.
    shift += button->shake_offset(w.now) * w.scale;
    if (!button->interactable) {
      tint = mul(tint, button->disabled_tint);
    } else if (button->refused) {
      tint = mul(tint, button->refused_tint);
    }
  }
  sb.x += shift;
  // Stored before the button's own press shrink below. before_frame tests the held finger against
  // this box, so a finger near the edge does not fall outside merely because the pressed button is
  // drawn smaller.
  if (UiRect* r = parts.rect) r->screen_box = sb;
  if (button && button->enabled && button->interactable) {
    if (button->pressed()) {
      tint = mul(tint, button->pressed_tint);
      // From here down the shrink is centred on this button, so its label and icon close in on its
      // middle rather than each on its own.
      pivot = sb.centre();
      k *= button->pressed_scale;
      sb = {pivot.x + (sb.x - pivot.x) * button->pressed_scale,
            pivot.y + (sb.y - pivot.y) * button->pressed_scale, sb.w * button->pressed_scale,
            sb.h * button->pressed_scale};
    }
  }
  const float unscaled_k = k;  // shrink applies to children too
  DrawContext* ctx = w.ctx;
  const SpriteLibrary* lib = ctx ? &ctx->sprites : nullptr;

  Image* image = parts.image;
  if (image && image->enabled) {
    // A blocker does nothing when touched but stops the search, so a panel shields the controls
    // and the world behind it. It covers the full box, whatever the fill or aspect ratio leaves
    // visible.
    if (w.hits && image->raycast_target)
      hits_.push_back({HitKind::Blocker, Ref<Component>(image), sb});
    if (ctx) {
      Color c = mul(image->color, tint);
      // A fill that is infinite or not a number counts as full; 0.25 of a box 400 wide draws the
      // left 100.
      float fill =
          clamp_value(std::isfinite(image->fill_amount) ? image->fill_amount : 1.0f, 0.0f, 1.0f);
      UiBox fb{sb.x, sb.y, sb.w * fill, sb.h};
      float atlas_ui = std::max(1e-3f, lib->ui_scale());
      // The shadow is added before the image so that it lies beneath it. It spreads 12 reference
      // pixels on each side, drops by 8, and its opacity follows the image's, so both fade
      // together.
      if (image->shadow && c.a > 0) {
        int sh = lib->find("ui_shadow");
        if (sh >= 0) {
          const SpriteFrame& f = lib->frame(sh);
          float blur = 12.0f * w.scale * k, off = 8.0f * w.scale * k;
          float corner = f.slice * (w.scale * k / atlas_ui);
          nine(*ctx, w.layer, w.seq, f,
               {fb.x - blur, fb.y - blur - off, fb.w + 2 * blur, fb.h + 2 * blur}, corner,
               {0, 0, 0, 0.45f * c.a});
        }
      }
      if (image->sprite.empty()) {
        int idx =
            lib->find(image->corner_radius > 0 ? SpriteLibrary::kRound : SpriteLibrary::kWhite);
        if (idx >= 0 && fill > 0) {
          const SpriteFrame& f = lib->frame(idx);
          // With w.scale, k and atlas_ui all at 1, a radius of 16 draws the corner at the frame's
          // own slice size and a radius of 8 at half of it.
          float corner = image->corner_radius * w.scale * k;
          // The atlas corner holds a radius of 16 reference pixels plus a pixel of margin.
          float slice_px = image->corner_radius > 0 ? corner * f.slice / (16.0f * atlas_ui) : 0;
          nine(*ctx, w.layer, w.seq, f, fb, slice_px, c);
        }
      } else if (int idx = lookup(*lib, *image); idx >= 0 && fill > 0) {
        const SpriteFrame& f = lib->frame(idx);
        UiBox d = fb;
        if (image->preserve_aspect && f.h > 0 && f.w > 0) {
          // The largest box of the sprite's shape is centred in the unfilled rectangle: a 200x100
          // frame in a 300x300 box has a = 2, so it becomes 300x150 and is moved up by 75.
          float a = static_cast<float>(f.w) / f.h;
          float dw = std::min(sb.w, sb.h * a), dh = dw / a;
          d = {sb.x + (sb.w - dw) * 0.5f, sb.y + (sb.h - dh) * 0.5f, dw, dh};
        }
        DrawQuad& q = quad(*ctx, w.layer, w.seq, f, d.x, d.y, d.w, d.h, c);
        // The source is cut along with the box, so a partly filled sprite is cropped on the right
        // instead of squeezed.
        if (fill < 1.0f && !image->preserve_aspect) q.sw *= fill;
      }
    }
  }

  Slider* slider = parts.slider;
  if (slider && slider->enabled) {
    if (w.hits) {
      UiBox hb = sb;
      float min_h = kMinTouchTarget * w.scale;
      // Only the touch area grows, evenly up and down: at a scale of 1 a slider 40 high takes
      // touches over 110, starting 35 below its drawn box.
      if (hb.h < min_h) hb.y -= (min_h - hb.h) * 0.5f, hb.h = min_h;
      // A slider that cannot be moved still stops the touch, so it does not reach what lies
      // behind.
      hits_.push_back(
          {slider->interactable ? HitKind::Slider : HitKind::Blocker, Ref<Component>(slider), hb});
    } else if (ctx) {
      int round = lib->find(SpriteLibrary::kRound), circle = lib->find("ui_circle");
      if (round >= 0 && circle >= 0) {
        const SpriteFrame& fr = lib->frame(round);
        float atlas_ui = std::max(1e-3f, lib->ui_scale());
        const float t = slider->normalized_value();
        const bool handle = slider->interactable;
        float track_h = handle ? sb.h * 0.36f : sb.h;
        // The handle's centre stays half a height away from both ends. For a 400x50 slider at t =
        // 0.5, r is 25 and the centre lies at 25 + 0.5 * 350 = 200, where the fill ends too.
        // drag_slider inverts this formula, so the two have to change together. Without a handle
        // the bar fills its whole length.
        float r = handle ? sb.h * 0.5f : 0.0f;
        UiBox track{sb.x, sb.y + (sb.h - track_h) * 0.5f, sb.w, track_h};
        auto corner = [&](float radius_px) { return radius_px * fr.slice / (16.0f * atlas_ui); };
        nine(*ctx, w.layer, w.seq, fr, track, corner(track_h * 0.5f),
             mul(slider->track_color, tint));
        float fill_w = handle ? r + t * (sb.w - 2 * r) : t * sb.w;
        if (fill_w > 0.5f)
          nine(*ctx, w.layer, w.seq, fr,
               {track.x, track.y, std::max(fill_w, std::min(track_h, sb.w * t)), track_h},
               corner(track_h * 0.5f), mul(slider->fill_color, tint));
        if (handle) {
          const SpriteFrame& fc = lib->frame(circle);
          float d = sb.h * 0.92f, cx = sb.x + r + t * (sb.w - 2 * r), cy = sb.y + sb.h * 0.5f;
          quad(*ctx, w.layer, w.seq, fc, cx - d * 0.5f, cy - d * 0.5f - 3 * w.scale, d, d,
               {0, 0, 0, 0.3f * tint.a});
          quad(*ctx, w.layer, w.seq, fc, cx - d * 0.5f, cy - d * 0.5f, d, d,
               mul(slider->handle_color, tint));
        }
      }
    }
  }

  Text* text = parts.text;
  // Fitting and drawing are separate passes, because a group's common size is known only once all
  // texts have been fitted. Drawing reads fitting.used and skips a text that has no lines there.
  if (text && text->enabled && w.fit && !text->text.empty()) {
    fit_text_in(*w.fit, *text, sb, w.scale, k);
    if (w.fitted) w.fitted->push_back(text);
  }
  if (text && text->enabled && ctx && ctx->text && !text->text.empty() &&
      !text->fitting.used.lines.empty()) {
    const TextFit& f = text->fitting.used;
    // The press shrink is applied to the fitted size here: 40 px at k = 0.9 is drawn at 36, with
    // the same line breaks, so a held button does not rewrap its label.
    const int px = std::max(4, static_cast<int>(std::lround(f.px * k)));
    const float ax = clamp_value(text->align_x, 0.0f, 1.0f);
    int tw = 0, th = 0;
    // align_x places the block of text and also picks the alignment passed for its lines: below
    // 0.25 gives 0, above 0.75 gives 2, anything between gives 1.
    int id = ctx->text->text_texture(f.lines, px, text->bold, 0,
                                     ax < 0.25f   ? 0
                                     : ax > 0.75f ? 2
                                                  : 1,
                                     &tw, &th);
    if (id != 0) {
      // The quad has exactly the texture's size, so a whole-pixel origin keeps the glyphs from
      // being smeared across two pixels.
      float x = std::round(sb.x + (sb.w - tw) * ax);
      float y = std::round(sb.y + (sb.h - th) * clamp_value(text->align_y, 0.0f, 1.0f));
      Color c = mul(text->color, tint);
      auto add = [&](float ox, float oy, Color cc) {
        DrawQuad& q = ctx->list.add();
        q.layer = w.layer;
        q.seq = w.seq++;
        q.texture = id;
        q.sx = q.sy = 0, q.sw = static_cast<float>(tw), q.sh = static_cast<float>(th);
        q.w = static_cast<float>(tw), q.h = static_cast<float>(th);
        q.cx = x + ox + tw * 0.5f;
        q.cy = ctx->height - (y + oy + th * 0.5f);
        set_color(q, cc);
      };
      if (text->shadow) {
        // At 50 px the shadow lies 3 pixels down and 1.5 to the right; small text still gets an
        // offset of one pixel.
        float off = std::max(1.0f, std::round(px * 0.06f));
        add(off * 0.5f, -off, {0, 0, 0, 0.45f * c.a});
      }
      add(0, 0, c);
    }
  }

  // Added after the object's own image, so the button wins over that blocker, but before the
  // children, so a child that takes touches covers it.
  if (button && button->enabled && w.hits)
    hits_.push_back({HitKind::Button, Ref<Component>(button), sb});

  // Children receive the unshrunk box, since k and pivot are applied to each of them again;
  // passing sb would shrink them twice.
  for (GameObject* child : o.transform().children())
    walk(w, *child, box, tint, unscaled_k, pivot, shift);
}

void UiSystem::set_text_scale(float scale) {
  text_scale_ = std::isfinite(scale) ? clamp_value(scale, 0.5f, 2.0f) : 1.0f;
}

// Fits one text into its box and keeps the result until the text, size, box or style changes. A
// change of text_scale_ is noticed through px, which includes it. On an early return `used` keeps
// the size its group gave it last time, so fit_groups need not lay it out again.
void UiSystem::fit_text_in(TextRasteriser& r, Text& t, const UiBox& sb, float scale, float k) {
  // Fitted unpressed: a held button shrinks its text with it.
  const int px = std::max(4, static_cast<int>(std::lround(t.font_size * text_scale_ * scale)));
  // Dividing by k undoes the shrink of a pressed button, so a press does not count as a new box
  // size.
  const int bw = static_cast<int>(std::lround(sb.w / k)),
            bh = static_cast<int>(std::lround(sb.h / k));
  Text::Fitting& f = t.fitting;
  if (f.text == t.text && f.px == px && f.box_w == bw && f.box_h == bh && f.bold == t.bold &&
      f.wrap == t.wrap && f.best_fit == t.best_fit && !f.own.lines.empty())
    return;
  f.text = t.text;
  f.px = px, f.box_w = bw, f.box_h = bh;
  f.bold = t.bold, f.wrap = t.wrap, f.best_fit = t.best_fit;
  f.own = fit_text(r, t.text, px, t.bold, static_cast<float>(bw), static_cast<float>(bh), t.wrap,
                   t.best_fit);
  // A text that may not shrink keeps its laid-out size where the larger one has no room.
  const int plain = std::max(4, static_cast<int>(std::lround(t.font_size * scale)));
  // With font_size 40, a text scale of 1.5 and a screen scale of 1, 60 px is tried first and 40 if
  // that has no room. f.px stays at 60, so fit_groups sees this text as shrunk to two thirds.
  if (!f.own.fits && plain < px)
    f.own = fit_text(r, t.text, plain, t.bold, static_cast<float>(bw), static_cast<float>(bh),
                     t.wrap, t.best_fit);
  f.used = f.own;
}

void UiSystem::fit_groups(TextRasteriser& r, const std::vector<Text*>& texts) {
  std::map<std::string_view, float> smallest;  // group: the smallest share of its own size
  for (Text* t : texts) {
    if (t->fit_group.empty() || t->fitting.px <= 0) continue;
    const float share = static_cast<float>(t->fitting.own.px) / t->fitting.px;
    auto [it, fresh] = smallest.emplace(t->fit_group, share);
    if (!fresh) it->second = std::min(it->second, share);
  }
  for (Text* t : texts) {
    Text::Fitting& f = t->fitting;
    int px = f.own.px;
    // The 0.01 makes up for float rounding: 50 times a stored 0.6 may land just under 30, and
    // floor would then lose a pixel. The outer min means a group can shrink a text but not enlarge
    // it beyond its own fit.
    if (auto it = smallest.find(t->fit_group); !t->fit_group.empty() && it != smallest.end())
      px = std::min(px, std::max(6, static_cast<int>(std::floor(f.px * it->second + 0.01f))));
    if (px == f.used.px && !f.used.lines.empty()) continue;
    f.used = px == f.own.px ? f.own
                            : layout_text(r, t->text, px, t->bold, static_cast<float>(f.box_w),
                                          static_cast<float>(f.box_h), t->wrap);
  }
}

// Rebuilds hits_ and refreshes each visited rectangle's box and screen_box, on which the touch
// handling relies. Pointers from hit_at end with the clear.
void UiSystem::layout() {
  hits_.clear();
  Walk w;
  w.hits = true;
  w.now = world_.time().real_time;
  for (Canvas* c : sorted_canvases()) {
    w.scale = c->scale();
    walk(w, c->game_object(), c->box(), Color{}, 1.0f, {}, 0.0f);
  }
}

void UiSystem::fit_texts(TextRasteriser& r) {
  std::vector<Text*> texts;
  Walk w;
  w.fit = &r;
  w.fitted = &texts;
  w.now = world_.time().real_time;
  for (Canvas* c : sorted_canvases()) {
    w.scale = c->scale();
    walk(w, c->game_object(), c->box(), Color{}, 1.0f, {}, 0.0f);
  }
  fit_groups(r, texts);
}

void UiSystem::add_quads(DrawContext& ctx) {
  // Texts are fitted as they stand now, after this frame's changes, and before any is drawn
  // (a row of buttons shrinks alike).
  if (ctx.text) fit_texts(*ctx.text);
  Walk w;
  w.ctx = &ctx;
  w.now = world_.time().real_time;
  int layer = kUiLayerBase;
  for (Canvas* c : sorted_canvases()) {
    w.scale = c->scale();
    // Each canvas gets a layer of its own, so the third one draws at 1002, over all quads of the
    // second; within a layer seq tells the quads apart.
    w.layer = layer++;
    walk(w, c->game_object(), c->box(), Color{}, 1.0f, {}, 0.0f);
  }
}

// Searches from the topmost entry down. An element destroyed since the last layout leaves an empty
// reference and is passed over, so what lay beneath it can be hit.
const UiSystem::Hit* UiSystem::hit_at(Vec2 p) const {
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it)
    if (it->element && it->screen.contains(p)) return &*it;
  return nullptr;
}

bool UiSystem::over_ui(Vec2 screen) const {
  return hit_at(screen) != nullptr;
}

UiBox UiSystem::slider_box(const Slider& s) const {
  auto* r = s.game_object().get<UiRect>();
  return r ? r->screen_box : UiBox{};
}

// For a box at x = 100, 400 wide and 50 high, a touch at 300 gives (300 - 100 - 25) / 350 = 0.5. A
// span of one pixel or less has no usable range and yields the middle, which also avoids dividing
// by zero.
void UiSystem::drag_slider(Slider& s, const UiBox& b, Vec2 p) {
  float r = b.h * 0.5f;
  float span = b.w - 2 * r;
  s.set_normalized_value(span > 1 ? (p.x - b.x - r) / span : 0.5f);
}

// Returns true when the interface takes the wheel, which any element under the pointer does, even
// one that ignores it. Input runs before layout, so the boxes are those of the previous one.
bool UiSystem::take_wheel(float steps, Vec2 at) {
  const Hit* h = hit_at(at);
  if (!h) return false;  // over the world: whatever zooms there gets the pinch
  if (h->kind == HitKind::Slider)
    if (auto* s = static_cast<Slider*>(h->element.get()); s && s->interactable)
      s->step_by_wheel(steps);
  return true;  // a wheel never presses a button
}

// Asks the canvases from the front. The first with a live back button decides: it is clicked, or,
// if not interactable, ends the search so that nothing behind it reacts. A modal canvas without
// such a button also ends it.
bool UiSystem::go_back() {
  const std::vector<Canvas*> canvases = sorted_canvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas& c = **it;
    if (!c.game_object().active()) continue;
    if (Button* b = c.back_button.get(); b && b->enabled && b->game_object().active()) {
      if (!b->interactable) return false;
      b->click();
      return true;
    }
    if (c.modal) return false;
  }
  return false;
}

bool UiSystem::press_button(std::string_view name) {
  GameObject* o = world_.find(name);
  Button* b = o ? o->get<Button>() : nullptr;
  if (!b || !b->enabled || !b->interactable) return false;
  b->click();
  return true;
}

// Layout comes first because the touches below need this frame's boxes. Scripted presses and the
// back key act next, then the touches, and last the captures whose finger is gone are let go.
void UiSystem::before_frame() {
  layout();
  auto& input = world_.system<InputSystem>();
  for (const std::string& name : input.take_button_presses())
    if (!press_button(name))
      log_warn("input script: no usable button on an object named \"", name, "\"");
  if (input.back_pressed()) go_back();

  for (Touch& t : input.mutable_touches()) {
    if (InputSystem::is_pinch_finger(t.finger_id)) continue;  // the wheel's, never a tap
    if (t.phase == TouchPhase::Began) {
      const Hit* h = hit_at(t.position);
      // Set for blockers too, though only buttons and sliders are captured.
      t.over_ui = h != nullptr;
      if (!h) continue;
      if (h->kind == HitKind::Button) {
        auto* b = static_cast<Button*>(h->element.get());
        captures_.push_back({t.finger_id, Ref<Button>(b), {}});
        b->press();
        b->set_inside(true);
      } else if (h->kind == HitKind::Slider) {
        auto* s = static_cast<Slider*>(h->element.get());
        captures_.push_back({t.finger_id, {}, Ref<Slider>(s)});
        s->set_dragging(true);
        // The slider jumps to the finger at once, without waiting for a move.
        drag_slider(*s, slider_box(*s), t.position);
      }
      continue;
    }
    // Later phases go to what the finger first took hold of, not to what is under it now, so a
    // drag may leave the slider's box.
    for (auto it = captures_.begin(); it != captures_.end(); ++it) {
      if (it->finger != t.finger_id) continue;
      const bool done = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
      if (Button* b = it->button.get()) {
        auto* r = b->game_object().get<UiRect>();
        bool inside = r && r->screen_box.contains(t.position) && b->game_object().active();
        b->set_inside(inside);
        // release receives true only when the finger ends inside an active button; sliding off or
        // a cancelled touch passes false.
        if (done) b->release(inside && t.phase == TouchPhase::Ended);
      }
      if (Slider* s = it->slider.get()) {
        // A slider disabled during a drag keeps its value, but its dragging flag is still cleared
        // at the end.
        if (s->interactable && s->game_object().active())
          drag_slider(*s, slider_box(*s), t.position);
        if (done) s->set_dragging(false);
      }
      // Erasing invalidates the iterator, so the loop has to be left right after it.
      if (done) captures_.erase(it);
      break;
    }
  }
  // Fingers that vanished without an end (scene change, lost window) release what they held.
  auto& touches = input.touches();
  captures_.erase(std::remove_if(captures_.begin(), captures_.end(),
                                 [&](const Capture& c) {
                                   // std::remove_if calls this once per capture, so the releases
                                   // inside it happen once each. The references are checked
                                   // because the control may have been destroyed while it was
                                   // held.
                                   bool alive = std::any_of(
                                       touches.begin(), touches.end(),
                                       [&](const Touch& t) { return t.finger_id == c.finger; });
                                   if (alive) return false;
                                   if (Button* b = c.button.get()) b->release(false);
                                   if (Slider* s = c.slider.get()) s->set_dragging(false);
                                   return true;
                                 }),
                  captures_.end());
}

}  // namespace kb
