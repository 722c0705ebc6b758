#pragma once

#include <cstdint>
#include <cstring>

namespace ys::render {

/// A rasterised sprite's pixels as a front end holds them: `w` x `h` pixels of 0xAARRGGBB, rows
/// `pitch` bytes apart.
struct ArgbPixels {
  const void* pixels = nullptr;
  int w = 0, h = 0, pitch = 0;

  std::uint32_t at(int x, int y) const {
    std::uint32_t pixel;
    std::memcpy(&pixel, static_cast<const unsigned char*>(pixels) + y * pitch + x * 4, sizeof pixel);
    return pixel;
  }
};

/// Whether nothing of what lies under the sprite shows through it, so it may be drawn unblended.
bool everyPixelOpaque(const ArgbPixels& argb);

/// A rasteriser fitting a document to a size rounds that size up, so a sprite asked for at 1080 px
/// may come out 1081 px wide with an empty last column, which stretching would smear in as a faint
/// edge: whether the last column and the last row are wholly transparent, to be cut off. Never both
/// of a sprite less than two pixels on a side.
struct RoundingEdge {
  bool column = false, row = false;
};
RoundingEdge roundingEdge(const ArgbPixels& argb);

}  // namespace ys::render
