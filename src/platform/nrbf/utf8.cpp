// Text from a file is taken as UTF-8; what is not well-formed is replaced, as the platform's own
// reader does.
#include <string>
#include <string_view>

#include "platform/nrbf/nrbf.h"

namespace kb::nrbf {

namespace {

// Walks `in`, handing each well-formed sequence to `keep(begin, length)` and each ill-formed one
// to `replace()` (maximal subparts, as Unicode recommends).
template <class Keep, class Replace>
void walk_utf8(std::string_view in, Keep&& keep, Replace&& replace) {
  std::size_t i = 0;
  const std::size_t n = in.size();
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(in[k]); };
  while (i < n) {
    // A run of ASCII at once.
    std::size_t run = i;
    while (run < n && byte(run) < 0x80) ++run;
    if (run > i) {
      keep(i, run - i);
      i = run;
      continue;
    }
    const unsigned char c = byte(i);
    // Length of the sequence and the allowed range of its second byte (excludes overlongs,
    // surrogates and code points above U+10FFFF).
    std::size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    }
    if (len == 0) {
      replace();
      ++i;
      continue;
    }
    std::size_t k = 1;
    for (; k < len && i + k < n; ++k) {
      unsigned char b = byte(i + k);
      unsigned char l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
      if (b < l || b > h) break;
    }
    if (k == len) {
      keep(i, len);
    } else {
      replace();  // one replacement for the maximal valid prefix
    }
    i += k;
  }
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

std::string sanitize_utf8(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  walk_utf8(
      in, [&](std::size_t b, std::size_t l) { out.append(in.substr(b, l)); },
      [&] { out += kReplacement; });
  return out;
}

std::size_t sanitized_utf8_size(std::string_view in) {
  std::size_t size = 0;
  walk_utf8(
      in, [&](std::size_t, std::size_t l) { size += l; }, [&] { size += kReplacement.size(); });
  return size;
}

}  // namespace kb::nrbf
