/*
 * Turns the enabled sprites, lines and particles, plus whatever the layer sources add, into one
 * sorted list of screen quads and hands it to the render target. draw() is the path that can skip
 * work: it builds the list, compares it with a copy of what was last rendered and submits only on
 * a difference. Before the list is filled, the sprite atlas is brought to the pixel density the
 * screen needs, in stages so that the first frame waits only for the art it shows. Components join
 * and leave the system's rosters as they are enabled and disabled. The camera's conversions at the
 * end read the screen size held here.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_target.h"
#include "platform/render/sprite_renderer.h"

namespace kb {

// std::sort does not keep equal elements in place, so seq has to settle ties; otherwise
// overlapping quads of one order could swap between frames.
void DrawList::sort() {
  std::sort(quads_.begin(), quads_.end(), [](const DrawQuad& a, const DrawQuad& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;
  });
}

RenderSystem::RenderSystem(World& world) : world_(world) {}
// Defined here, where RenderTarget is a complete type, which its unique_ptr needs to delete the
// target.
RenderSystem::~RenderSystem() = default;

// The settle count restarts only on a real change, so passing the same size every frame does not
// hold back the new atlas. The lower bound of 1 keeps later divisions by the height defined.
void RenderSystem::set_screen_size(int width, int height) {
  width = clamp_value(width, 1, 16384);
  height = clamp_value(height, 1, 16384);
  if (width != width_ || height != height_) frames_since_resize_ = 0;
  width_ = width;
  height_ = height;
}

// Rejected values leave the old height in place. Atlas density is divided by this number, so zero,
// NaN or a tiny height must not get in.
void RenderSystem::set_closest_view_height(float world_units) {
  if (std::isfinite(world_units) && world_units > 0.1f) closest_view_height_ = world_units;
}

// The tighter axis decides, so a 1920x1080 layout still fits: 2560x1080 gives min(1.33, 1) = 1.
float RenderSystem::ui_scale() const {
  return std::min(width_ / 1920.0f, height_ / 1080.0f);
}

// A pending background read is waited for first, and its result is the answer. get() empties the
// future, so after a failed read the next call loads the folder on the calling thread.
bool RenderSystem::load_sprites(std::string* error) {
  if (sprites_loading_.valid()) {
    std::string why = sprites_loading_.get();
    if (why.empty()) return sprites_loaded_ = true;
    if (error) *error = why;
    return false;
  }
  if (sprites_loaded_) return true;
  const std::string dir = assets_dir_.empty() ? std::string("assets") : assets_dir_;
  if (!sprites_.load_folder(dir + "/sprites", error)) return false;
  sprites_loaded_ = true;
  return true;
}

void RenderSystem::start_loading_sprites() {
  if (sprites_loaded_ || sprites_loading_.valid()) return;
  // The path is built before the thread starts and captured by value, so the worker does not read
  // assets_dir_.
  const std::string dir = (assets_dir_.empty() ? std::string("assets") : assets_dir_) + "/sprites";
  // Nothing else touches the library until the read is waited for.
  sprites_loading_ = std::async(std::launch::async, [this, dir] {
    std::string error;
    // The future carries only a string: empty means the folder was loaded, anything else is the
    // error for load_sprites() to report.
    return sprites_.load_folder(dir, &error) ? std::string() : error;
  });
}

void RenderSystem::finish_loading_sprites() {
  if (!sprites_loading_.valid()) return;
  std::string error;
  if (!load_sprites(&error)) log_error(error);
}

// Gets the first frame's art under way early. A trial fill with no sprite rasterised records which
// ones the frame looks up, and only those are started in the background; ensure_atlas() collects
// them. The scene must already hold its objects, or the trial has nothing to record.
void RenderSystem::prepare_first_frame(int width, int height) {
  set_screen_size(width, height);
  std::string error;
  if (!load_sprites(&error)) {
    log_error(error);
    return;
  }
  const float density = std::min(height_ / closest_view_height_, 1024.0f);
  const float ui = ui_scale();
  sprites_.rasterise_only(density, ui, {});
  sprites_.record_lookups(true);
  fill_list();
  sprites_.record_lookups(false);
  sprites_.start_rasterise_only(density, ui, sprites_.looked_up());
  quick_first_frame_ = true;
}

// Runs before each normal fill and moves the atlas on by one stage: first-frame art, then the
// whole atlas in the background, then a blocking rebuild whenever the screen's density no longer
// fits.
void RenderSystem::ensure_atlas() {
  // Pixels per world unit at the closest zoom: a height of 1080 with a closest view of 10 units
  // gives 108. The cap bounds the art's size on tall screens or very close views.
  const float density = std::min(height_ / closest_view_height_, 1024.0f);
  const float ui = ui_scale();
  if (quick_first_frame_) {
    quick_first_frame_ = false;
    // The first frame's art may have been started while the renderer was made.
    if (sprites_.rasterising()) sprites_.finish_rasterise(true);
    // A complete atlas needs no first-frame shortcut, so it falls through to the ordinary size
    // check.
    if (!sprites_.rasterised() || sprites_.partial()) {
      first_frame_art(density, ui);
      return;
    }
  }
  if (whole_atlas_due_) {
    whole_atlas_due_ = false;
    if (sprites_.partial()) sprites_.start_rasterise(density, ui);
  }
  // Passing false only polls: the frame goes on with the present art until the background work is
  // ready.
  if (sprites_.rasterising() && sprites_.finish_rasterise(false))
    log_info("art: ", sprites_.size(), " sprites rasterised at ", sprites_.world_density(),
             " px/unit beside the first frames (", sprites_.pages().size(), " atlas pages)");
  // Differences under one percent are accepted, so rounding or a change of a pixel or two does not
  // rebuild everything. At 108 px/unit the allowance is 1.08.
  if (sprites_.rasterised() && std::fabs(density - sprites_.world_density()) < 0.01f * density &&
      std::fabs(ui - sprites_.ui_scale()) < 0.01f * ui)
    return;
  // While a window is being dragged to a new size the old atlas is drawn scaled; the art is
  // rasterised again once the size has held for a moment.
  if (sprites_.rasterised() && frames_since_resize_ < kResizeSettleFrames) return;
  auto t0 = std::chrono::steady_clock::now();
  sprites_.rasterise(density, ui);
  last_atlas_ms_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  log_info("art: ", sprites_.size(), " sprites rasterised at ", density, " px/unit in ",
           last_atlas_ms_, " ms (", sprites_.pages().size(), " atlas pages)");
}

// Among enabled cameras the earliest created wins, and one tagged MainCamera beats any untagged
// one. Comparing creation indices makes the choice independent of roster order. Returns nullptr
// when none is enabled.
Camera* RenderSystem::main_camera() const {
  Camera* first = nullptr;
  Camera* tagged = nullptr;
  for (Camera* c : cameras.items()) {
    if (!c->enabled) continue;
    auto better = [](Camera* a, Camera* b) {
      return !a || b->game_object().creation_index() < a->game_object().creation_index();
    };
    if (better(first, c)) first = c;
    if (c->game_object().compare_tag("MainCamera") && better(tagged, c)) tagged = c;
  }
  return tagged ? tagged : first;
}

// Takes ownership of the target and adopts its size. Passing null detaches the current one and
// keeps the last screen size, so lists can still be built.
void RenderSystem::set_target(std::unique_ptr<RenderTarget> target) {
  target_ = std::move(target);
  if (target_) set_screen_size(target_->width(), target_->height());
}

// The target doubles as the text renderer, so this is nullptr while no target is set, and layer
// sources must check for that.
TextRasteriser* RenderSystem::text() const {
  return target_.get();
}

namespace {

// The low 20 bits number a component's own quads, the rest its object. Object 3 starts at 3145728,
// after the first 1048576 quads of object 2.
std::uint64_t seq_of(const Component& c, std::uint64_t sub = 0) {
  return (c.game_object().creation_index() << 20) + sub;
}

// Drops quads that cannot touch the screen.
bool visible(const DrawQuad& q, int w, int h) {
  // Half of width plus height is never less than half the diagonal, so the test holds at any angle
  // without trigonometry. A 30x40 quad gets 35, while its corners reach only 25.
  float r = 0.5f * (std::fabs(q.w) + std::fabs(q.h));
  return q.cx + r >= 0 && q.cy + r >= 0 && q.cx - r <= w && q.cy - r <= h;
}

void source_rect(DrawQuad& q, const SpriteFrame& f) {
  q.texture = f.page;
  q.sx = static_cast<float>(f.x);
  q.sy = static_cast<float>(f.y);
  q.sw = static_cast<float>(f.w);
  q.sh = static_cast<float>(f.h);
}

// Caches the index on the component and looks the name up again when it changes. A negative index
// does not count as cached, so a missing sprite is searched for on each call.
int resolve(const SpriteLibrary& lib, SpriteRenderer& s) {
  if (s.resolved_name != s.sprite || s.resolved_index < 0) {
    s.resolved_name = s.sprite;
    s.resolved_index = lib.find(s.sprite);
    if (s.resolved_index < 0 && !s.sprite.empty())
      log_warn("sprite '", s.sprite, "' does not exist (object ", s.game_object().name(), ")");
  }
  return s.resolved_index;
}

}  // namespace

// The first frame's sprites: a pass over the frame with every sprite a placeholder tells which
// sprites it shows; those are drawn now, the whole atlas on other threads.
void RenderSystem::first_frame_art(float density, float ui) {
  auto t0 = std::chrono::steady_clock::now();
  // Art started by prepare_first_frame() is kept if the screen still matches; after a size change
  // the work begins again from placeholders.
  const bool prepared = sprites_.rasterised() &&
                        std::fabs(density - sprites_.world_density()) < 0.01f * density &&
                        std::fabs(ui - sprites_.ui_scale()) < 0.01f * ui;
  if (!prepared) sprites_.rasterise_only(density, ui, {});
  sprites_.record_lookups(true);
  fill_list();
  sprites_.record_lookups(false);
  std::vector<char> shown = sprites_.looked_up();
  if (sprites_.looked_up_placeholder()) {
    // Sprites already drawn are added to the new ones, so the request covers both sets.
    for (std::size_t i = 0; i < shown.size(); ++i)
      if (sprites_.drawn(static_cast<int>(i))) shown[i] = 1;
    sprites_.rasterise_only(density, ui, shown);
  }
  whole_atlas_due_ = true;  // started after this frame, which then has the processor to itself
  last_atlas_ms_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  std::size_t count = 0;
  for (std::size_t i = 0; i < sprites_.size(); ++i) count += sprites_.drawn(static_cast<int>(i));
  log_info("art: the first frame's ", count, " sprites rasterised in ", last_atlas_ms_,
           " ms; the other ", sprites_.size() - count, " follow");
}

// Builds a frame from an atlas holding only sprites that have been shown. The set only grows, so a
// sprite costs a rebuild the first time it appears and none later at the same density. The second
// fill is needed because a rebuild can change the atlas rectangles the quads refer to.
void RenderSystem::fill_with_shown_art() {
  const float density = std::min(height_ / closest_view_height_, 1024.0f);
  const float ui = ui_scale();
  shown_art_.resize(sprites_.size(), 0);
  if (!sprites_.rasterised() || std::fabs(density - sprites_.world_density()) >= 0.01f * density ||
      std::fabs(ui - sprites_.ui_scale()) >= 0.01f * ui)
    sprites_.rasterise_only(density, ui, shown_art_);
  sprites_.record_lookups(true);
  fill_list();
  sprites_.record_lookups(false);
  if (!sprites_.looked_up_placeholder()) return;
  const std::vector<char>& seen = sprites_.looked_up();
  for (std::size_t i = 0; i < seen.size() && i < shown_art_.size(); ++i)
    if (seen[i]) shown_art_[i] = 1;
  sprites_.rasterise_only(density, ui, shown_art_);
  fill_list();
}

// Returns the system's own list, which the next build overwrites. It needs no target, so a frame
// can be built without showing it.
const DrawList& RenderSystem::build_frame() {
  if (shown_art_only_) {
    fill_with_shown_art();
    return list_;
  }
  ensure_atlas();
  if (!sprites_.rasterising()) {
    fill_list();
    return list_;
  }
  // While the whole atlas is being made, a frame that would show a sprite not drawn yet waits.
  sprites_.record_lookups(true);
  fill_list();
  sprites_.record_lookups(false);
  if (sprites_.looked_up_placeholder()) {
    // Passing true blocks until the whole atlas is ready. The list is then filled again, since the
    // first fill holds placeholder rectangles.
    sprites_.finish_rasterise(true);
    ensure_atlas();
    fill_list();
  }
  return list_;
}

namespace {

// Moves the start time forward as well, so successive calls time neighbouring stages without
// overlap.
double ms_since(std::chrono::steady_clock::time_point& t) {
  const auto now = std::chrono::steady_clock::now();
  const double ms = std::chrono::duration<double, std::milli>(now - t).count();
  t = now;
  return ms;
}

}  // namespace

void RenderSystem::fill_list() {
  auto clock = std::chrono::steady_clock::now();
  list_.clear();
  // Without a camera the view is 10 units high around the world origin, the same as an
  // orthographic size of 5.
  ViewMapping view{{0, 0}, height_ / 10.0f, width_ * 0.5f, height_ * 0.5f};
  if (Camera* cam = main_camera()) {
    view.centre = cam->transform().position();
    view.pixels_per_unit = cam->pixels_per_unit();
  }
  const float ppu = view.pixels_per_unit;

  for (SpriteRenderer* s : sprite_renderers.items()) {
    if (!s->enabled || s->color.a <= 0.0f) continue;
    int idx = resolve(sprites_, *s);
    if (idx < 0) continue;
    const SpriteFrame& f = sprites_.frame(idx);
    const Transform& t = s->transform();
    Vec2 scale = t.lossy_scale();
    // Interface art shown in the world keeps the world's 100 SVG pixels per unit.
    Vec2 natural = f.ui ? f.world_size / SpriteLibrary::kSvgPixelsPerUnit : f.world_size;
    // Setting either axis replaces both, so a size with one axis left at 0 gives a quad with no
    // extent there.
    Vec2 size = (s->size.x != 0 || s->size.y != 0) ? s->size : natural;
    Vec2 world_size{std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
    Vec2 centre = view.to_pixels(t.position());
    float rot = t.rotation();
    // A negative scale mirrors the sprite, and the explicit flip undoes it: flip_x with scale -1
    // gives no flip. The size above uses absolute values for this reason.
    std::uint8_t flip = static_cast<std::uint8_t>(((s->flip_x != (scale.x < 0)) ? 1 : 0) |
                                                  ((s->flip_y != (scale.y < 0)) ? 2 : 0));
    if (!s->tiled) {
      DrawQuad q;
      q.order = s->sorting_order;
      q.seq = seq_of(*s);
      q.cx = centre.x, q.cy = centre.y;
      q.w = world_size.x * ppu, q.h = world_size.y * ppu;
      // World angles turn counter-clockwise with y up, quad angles clockwise on screen, hence the
      // sign.
      q.angle = -rot;
      q.flip = flip;
      source_rect(q, f);
      set_color(q, s->color);
      if (visible(q, width_, height_)) list_.quads().push_back(q);
      continue;
    }
    // Tiled: whole tiles of the sprite's own size from the bottom-left, the last ones cropped.
    Vec2 tile{std::fabs(natural.x * scale.x), std::fabs(natural.y * scale.y)};
    if (tile.x <= 0 || tile.y <= 0) continue;
    // The small allowance stops a rounding error from adding an empty sliver: 3.00001 tiles stay
    // 3, while 2.5 become 3 with the last one cropped. The cap bounds the loop for tiny tiles.
    int nx = std::min(4096, static_cast<int>(std::ceil(world_size.x / tile.x - 1e-4f)));
    int ny = std::min(4096, static_cast<int>(std::ceil(world_size.y / tile.y - 1e-4f)));
    std::uint64_t sub = 0;
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        // For a width of 2.5 and tiles of 1, column 2 is 0.5 wide and centred at -1.25 + 2 + 0.25
        // = 1, so it ends exactly at the edge, 1.25.
        float w = std::min(tile.x, world_size.x - i * tile.x);
        float h = std::min(tile.y, world_size.y - j * tile.y);
        Vec2 local{-world_size.x * 0.5f + i * tile.x + w * 0.5f,
                   -world_size.y * 0.5f + j * tile.y + h * 0.5f};
        Vec2 c = view.to_pixels(t.position() + rotate_deg(local, rot));
        DrawQuad q;
        q.order = s->sorting_order;
        q.seq = seq_of(*s, sub++);
        q.cx = c.x, q.cy = c.y;
        q.w = w * ppu, q.h = h * ppu;
        q.angle = -rot;
        if (rot == 0.0f) {  // unrotated tiles meet on whole pixels, with no seam between them
          // Edges are rounded, not centre and size, so neighbours agree: a shared edge at 20.6
          // becomes 21 for both.
          float x0 = std::round(q.cx - q.w * 0.5f), x1 = std::round(q.cx + q.w * 0.5f);
          float y0 = std::round(q.cy - q.h * 0.5f), y1 = std::round(q.cy + q.h * 0.5f);
          q.cx = (x0 + x1) * 0.5f, q.cy = (y0 + y1) * 0.5f, q.w = x1 - x0, q.h = y1 - y0;
        }
        source_rect(q, f);
        q.sw *= w / tile.x;
        // Source rows run downwards, so cutting from the top moves sy down: a 64-pixel frame at a
        // quarter of its height skips 48 rows and keeps 16.
        float cut = f.h * (1.0f - h / tile.y);  // keep the bottom of a cropped tile
        q.sy += cut, q.sh -= cut;
        set_color(q, s->color);
        if (visible(q, width_, height_)) list_.quads().push_back(q);
      }
  }

  times_.sprites = ms_since(clock);
  const int white = sprites_.find(SpriteLibrary::kWhite);
  for (LineRenderer* l : line_renderers.items()) {
    if (!l->enabled || l->width <= 0) continue;
    Vec2 a = l->start, b = l->end;
    if (!l->use_world_space)
      a = l->transform().transform_point(a), b = l->transform().transform_point(b);
    if (!a.finite() || !b.finite()) continue;
    int idx = l->sprite.empty() ? white : sprites_.find(l->sprite);
    // An unknown sprite name falls back to the plain white sprite, so the line still shows in its
    // colours.
    if (idx < 0) idx = white;
    if (idx < 0) continue;
    const SpriteFrame& f = sprites_.frame(idx);
    Vec2 pa = view.to_pixels(a), pb = view.to_pixels(b);
    // Colour gradients are drawn as a few segments of flat colour.
    const int segments = l->start_color == l->end_color ? 1 : 8;
    // Measured between pixel positions, where y already points down, so unlike a sprite's rotation
    // it is not negated.
    float angle = std::atan2(pb.y - pa.y, pb.x - pa.x) * kRadToDeg;
    for (int k = 0; k < segments; ++k) {
      float t0 = static_cast<float>(k) / segments, t1 = static_cast<float>(k + 1) / segments;
      Vec2 p0 = pa + (pb - pa) * t0, p1 = pa + (pb - pa) * t1;
      // Each segment takes the colour at its middle: the first of 8 uses 0.0625, so neither end
      // shows the pure end colour.
      float tm = (t0 + t1) * 0.5f;
      Color c{
          lerp(l->start_color.r, l->end_color.r, tm), lerp(l->start_color.g, l->end_color.g, tm),
          lerp(l->start_color.b, l->end_color.b, tm), lerp(l->start_color.a, l->end_color.a, tm)};
      DrawQuad q;
      q.order = l->sorting_order;
      q.seq = seq_of(*l, static_cast<std::uint64_t>(k));
      q.cx = (p0.x + p1.x) * 0.5f, q.cy = (p0.y + p1.y) * 0.5f;
      // Segments of a gradient are half a pixel longer, so they overlap slightly and no gap opens
      // at the joints.
      q.w = distance(p0, p1) + (segments > 1 ? 0.5f : 0.0f);
      // A thin line seen from afar keeps at least one pixel of thickness instead of fading out.
      q.h = std::max(1.0f, l->width * ppu);
      q.angle = angle;
      source_rect(q, f);
      set_color(q, c);
      if (visible(q, width_, height_)) list_.quads().push_back(q);
    }
  }

  times_.lines = ms_since(clock);
  for (ParticleEmitter* e : emitters.items()) {
    if (!e->enabled || e->live_particles() == 0) continue;
    int idx = sprites_.find(e->sprite);
    if (idx < 0) idx = white;
    if (idx < 0) continue;
    const SpriteFrame& f = sprites_.frame(idx);
    const auto& pool = e->particles();
    // Only the front of the pool is alive; entries past live_particles() are spare or dead and
    // must not be drawn.
    for (std::size_t i = 0; i < e->live_particles(); ++i) {
      const auto& p = pool[i];
      // Spawning sets a life of at least 0.01, so the division is defined. The fraction drives
      // both size and colour.
      float k = clamp_value(p.age / p.life, 0.0f, 1.0f);
      float size = lerp(e->size_start, e->size_end, k) * p.size_k * ppu;
      Color c{lerp(e->color_start.r, e->color_end.r, k), lerp(e->color_start.g, e->color_end.g, k),
              lerp(e->color_start.b, e->color_end.b, k), lerp(e->color_start.a, e->color_end.a, k)};
      Vec2 px = view.to_pixels(p.pos);
      DrawQuad q;
      q.order = e->sorting_order;
      q.seq = seq_of(*e, i);
      q.cx = px.x, q.cy = px.y;
      q.w = q.h = size;
      q.angle = -p.rot;
      source_rect(q, f);
      set_color(q, c);
      if (c.a > 0.003f && visible(q, width_, height_)) list_.quads().push_back(q);
    }
  }

  times_.particles = ms_since(clock);
  DrawContext ctx{list_, sprites_, text(), width_, height_};
  // Sources append to the same list, and the sort below places their quads by layer, so the order
  // of the sources matters only where layer, order and seq are all equal.
  for (auto& source : layer_sources_) source(ctx);
  times_.interface = ms_since(clock);
  list_.sort();
  times_.sort = ms_since(clock);
  times_.quads = list_.size();
}

// Needs a target; both callers check for one. Everything that affects the picture is remembered
// here for draw() to compare, with the quads copied because list_ is refilled every frame.
void RenderSystem::render_list() {
  auto clock = std::chrono::steady_clock::now();
  target_->render(list_, sprites_, clear_color);
  times_.submit = ms_since(clock);
  drawn_quads_ = list_.quads();
  drawn_atlas_ = sprites_.generation();
  drawn_texts_ = target_->text_generation();
  drawn_clear_ = clear_color;
  drawn_w_ = width_, drawn_h_ = height_;
  redraw_ = false;
}

// Unlike draw(), submits even when nothing has changed.
void RenderSystem::render_frame() {
  build_frame();
  if (target_) render_list();
}

void RenderSystem::draw() {
  frame_drawn_ = false;
  times_ = {};
  if (!target_ || !draw_every_frame_) return;
  build_frame();
  // Equal quads are not enough: a rebuilt atlas or changed text textures can alter the picture
  // behind the same ids and rectangles. The quads come last, as the costliest comparison.
  const bool same = !redraw_ && drawn_w_ == width_ && drawn_h_ == height_ &&
                    drawn_atlas_ == sprites_.generation() &&
                    drawn_texts_ == target_->text_generation() && drawn_clear_ == clear_color &&
                    drawn_quads_ == list_.quads();
  if (same) return;
  render_list();
  frame_drawn_ = true;
  times_.drawn = true;
}

// Must run once per frame even if nothing was drawn, because the wait after a resize is counted
// here.
void RenderSystem::end_frame() {
  ++frames_since_resize_;
  if (target_) target_->trim_text_cache();
}

// --- components joining and leaving

void Camera::on_enable() {
  world().system<RenderSystem>().cameras.add(this, roster_slot);
}
// Does nothing if the RenderSystem cannot be found, whereas joining requires it. The other
// components leave the same way.
void Camera::on_disable() {
  if (auto* r = world().find_system<RenderSystem>()) r->cameras.remove(roster_slot);
}
void SpriteRenderer::on_enable() {
  world().system<RenderSystem>().sprite_renderers.add(this, roster_slot);
}
void SpriteRenderer::on_disable() {
  if (auto* r = world().find_system<RenderSystem>()) r->sprite_renderers.remove(roster_slot);
}
void LineRenderer::on_enable() {
  world().system<RenderSystem>().line_renderers.add(this, roster_slot);
}
void LineRenderer::on_disable() {
  if (auto* r = world().find_system<RenderSystem>()) r->line_renderers.remove(roster_slot);
}

// --- camera

Vec2 Camera::screen_size() const {
  auto& r = world().system<RenderSystem>();
  return {static_cast<float>(r.screen_width()), static_cast<float>(r.screen_height())};
}
// A zero, negative or non-finite size is replaced by 0.0001, so the result stays finite and
// positive. A 1080-pixel screen with size 5 gives 108.
float Camera::pixels_per_unit() const {
  float size =
      std::isfinite(orthographic_size) && orthographic_size > 1e-4f ? orthographic_size : 1e-4f;
  return screen_size().y / (2.0f * size);
}
float Camera::aspect() const {
  Vec2 s = screen_size();
  return s.x / s.y;
}
float Camera::view_width() const {
  return view_height() * aspect();
}
// Both spaces have y up here, so no axis is flipped. At 1920x1080 with size 5 and the camera at
// the origin, (1500, 540) gives (540 / 108, 0) = (5, 0).
Vec2 Camera::screen_to_world(Vec2 screen) const {
  Vec2 s = screen_size();
  float ppu = pixels_per_unit();
  Vec2 c = transform().position();
  return {c.x + (screen.x - s.x * 0.5f) / ppu, c.y + (screen.y - s.y * 0.5f) / ppu};
}
// The exact inverse of screen_to_world(): (5, 0) goes back to 960 + 540 = 1500 across and 540 up.
// Points outside the view give coordinates outside the screen; nothing is clamped.
Vec2 Camera::world_to_screen(Vec2 w) const {
  Vec2 s = screen_size();
  float ppu = pixels_per_unit();
  Vec2 c = transform().position();
  return {s.x * 0.5f + (w.x - c.x) * ppu, s.y * 0.5f + (w.y - c.y) * ppu};
}

}  // namespace kb
