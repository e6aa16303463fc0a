#include "platform/ui/text_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/draw_list.h"

namespace kb {

namespace {

constexpr int kSmallestPx = 6;
// Text boxes leave out part of the font's line height (the space above capitals and below
// descenders is mostly empty): a line counts as fitting when 80 % of its height is inside.
constexpr float kLineFill = 0.8f;

int width_of(TextRasteriser& r, std::string_view s, int px, bool bold) {
  if (s.empty()) return 0;
  int w = 0, h = 0;
  return r.measure(s, px, bold, &w, &h) ? w : 0;
}

}  // namespace

namespace {

// A word too wide for a line: a path breaks after its slashes, anything else stays whole.
std::vector<std::string> split_long_word(TextRasteriser& r, std::string_view word, int px,
                                         bool bold, int max_width) {
  std::vector<std::string> parts;
  std::string part;
  std::size_t i = 0;
  while (i < word.size()) {
    std::size_t j = word.find('/', i);
    j = j == std::string_view::npos ? word.size() : j + 1;
    const std::string_view piece = word.substr(i, j - i);
    if (!part.empty() && width_of(r, part + std::string(piece), px, bold) > max_width) {
      parts.push_back(std::move(part));
      part.clear();
    }
    part += piece;
    i = j;
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

}  // namespace

bool wrap_words(TextRasteriser& r, std::string_view text, int px, bool bold, int max_width,
                std::string* lines) {
  lines->clear();
  bool all_fit = true;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view para = text.substr(start, end - start);
    if (start > 0) *lines += '\n';
    std::string line;
    // Joins `piece` to the current line after `gap` ("" within a path, " " between words), or
    // starts a new line with it.
    auto place = [&](const std::string& piece, const char* gap) {
      if (line.empty()) {
        line = piece;
      } else if (std::string candidate = line + gap + piece;
                 width_of(r, candidate, px, bold) <= max_width) {
        line = std::move(candidate);
        return;
      } else {
        *lines += line + '\n';
        line = piece;
      }
      if (width_of(r, line, px, bold) > max_width) all_fit = false;
    };
    std::size_t i = 0;
    while (i < para.size()) {
      while (i < para.size() && para[i] == ' ') ++i;
      if (i >= para.size()) break;
      std::size_t j = para.find(' ', i);
      if (j == std::string_view::npos) j = para.size();
      const std::string_view word = para.substr(i, j - i);
      i = j;
      if (word.find('/') == std::string_view::npos || width_of(r, word, px, bold) <= max_width) {
        place(std::string(word), " ");
        continue;
      }
      const std::vector<std::string> parts = split_long_word(r, word, px, bold, max_width);
      for (std::size_t k = 0; k < parts.size(); ++k) place(parts[k], k == 0 ? " " : "");
    }
    *lines += line;
    start = end + 1;
  }
  return all_fit;
}

TextFit layout_text(TextRasteriser& r, std::string_view text, int px, bool bold, float box_w,
                    float box_h, bool wrap) {
  TextFit f;
  f.px = px;
  bool words_fit = true;
  if (wrap) {
    const int width = std::max(1, static_cast<int>(box_w));
    words_fit = wrap_words(r, text, px, bold, width, &f.lines);
    // Balanced lines: the narrowest width that needs no more lines, so a paragraph does not end
    // on one lonely word.
    const auto count = [](const std::string& s) { return std::count(s.begin(), s.end(), '\n'); };
    const auto lines = count(f.lines);
    if (words_fit && lines > 0) {
      int lo = width / 2, hi = width;
      while (lo < hi) {
        const int mid = (lo + hi) / 2;
        std::string trial;
        if (wrap_words(r, text, px, bold, mid, &trial) && count(trial) == lines)
          hi = mid;
        else
          lo = mid + 1;
      }
      if (hi < width) wrap_words(r, text, px, bold, hi, &f.lines);
    }
  } else {
    f.lines = std::string(text);
  }
  int count = 0;
  std::size_t start = 0;
  while (start <= f.lines.size()) {
    std::size_t end = f.lines.find('\n', start);
    if (end == std::string::npos) end = f.lines.size();
    f.width = std::max(f.width,
                       width_of(r, std::string_view(f.lines).substr(start, end - start), px, bold));
    ++count;
    start = end + 1;
  }
  int w = 0, line_h = 0;
  if (!r.measure("Ag", px, bold, &w, &line_h)) line_h = px;
  const int skip = count > 1 ? r.line_skip(px, bold) : line_h;
  f.height = (count - 1) * skip + line_h;
  const float needed_h = static_cast<float>((count - 1) * skip) + line_h * kLineFill;
  f.fits = words_fit && static_cast<float>(f.width) <= box_w + 0.5f && needed_h <= box_h + 0.5f;
  return f;
}

TextFit fit_text(TextRasteriser& r, std::string_view text, int px, bool bold, float box_w,
                 float box_h, bool wrap, bool shrink) {
  TextFit best = layout_text(r, text, px, bold, box_w, box_h, wrap);
  if (best.fits || !shrink || px <= kSmallestPx) return best;
  // The largest size that fits: sizes that fit form a range from the smallest upwards.
  int lo = kSmallestPx, hi = px - 1;
  TextFit found = layout_text(r, text, lo, bold, box_w, box_h, wrap);
  if (!found.fits) return found;
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    TextFit f = layout_text(r, text, mid, bold, box_w, box_h, wrap);
    if (f.fits) {
      lo = mid;
      found = std::move(f);
    } else {
      hi = mid - 1;
    }
  }
  return found;
}

}  // namespace kb
