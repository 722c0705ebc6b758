#pragma once

#include <algorithm>
#include <optional>

namespace ys::render {

/// A rectangle of whole pixels, origin top left, y down.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

/// Where two rectangles overlap; nothing when they do not, or either is empty.
inline std::optional<PixelRect> overlap(const PixelRect& a, const PixelRect& b) {
  if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return std::nullopt;
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace ys::render
