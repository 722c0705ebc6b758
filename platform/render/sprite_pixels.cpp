/*
 * Judges a sprite by its pixels' alpha bytes alone, each scan stopping at the first pixel that
 * settles the answer.
 */
#include "sprite_pixels.h"

namespace ys::render {

namespace {
std::uint32_t alpha(std::uint32_t argb) {
  return argb >> 24;
}
}  // namespace

bool everyPixelOpaque(const ArgbPixels& argb) {
  for (int y = 0; y < argb.h; ++y)
    for (int x = 0; x < argb.w; ++x)
      if (alpha(argb.at(x, y)) != 0xFF) return false;
  return true;
}

RoundingEdge roundingEdge(const ArgbPixels& argb) {
  // Cutting the only column or row would leave no pixels, so neither is reported.
  if (argb.w < 2 || argb.h < 2) return {};
  RoundingEdge edge{true, true};
  for (int y = 0; y < argb.h && edge.column; ++y) edge.column = alpha(argb.at(argb.w - 1, y)) == 0;
  for (int x = 0; x < argb.w && edge.row; ++x) edge.row = alpha(argb.at(x, argb.h - 1)) == 0;
  return edge;
}

}  // namespace ys::render
