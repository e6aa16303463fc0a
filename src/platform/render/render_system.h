#pragma once
// Drawing: keeps the sprites, the cameras and every renderer, builds each frame's draw list and
// hands it to the render target (window or off-screen). Without a target (headless runs that
// take no screenshot) nothing is rasterised and drawing costs nothing.
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite_atlas.h"

namespace kb {

class Camera;
class SpriteRenderer;
class LineRenderer;
class ParticleEmitter;
class RenderTarget;

// Engine components join a system's list while active; the slot index makes leaving O(1).
template <class T>
class Roster {
 public:
  void add(T* c, int& slot) {
    if (slot >= 0) return;
    slot = static_cast<int>(items_.size());
    items_.push_back(c);
    slots_.push_back(&slot);
  }
  void remove(int& slot) {
    if (slot < 0 || slot >= static_cast<int>(items_.size())) return;
    std::size_t i = static_cast<std::size_t>(slot);
    items_[i] = items_.back();
    slots_[i] = slots_.back();
    *slots_[i] = slot;
    items_.pop_back();
    slots_.pop_back();
    slot = -1;
  }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
  std::vector<int*> slots_;
};

// Where the last drawn frame's drawing went, in milliseconds: the world's sprites, lines and
// particles, the interface (and other screen layers), the sort, then the target's own work.
struct DrawTimes {
  double sprites = 0, lines = 0, particles = 0, interface = 0, sort = 0, submit = 0;
  std::size_t quads = 0;
  bool drawn = false;  // false: the frame showed what the last one showed and was not drawn
};

class RenderSystem : public WorldSystem {
 public:
  explicit RenderSystem(World& world);
  ~RenderSystem() override;

  // --- screen
  int screen_width() const { return width_; }
  int screen_height() const { return height_; }
  // Sets the screen size in pixels (window resize, headless size). Art is rasterised again at
  // the next drawing if the density it needs has changed.
  void set_screen_size(int width, int height);
  // The smallest view height (world units) the game's cameras allow: sprites are rasterised
  // sharp enough for that zoom.
  void set_closest_view_height(float world_units);
  float closest_view_height() const { return closest_view_height_; }
  // Screen-space interface scale against the 1920x1080 reference layout.
  float ui_scale() const;

  // --- art
  SpriteLibrary& sprites() {
    finish_loading_sprites();
    return sprites_;
  }
  // The assets folder (holding sprites/); empty: "assets" in the working folder.
  void set_assets_dir(std::string dir) { assets_dir_ = std::move(dir); }
  const std::string& assets_dir() const { return assets_dir_; }
  // Loads the sprites (once). Returns false with a message when the folder is missing.
  bool load_sprites(std::string* error);
  // Reads the sprite files on a thread of their own (while the window opens); load_sprites() or
  // the first look at the sprites waits for them.
  void start_loading_sprites();
  // A window's first frame, made before its renderer exists: sees which sprites the frame at
  // that size shows and rasterises them on another thread while the renderer starts.
  void prepare_first_frame(int width, int height);
  // Rasterises the atlases now if the screen needs another density (also done before drawing).
  void ensure_atlas();
  // A window's first frame shows as soon as the sprites it draws are rasterised; the rest of the
  // art follows on other threads, and a frame that would show a sprite not drawn yet waits for it.
  void set_quick_first_frame(bool on) { quick_first_frame_ = on; }
  // Only the sprites frames show are rasterised, when they are first shown, and the whole atlas
  // never: for off-screen runs that draw a screenshot or two.
  void set_shown_art_only(bool on) { shown_art_only_ = on; }
  double last_atlas_ms() const { return last_atlas_ms_; }

  // --- cameras: the main camera is the first active one tagged "MainCamera", else the first.
  Camera* main_camera() const;

  // --- target
  void set_target(std::unique_ptr<RenderTarget> target);
  RenderTarget* target() const { return target_.get(); }
  // When false (headless screenshot runs), frames are only drawn on request.
  void set_draw_every_frame(bool on) { draw_every_frame_ = on; }
  Color clear_color = Color::hex(0x8FD0F5);

  // Builds this frame's sorted draw list (the game's side of drawing).
  const DrawList& build_frame();
  // Builds and draws into the target (no present).
  void render_frame();
  // Draws the list the last build_frame made into the target (no present).
  void render_built_frame() {
    if (target_) render_list();
  }
  // Whether this frame's drawing put anything new into the target. A window's frame that shows
  // exactly what the last one showed is neither rasterised nor presented again: an idle menu then
  // costs the graphics card (or a software renderer) nothing.
  bool frame_drawn() const { return frame_drawn_; }
  // The next frame is drawn whatever it shows (the window was uncovered, a screenshot is due).
  void request_redraw() { redraw_ = true; }
  const DrawList& last_list() const { return list_; }
  const DrawTimes& draw_times() const { return times_; }

  // Sources of screen-space layers (the interface). Called after the world's quads are added.
  using LayerSource = std::function<void(DrawContext&)>;
  void add_layer_source(LayerSource source) { layer_sources_.push_back(std::move(source)); }
  // Text renderer of the target, if any.
  TextRasteriser* text() const;

  // WorldSystem
  void draw() override;
  void end_frame() override;

  // Rosters, used by the components themselves.
  Roster<Camera> cameras;
  Roster<SpriteRenderer> sprite_renderers;
  Roster<LineRenderer> line_renderers;
  Roster<ParticleEmitter> emitters;

 private:
  World& world_;
  SpriteLibrary sprites_;
  std::string assets_dir_;
  std::unique_ptr<RenderTarget> target_;
  DrawList list_;
  DrawTimes times_;
  std::vector<LayerSource> layer_sources_;
  int width_ = 1280, height_ = 720;
  float closest_view_height_ = 6.0f;
  bool sprites_loaded_ = false;
  std::future<std::string> sprites_loading_;  // the error, empty when read
  void finish_loading_sprites();
  bool draw_every_frame_ = true;
  bool frame_drawn_ = false;
  bool redraw_ = true;
  bool quick_first_frame_ = false;
  bool shown_art_only_ = false;
  bool whole_atlas_due_ = false;
  std::vector<char> shown_art_;  // by sprite: rasterised for a frame that showed it
  void fill_with_shown_art();
  // What the target holds now, to tell an unchanged frame.
  std::vector<DrawQuad> drawn_quads_;
  std::uint64_t drawn_atlas_ = 0, drawn_texts_ = 0;
  Color drawn_clear_{};
  int drawn_w_ = 0, drawn_h_ = 0;
  void render_list();
  void fill_list();
  void first_frame_art(float density, float ui);
  double last_atlas_ms_ = 0;
  static constexpr int kResizeSettleFrames = 12;
  int frames_since_resize_ = kResizeSettleFrames;
};

// World-to-screen mapping of one camera, in pixels with SDL's top-left origin (for drawing).
struct ViewMapping {
  Vec2 centre;  // camera position (world)
  float pixels_per_unit;
  float half_w, half_h;  // half the screen in pixels
  Vec2 to_pixels(Vec2 world) const {
    return {half_w + (world.x - centre.x) * pixels_per_unit,
            half_h - (world.y - centre.y) * pixels_per_unit};
  }
};

}  // namespace kb
