#pragma once

#include <SDL.h>

#include <string>

namespace ys::sdl {

/// Gives `window` the picture in `iconFile` (an SVG or PNG sprite) as its icon, which the desktop shows
/// in its task bar and switcher. A file that cannot be read leaves the desktop's default: the game
/// plays on without it.
void setWindowIcon(SDL_Window* window, const std::string& iconFile);

}  // namespace ys::sdl
