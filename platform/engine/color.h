#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ys {

/// A colour as four single-precision channels, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static Color fromBytes(int r8, int g8, int b8, int a8 = 255);
  bool operator==(const Color&) const = default;
};

/// Parses "#RRGGBB" or "#RRGGBBAA" (hex digits in any case); nothing for anything else.
std::optional<Color> parseHexColor(std::string_view text);

/// "#RRGGBBAA" in upper case, each channel rounded to the nearest byte.
std::string toHex(const Color& c);

}  // namespace ys
