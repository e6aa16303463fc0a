#pragma once
// Sprites are SVG files in assets/sprites/ (world art; 100 SVG pixels = 1 world unit) and
// assets/sprites/ui/ (interface art; 1 SVG pixel = 1 pixel of the 1920x1080 reference layout).
// They are rasterised with librsvg + cairo into atlas pages at the density the screen needs, and
// again whenever that density changes (a resize). Pixels are kept as straight (not premultiplied)
// RGBA so tinting and blending give clean edges.
#include <cstdint>
#include <future>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"

namespace kb {

struct AtlasPage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // bytes R, G, B, A in memory order, straight alpha
};

struct SpriteFrame {
  std::string name;
  int page = -1;
  int x = 0, y = 0, w = 0, h = 0;  // rectangle in the page, in pixels
  Vec2 world_size{};               // world units (world art) or reference pixels (interface art)
  bool ui = false;
  int slice = 0;  // nine-slice border in page pixels (rounded panels), 0 for plain sprites
};

class SpriteLibrary {
 public:
  SpriteLibrary() = default;
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;
  ~SpriteLibrary();

  static constexpr float kSvgPixelsPerUnit = 100.0f;
  static constexpr int kPageSize = 2048;
  static constexpr int kMaxSpritePixels = 1024;  // largest side of one rasterised sprite

  // Reads every SVG under dir (and dir/ui). Returns false with a message when the folder cannot
  // be read; a single broken file is logged and skipped.
  bool load_folder(const std::string& dir, std::string* error);
  // Adds one sprite from SVG text (tests, generated art).
  bool add_svg(std::string name, std::string svg, bool ui, std::string* error);

  // Rasterises every sprite: world art at `world_density` pixels per world unit, interface art
  // at `ui_scale` pixels per reference pixel. Runs on several threads when there is much to do.
  void rasterise(float world_density, float ui_scale);
  // The same, with only the sprites marked in `only` (by index) drawn: the others stand as one
  // clear pixel (with their true sizes) until a whole atlas replaces it. For a first frame that
  // need not wait for all the art.
  void rasterise_only(float world_density, float ui_scale, const std::vector<char>& only);
  // Makes a whole atlas on other threads; finish_rasterise puts it in place once it is done (at
  // once with `wait`), unless sprites were added meanwhile. True when it was put in place.
  void start_rasterise(float world_density, float ui_scale);
  // The same for only the sprites marked in `only` (a first frame's art, made while the window's
  // renderer starts).
  void start_rasterise_only(float world_density, float ui_scale, std::vector<char> only);
  bool finish_rasterise(bool wait);
  bool rasterising() const { return pending_.valid(); }
  // Whether some sprite stands as a placeholder; whether sprite `index` is drawn.
  bool partial() const;
  bool drawn(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < drawn_.size() &&
           drawn_[static_cast<std::size_t>(index)];
  }
  // While on, find() notes every sprite it is asked for: what a frame shows.
  void record_lookups(bool on);
  const std::vector<char>& looked_up() const { return looked_up_; }
  bool looked_up_placeholder() const;
  bool rasterised() const { return generation_ > 0; }
  float world_density() const { return world_density_; }
  float ui_scale() const { return ui_scale_; }
  // Changes whenever the pages are rebuilt, so uploaded textures can be refreshed.
  std::uint64_t generation() const { return generation_; }

  // -1 when there is no sprite of that name.
  int find(std::string_view name) const;
  const SpriteFrame& frame(int index) const { return frames_[static_cast<std::size_t>(index)]; }
  std::size_t size() const { return sources_.size(); }
  const std::vector<AtlasPage>& pages() const { return pages_; }
  std::vector<std::string> names() const;

  // Built-in sprites made without files: "white" (solid square) and "ui_round" (rounded panel
  // drawn as nine slices, radius 16 reference pixels).
  static constexpr std::string_view kWhite = "white";
  static constexpr std::string_view kRound = "ui_round";

 private:
  struct Source {
    std::string name;
    std::string svg;
    bool ui = false;
    float width = 0, height = 0;  // intrinsic SVG size in pixels
  };
  struct Built {
    std::vector<SpriteFrame> frames;
    std::vector<AtlasPage> pages;
    std::vector<char> drawn;  // by frame: drawn, or a placeholder
    float world_density = 0, ui_scale = 0;
  };
  static Built build(const std::vector<Source>& sources, float world_density, float ui_scale,
                     const std::vector<char>* only);
  static bool measure(const std::string& name, const std::string& svg, float& width, float& height,
                      std::string* error);
  void add_measured(Source s);
  void install(Built built);

  std::vector<Source> sources_;
  std::uint64_t sources_version_ = 0;
  std::vector<SpriteFrame> frames_;  // same order as sources_, then the built-ins
  std::vector<char> drawn_;
  std::future<Built> pending_;
  std::uint64_t pending_version_ = 0;
  bool recording_ = false;
  mutable std::vector<char> looked_up_;
  std::unordered_map<std::string, int> index_;
  std::vector<AtlasPage> pages_;
  float world_density_ = 0;
  float ui_scale_ = 0;
  std::uint64_t generation_ = 0;
};

// Converts cairo's premultiplied ARGB32 (native-endian words) to straight RGBA bytes in place.
void unpremultiply_argb_to_rgba(std::uint32_t* pixels, std::size_t count);

}  // namespace kb
