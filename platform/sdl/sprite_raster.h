#pragma once

#include <string>

#include "sdl_handles.h"

namespace ys::sdl {

/// How a sprite is to fill the pixels it is drawn into.
enum class SpriteFit {
  Stretch,  // the whole rectangle: rasterised to cover it, then scaled down in one direction
  Keep,     // the largest size of the sprite's own shape that fits
};

/// A sprite's pixels, and whether every one of them is opaque.
struct SpriteRaster {
  SurfacePtr surface;  // null when the file cannot be read
  bool opaque = false;
};

/// Reads a sprite file: an SVG rasterised for a drawing of `w` x `h` pixels, a PNG at its own size.
/// Touches nothing but the file and the new surface, so it may run on any thread.
SpriteRaster rasteriseSprite(const std::string& file, int w, int h, SpriteFit fit);

bool isSvgFile(const std::string& file);

}  // namespace ys::sdl
