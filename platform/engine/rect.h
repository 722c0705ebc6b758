#pragma once

namespace ys {

struct Vec2 {
  float x = 0, y = 0;
};

/// A rectangle in reference coordinates (1080 x 1920, origin top left, y down).
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Vec2 centre() const { return {x + w / 2, y + h / 2}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace ys
