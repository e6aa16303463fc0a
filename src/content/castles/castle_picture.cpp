/*
 * Draws a castle as one SVG picture by building it for real and reading back its sprites.
 * castle_sprites raises the layout in a scratch World and lists the visible sprites from back to
 * front; castle_picture_svg scales that list into the picture and embeds the sprite files as
 * shared symbols. castle_picture_sprite registers the result in the World's sprite library and
 * reuses it on later calls. Sprite files pass through a cache shared by the whole process and
 * guarded by a mutex.
 */
#include "content/castles/castle_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>

#include "content/castles/castle_raising.h"
#include "content/catalogue.h"
#include "content/data/json_reader.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"

namespace kb {

namespace {

// A width of 0 marks a sprite that could not be read or split.
struct SvgParts {
  float width = 0, height = 0;
  std::string view_box;
  std::string inner;
};

std::string attribute(std::string_view tag, std::string_view name) {
  // The leading space and the =" after the name make it match a whole attribute, so "width" is not
  // found inside "stroke-width". Values in single quotes are not recognised.
  const std::string key = " " + std::string(name) + "=\"";
  const auto at = tag.find(key);
  if (at == std::string_view::npos) return {};
  const auto start = at + key.size();
  const auto end = tag.find('"', start);
  return end == std::string_view::npos ? std::string()
                                       : std::string(tag.substr(start, end - start));
}

// The root element's size and view box, and everything inside it.
bool split_svg(const std::string& text, SvgParts& out) {
  const auto open = text.find("<svg");
  if (open == std::string::npos) return false;
  const auto open_end = text.find('>', open);
  // Searching from the end finds the outermost closing tag, so a nested svg element stays within
  // the inner part.
  const auto close = text.rfind("</svg>");
  if (open_end == std::string::npos || close == std::string::npos || close < open_end) return false;
  const std::string_view tag(text.data() + open, open_end - open);
  out.width = std::strtof(attribute(tag, "width").c_str(), nullptr);
  out.height = std::strtof(attribute(tag, "height").c_str(), nullptr);
  out.view_box = attribute(tag, "viewBox");
  // Without a view box the drawing is taken to use its own size as coordinates: 200 by 150 becomes
  // "0 0 200 150".
  if (out.view_box.empty())
    out.view_box = "0 0 " + attribute(tag, "width") + " " + attribute(tag, "height");
  out.inner = text.substr(open_end + 1, close - open_end - 1);
  return out.width > 0 && out.height > 0;
}

// Sprite files read once per process; worlds on other threads may ask at the same time.
const SvgParts* sprite_svg(const std::string& assets_dir, const std::string& name) {
  static std::mutex guard;
  static std::map<std::string, SvgParts> cache;  // entries are never removed: pointers stay
  // The lock is held while the file is read too, so two threads asking for the same sprite do not
  // both load it.
  std::lock_guard<std::mutex> lock(guard);
  const std::string key = assets_dir + "|" + name;
  auto it = cache.find(key);
  if (it != cache.end()) return it->second.width > 0 ? &it->second : nullptr;
  SvgParts parts;
  std::string text;
  if (!read_text_file(assets_dir + "/sprites/" + name + ".svg", text, nullptr) ||
      !split_svg(text, parts))
    parts = {};
  // A failure is stored as well, with width 0, so a missing file is not tried again and later
  // calls get nullptr at once.
  return (cache[key] = parts).width > 0 ? &cache[key] : nullptr;
}

std::string n(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}

}  // namespace

// The scratch World dies on return, so the list holds copies of sizes and poses and no pointers to
// objects.
std::vector<SpriteDraw> castle_sprites(const CastleLayout& layout) {
  std::vector<SpriteDraw> out;
  World scratch;
  GameObject* root = scratch.spawn(castle_template(layout.name), layout.origin);
  CastleRaising::finish_all(scratch);
  if (!root) return out;
  const std::string& assets = content().assets_dir;
  std::vector<SpriteRenderer*> renderers;
  root->collect_in_children(renderers);
  for (SpriteRenderer* s : renderers) {
    if (!s->enabled || s->sprite.empty()) continue;
    SpriteDraw d;
    d.sprite = s->sprite;
    d.size = s->size;
    // A zero size means the sprite's natural size, at 100 picture units to one world unit: 200 by
    // 150 becomes 2 by 1.5.
    if (d.size == Vec2{}) {
      const SvgParts* parts = sprite_svg(assets, s->sprite);
      if (!parts) continue;
      d.size = Vec2{parts->width, parts->height} / 100.0f;
    }
    const Vec2 scale = s->transform().lossy_scale();
    d.size = {std::fabs(d.size.x * scale.x), std::fabs(d.size.y * scale.y)};
    d.centre = s->transform().position();
    d.rotation = s->transform().rotation();
    d.flip = s->flip_x;
    d.order = s->sorting_order;
    out.push_back(std::move(d));
  }
  // The sort must be stable: sprites of equal order keep the order they were collected in.
  std::stable_sort(out.begin(), out.end(),
                   [](const SpriteDraw& a, const SpriteDraw& b) { return a.order < b.order; });
  return out;
}

// Turns the four corners of each sprite, so a rotated one gets its true extent. With no sprites it
// returns false and leaves min and max untouched.
bool sprite_bounds(const std::vector<SpriteDraw>& sprites, Vec2& min, Vec2& max) {
  if (sprites.empty()) return false;
  min = {1e30f, 1e30f};
  max = {-1e30f, -1e30f};
  for (const SpriteDraw& d : sprites)
    for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
      const Vec2 p = d.centre + rotate_deg({corner.x * d.size.x * 0.5f, corner.y * d.size.y * 0.5f},
                                           d.rotation);
      min = {std::min(min.x, p.x), std::min(min.y, p.y)};
      max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
  return true;
}

std::string castle_picture_svg(const CastleLayout& layout, const std::string& assets_dir,
                               float width, float height, float margin) {
  const std::vector<SpriteDraw> sprites = castle_sprites(layout);
  Vec2 lo, hi;
  if (!sprite_bounds(sprites, lo, hi)) lo = hi = layout.origin;
  // A strip of ground under the castle, as in the field.
  const float ground = layout.origin.y;
  // Makes room below the castle for the strip of ground, which is half a unit deep.
  lo.y = std::min(lo.y, ground - 0.5f);
  // The minimum span of 1 prevents a division by zero when there is nothing to draw.
  const float span_x = std::max(hi.x - lo.x, 1.0f), span_y = std::max(hi.y - lo.y, 1.0f);
  // The tighter direction decides. For a 400 by 300 picture with margin 18 and a castle 8 by 4,
  // the width allows 364 / 8 = 45.5 and the height 264 / 4 = 66, so 45.5 is used.
  const float s =
      std::max(0.01f, std::min((width - 2 * margin) / span_x, (height - 2 * margin) / span_y));
  // These offsets centre the castle. In the same example the 364 wide drawing leaves 36 over, so
  // its left edge lands at 18.
  const float ox = (width - span_x * s) * 0.5f - lo.x * s;
  const float oy = (height + span_y * s) * 0.5f + lo.y * s;  // picture y grows downwards
  auto px = [&](Vec2 p) { return Vec2{ox + p.x * s, oy - p.y * s}; };

  std::map<std::string, int> ids;
  std::string defs, body;
  for (const SpriteDraw& d : sprites) {
    const SvgParts* parts = sprite_svg(assets_dir, d.sprite);
    if (!parts) continue;
    // A sprite used many times is defined once: the first use takes the next free number and
    // writes the symbol, later ones refer to it.
    auto [it, fresh] = ids.emplace(d.sprite, static_cast<int>(ids.size()));
    if (fresh)
      defs += "<symbol id=\"s" + std::to_string(it->second) + "\" viewBox=\"" + parts->view_box +
              "\" preserveAspectRatio=\"none\" overflow=\"visible\">" + parts->inner +
              "</symbol>\n";
    const Vec2 c = px(d.centre);
    const float w = d.size.x * s, h = d.size.y * s;
    // The group's origin is the sprite's centre, so the flip and the turn happen about it and the
    // image starts at minus half its size. The angle is negated because y points down in the
    // picture.
    body += "<g transform=\"translate(" + n(c.x) + " " + n(c.y) + ") rotate(" + n(-d.rotation) +
            ")" + (d.flip ? " scale(-1 1)" : "") + "\"><use xlink:href=\"#s" +
            std::to_string(it->second) + "\" x=\"" + n(-w / 2) + "\" y=\"" + n(-h / 2) +
            "\" width=\"" + n(w) + "\" height=\"" + n(h) + "\"/></g>\n";
  }
  const Vec2 g = px({lo.x, ground});
  // The strip reaches 0.6 of the margin past the castle on both sides, but not beyond the
  // picture's edges.
  const float ground_left = std::max(0.0f, g.x - margin * 0.6f);
  const float ground_right = std::min(width, px({hi.x, ground}).x + margin * 0.6f);
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
      n(width) + "\" height=\"" + n(height) + "\" viewBox=\"0 0 " + n(width) + " " + n(height) +
      "\">\n<defs>\n" + defs + "</defs>\n";
  // Soil first, then a thinner band of grass over its top. Both go in before the body, so the
  // castle is drawn in front of them.
  svg += "<rect x=\"" + n(ground_left) + "\" y=\"" + n(g.y) + "\" width=\"" +
         n(ground_right - ground_left) + "\" height=\"" + n(std::max(2.0f, 0.5f * s)) +
         "\" rx=\"4\" fill=\"#7A5533\"/>\n<rect x=\"" + n(ground_left) + "\" y=\"" + n(g.y) +
         "\" width=\"" + n(ground_right - ground_left) + "\" height=\"" +
         n(std::max(2.0f, 0.16f * s)) + "\" rx=\"3\" fill=\"#5FA347\"/>\n";
  return svg + body + "</svg>\n";
}

// Returns the library name of the picture, or an empty string when the layout is unknown, the
// World has no RenderSystem or the SVG is refused.
std::string castle_picture_sprite(World& world, std::string_view layout, float width,
                                  float height) {
  const CastleLayout* l = content().castle(layout);
  RenderSystem* render = world.find_system<RenderSystem>();
  if (!l || !render) return {};
  // The size is part of the name, cut to whole numbers, so 200.2 and 200.9 share one picture.
  const std::string name = "castle_picture_" + std::string(layout) + "_" +
                           std::to_string(static_cast<int>(width)) + "x" +
                           std::to_string(static_cast<int>(height));
  SpriteLibrary& lib = render->sprites();
  // An existing picture is returned as it is, which saves building the castle again.
  if (lib.find(name) >= 0) return name;
  std::string error;
  const std::string svg =
      castle_picture_svg(*l, content().assets_dir, width, height, std::min(width, height) * 0.06f);
  if (!lib.add_svg(name, svg, true, &error)) {
    log_error(error);
    return {};
  }
  return name;
}

}  // namespace kb
