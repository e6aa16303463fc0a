#pragma once
// Numbers as the game prints them.
#include <string>
#include <string_view>

namespace kb {

// The default text form of a real number: at most 7 significant digits, no trailing zeros, no
// decimal point for whole numbers, scientific form ("1.234568E+07", "1E-05") below 1e-4 and from
// 1e7 on; "NaN", "Infinity", "-Infinity". Always with a point, whatever the locale. -0 prints 0.
std::string float_text(float value);

// A whole number with its digits in groups of three, joined by `separator` ("12,500" in English,
// "12.500" in Spanish).
std::string grouped_number(long long value, std::string_view separator);

}  // namespace kb
