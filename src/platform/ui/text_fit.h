#pragma once
// Fitting interface text into its rectangle: lines break only between words (a word is never
// cut), the text keeps its size when it fits and shrinks only when it cannot, and then just as
// much as it must.
#include <string>
#include <string_view>

namespace kb {

class TextRasteriser;

struct TextFit {
  int px = 0;         // the pixel size to draw at
  std::string lines;  // the text with its line breaks ("\n")
  int width = 0;      // the widest line, in pixels
  int height = 0;     // all lines, in pixels
  bool fits = false;  // within the box at `px`
};

// Breaks `text` into lines no wider than `max_width`, between words only (a file path too long
// for a line also breaks after one of its slashes); line breaks already in the text are kept.
// Returns false when a word alone is wider than `max_width` (it then stands on a line of its
// own).
bool wrap_words(TextRasteriser& r, std::string_view text, int px, bool bold, int max_width,
                std::string* lines);

// Lays the text out in a box of that size (pixels) at `px`: on one line, or wrapped between words
// when `wrap`. With `shrink`, a text that does not fit takes the largest size (down to 6 px)
// at which it does.
TextFit fit_text(TextRasteriser& r, std::string_view text, int px, bool bold, float box_w,
                 float box_h, bool wrap, bool shrink);

// The same text laid out at exactly `px` (no shrinking), to measure it.
TextFit layout_text(TextRasteriser& r, std::string_view text, int px, bool bold, float box_w,
                    float box_h, bool wrap);

}  // namespace kb
