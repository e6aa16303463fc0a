#pragma once
// One frame's drawing as a list of textured quads in screen pixels (SDL's top-left origin, y
// down), sorted by layer, order and sequence, then sent to the renderer in batches.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace kb {

class SpriteLibrary;

struct DrawQuad {
  int layer = 0;                         // 0 world, then canvases
  int order = 0;                         // sorting order within the layer
  std::uint64_t seq = 0;                 // tie-break: creation order, then emission order
  int texture = 0;                       // >= 0: atlas page; < 0: a text texture of the target
  float cx = 0, cy = 0;                  // centre in pixels
  float w = 0, h = 0;                    // size in pixels
  float angle = 0;                       // degrees, clockwise on screen
  float sx = 0, sy = 0, sw = 0, sh = 0;  // source rectangle in texture pixels
  std::uint8_t flip = 0;                 // 1 horizontal, 2 vertical
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  bool operator==(const DrawQuad&) const = default;
};

class DrawList {
 public:
  void clear() { quads_.clear(); }
  DrawQuad& add() { return quads_.emplace_back(); }
  void sort();
  const std::vector<DrawQuad>& quads() const { return quads_; }
  std::vector<DrawQuad>& quads() { return quads_; }
  std::size_t size() const { return quads_.size(); }

 private:
  std::vector<DrawQuad> quads_;
};

inline std::uint8_t to_byte(float v) {
  return static_cast<std::uint8_t>(clamp_value(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
inline void set_color(DrawQuad& q, const Color& c, float alpha = 1.0f) {
  q.r = to_byte(c.r), q.g = to_byte(c.g), q.b = to_byte(c.b), q.a = to_byte(c.a * alpha);
}

// Text drawn by the target's text renderer: returns a texture id (< 0) and the size in pixels, or
// 0 when text cannot be drawn (no fonts, nothing to show).
class TextRasteriser {
 public:
  virtual ~TextRasteriser() = default;
  // A texture of the text; "\n" starts a new line, and with wrap_width > 0 lines also break at
  // that width. Lines are aligned within the texture by line_align (0 left, 1 centre, 2 right).
  virtual int text_texture(std::string_view text, int pixel_size, bool bold, int wrap_width,
                           int line_align, int* w, int* h) = 0;
  // The size of one line of text.
  virtual bool measure(std::string_view text, int pixel_size, bool bold, int* w, int* h) = 0;
  // The distance between the tops of two lines.
  virtual int line_skip(int pixel_size, bool bold) {
    int w = 0, h = 0;
    return measure("Ag", pixel_size, bold, &w, &h) ? h : pixel_size;
  }
};

// What a layer source needs to add its quads.
struct DrawContext {
  DrawList& list;
  const SpriteLibrary& sprites;
  TextRasteriser* text;  // nullptr when there is no text renderer
  int width, height;     // screen pixels
};

}  // namespace kb
