#include "sdl_libraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace ys::sdl {

namespace {
bool isSet(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0';
}

// Without a display SDL falls back to another driver after a confusing XDG_RUNTIME_DIR message;
// a player should rather hear what to do.
bool displayReachable() {
  return isSet("SDL_VIDEODRIVER") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}
}  // namespace

SdlLibraries::SdlLibraries(bool offscreen) {
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
  } else if (!displayReachable()) {
    status_ = Error{"no display found (use --offscreen or --headless)"};
    return;
  }
  // Sprites are rasterised at their drawn size, but a stretched texture still looks better smooth.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    status_ = Error{std::string("cannot start SDL video: ") + SDL_GetError()};
    return;
  }
  sdl_ = true;
  if (TTF_Init() != 0) {
    status_ = Error{std::string("cannot start SDL_ttf: ") + TTF_GetError()};
    return;
  }
  ttf_ = true;
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    status_ = Error{std::string("cannot start SDL_image: ") + IMG_GetError()};
    return;
  }
  img_ = true;
  // Those of the rasterised sprites, of SDL_image's PNGs and SVGs, and of the bands.
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGBA8888,
                        SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888,
                        SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_BGR24})
    if (SDL_PixelFormat* pinned = SDL_AllocFormat(format)) pinnedFormats_.push_back(pinned);
}

SdlLibraries::~SdlLibraries() {
  for (SDL_PixelFormat* pinned : pinnedFormats_) SDL_FreeFormat(pinned);
  if (img_) IMG_Quit();
  if (ttf_) TTF_Quit();
  if (sdl_) SDL_Quit();
  // The next instance may be in another mode; hints outlive SDL_Quit.
  SDL_ResetHints();
}

}  // namespace ys::sdl
