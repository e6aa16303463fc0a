#pragma once
// Where a frame is drawn: the window's renderer or an off-screen software surface. Uploads the
// atlas pages, draws text with SDL2_ttf (cached) and submits a sorted DrawList in batches.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Window;

namespace kb {

class RenderTarget : public TextRasteriser {
 public:
  // The window's accelerated renderer with vsync, falling back to software.
  static std::unique_ptr<RenderTarget> for_window(SDL_Window* window, std::string* error);
  // SDL's software renderer drawing straight into the window's own surface: no graphics driver
  // is loaded for it.
  static std::unique_ptr<RenderTarget> for_window_software(SDL_Window* window, std::string* error);
  // A software renderer on an off-screen surface of that size (no video subsystem needed).
  static std::unique_ptr<RenderTarget> offscreen(int width, int height, std::string* error);
  ~RenderTarget() override;

  int width() const;
  int height() const;
  bool software() const;
  // The renderer's own name ("opengl", "software", ...).
  std::string name() const;
  bool vsync() const;
  // The window changed size: picks up the new output size.
  void refresh_size();

  void render(const DrawList& list, const SpriteLibrary& sprites, Color clear);
  void present();
  // Writes what was last rendered (before present) as PNG.
  bool save_png(const std::string& path, std::string* error);
  // What was last rendered, as RGB bytes, rows from the top.
  bool read_pixels(std::vector<std::uint8_t>& rgb, int* w, int* h);

  int text_texture(std::string_view text, int pixel_size, bool bold, int wrap_width, int line_align,
                   int* w, int* h) override;
  bool measure(std::string_view text, int pixel_size, bool bold, int* w, int* h) override;
  int line_skip(int pixel_size, bool bold) override;
  // Drops cached text not drawn for a while (called once per frame).
  void trim_text_cache();
  // Counts the text textures made so far: a text id may come back for other text.
  std::uint64_t text_generation() const;

  struct Impl;

 private:
  explicit RenderTarget(std::unique_ptr<Impl> impl);
  static std::unique_ptr<RenderTarget> window_target(SDL_Window* window, bool software,
                                                     std::string* error);
  std::unique_ptr<Impl> impl_;
};

// Font files: the `KB_FONT` / `KB_FONT_BOLD` environment settings, else fontconfig's match for
// DejaVu Sans, else the usual Debian path.
std::string find_font_file(bool bold);

}  // namespace kb
