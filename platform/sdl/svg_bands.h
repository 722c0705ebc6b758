#pragma once

#include <string>

#include "sdl_handles.h"

namespace ys::sdl {

/// Rasterises an SVG to fit `w` x `h` pixels (as IMG_LoadSizedSVG_RW does) in horizontal bands on
/// several threads: the rasteriser works on one thread, and a full-screen background with a few
/// gradients keeps it busy for a fifth of a second. Each band is the same document with its root
/// showing only that band's part of the drawing. Nothing when the document's root does not say its
/// size plainly enough to be cut so; the caller then rasterises it whole.
SurfacePtr rasteriseSvgInBands(const std::string& file, int w, int h);

}  // namespace ys::sdl
