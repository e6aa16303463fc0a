#include "platform/core/number_text.h"

#include <charconv>
#include <cmath>

namespace kb {

std::string float_text(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (v == 0.0f) return "0";
  char buf[32];
  // %g's rules, without the locale: 7 significant digits, fixed form for exponents -4 .. 6.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
  if (ec != std::errc()) return "0";
  std::string out(buf, end);
  for (char& c : out)
    if (c == 'e') c = 'E';
  return out;
}

}  // namespace kb
