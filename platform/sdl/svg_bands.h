#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "sdl_handles.h"

namespace ys::sdl {

/// Rasterises an SVG to fit `w` x `h` pixels (as IMG_LoadSizedSVG_RW does) in horizontal bands on
/// several threads (render::wholeInBands), into a surface made in ARGB8888. Nothing when the
/// document's root does not say its size plainly enough to be cut so, or it is too small to be worth
/// it; the caller then rasterises it whole.
SurfacePtr rasteriseSvgInBands(const std::string& file, int w, int h);

/// Some of an SVG rasterised: `part` of the whole, which would be `fullW` x `fullH` pixels, in a
/// surface that may have fewer pixels than the part (null when nothing of the sprite shows).
struct SvgPart {
  SurfacePtr surface;
  bool argb = false;  // made in ARGB8888 (as the bands are), so it needs no conversion
  int fullW = 0, fullH = 0;
  SDL_Rect part{0, 0, 0, 0};
};

/// Rasterises only what shows of an SVG drawn `w` x `h` pixels, as render::partOnly plans it. Nothing
/// when the document's root does not say its size plainly enough to be cut so.
std::optional<SvgPart> rasteriseSvgPart(const std::string& file, int w, int h, bool keepShape,
                                        const SDL_Rect& visible, double detail, int maxSide);

}  // namespace ys::sdl
