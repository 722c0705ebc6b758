#pragma once

#include <SDL.h>

#include <string>

#include "sdl_handles.h"

namespace ys::sdl {

/// The SVG icon in `svgFile` rasterised at exactly `side` x `side` pixels (ARGB8888), or nullptr when
/// the file gives no such picture. The rasteriser may round its size up by a pixel, which is left off;
/// an empty edge of the drawing is kept, so every size shows the same square.
SurfacePtr squareIcon(const std::string& svgFile, int side);

/// Gives `window` the SVG icon in `iconFile` as its icon, which the desktop shows in its task bar and
/// switcher. A file that cannot be read leaves the desktop's default: the game plays on without it.
void setWindowIcon(SDL_Window* window, const std::string& iconFile);

}  // namespace ys::sdl
