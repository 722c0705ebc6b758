#pragma once

#include <SDL.h>

#include <string>

#include "sdl_handles.h"

namespace ys::sdl {

/// How a sprite is to fill the pixels it is drawn into.
enum class SpriteFit {
  Stretch,  // the whole rectangle: rasterised to cover it, then scaled down in one direction
  Keep,     // the largest size of the sprite's own shape that fits
};

/// A sprite's pixels, and whether every one of them is opaque. The surface holds `part` of the sprite
/// as it would be rasterised whole at `fullW` x `fullH`, stretched over all its pixels: mostly the
/// whole at the surface's own size, but only what shows of a sprite drawn far larger than the screen.
struct SpriteRaster {
  SurfacePtr surface;  // null when the file cannot be read, or nothing of the sprite shows
  bool opaque = false;
  int fullW = 0, fullH = 0;
  SDL_Rect part{0, 0, 0, 0};
};

/// Reads a sprite file: an SVG rasterised for a drawing of `w` x `h` pixels, a PNG at its own size.
/// Touches nothing but the file and the new surface, so it may run on any thread.
SpriteRaster rasteriseSprite(const std::string& file, int w, int h, SpriteFit fit);

/// Reads an SVG sprite for a drawing of `w` x `h` pixels of which only `visible` (in the drawing's own
/// pixels) shows: only that part is rasterised, `divisor` times coarser if asked, and never more than
/// `maxSide` pixels on a side, however large the drawing. Any thread, as rasteriseSprite.
SpriteRaster rasteriseSpritePart(const std::string& file, int w, int h, SpriteFit fit, SDL_Rect visible,
                                 int divisor, int maxSide);

}  // namespace ys::sdl
