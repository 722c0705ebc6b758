// What is read from a rasterised sprite's pixels: whether it is opaque, and the empty edge that a
// rasteriser's rounding leaves.
#include "platform/render/sprite_pixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace ys::render {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000, kClear = 0x00000000, kHalf = 0x80FF0000;

// Rows of pixels with two pixels of padding after each, as a surface's pitch may have.
struct Picture {
  int w, h;
  std::vector<std::uint32_t> rows;
  Picture(int width, int height, std::uint32_t fill)
      : w(width), h(height), rows(static_cast<std::size_t>((width + 2) * height), fill) {}
  void set(int x, int y, std::uint32_t p) { rows[static_cast<std::size_t>(y * (w + 2) + x)] = p; }
  ArgbPixels view() const { return {rows.data(), w, h, (w + 2) * 4}; }
};

TEST(SpritePixels, OpaqueOnlyWhenEveryPixelIs) {
  Picture p(3, 2, kRed);
  p.set(3, 0, kClear);  // padding is not a pixel
  EXPECT_TRUE(everyPixelOpaque(p.view()));
  p.set(2, 1, kHalf);
  EXPECT_FALSE(everyPixelOpaque(p.view()));
}

TEST(SpritePixels, TheEmptyLastColumnOrRowIsFound) {
  struct Case {
    const char* what;
    int w, h;
    std::vector<std::pair<int, int>> clear;  // pixels made transparent
    bool column, row;
  };
  const Case cases[] = {
      {"no empty edge", 3, 3, {{2, 2}}, false, false},
      {"an empty last column", 3, 3, {{2, 0}, {2, 1}, {2, 2}}, true, false},
      {"an empty last row", 3, 3, {{0, 2}, {1, 2}, {2, 2}}, false, true},
      {"both", 3, 3, {{2, 0}, {2, 1}, {2, 2}, {0, 2}, {1, 2}}, true, true},
      {"an empty first column is no rounding", 3, 3, {{0, 0}, {0, 1}, {0, 2}}, false, false},
      {"too narrow to cut", 1, 3, {{0, 0}, {0, 1}, {0, 2}}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Picture p(c.w, c.h, kRed);
    for (const auto& [x, y] : c.clear) p.set(x, y, kClear);
    const RoundingEdge edge = roundingEdge(p.view());
    EXPECT_EQ(edge.column, c.column);
    EXPECT_EQ(edge.row, c.row);
  }
}

}  // namespace
}  // namespace ys::render
