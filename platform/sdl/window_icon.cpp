#include "window_icon.h"

#include <SDL_image.h>

namespace ys::sdl {

namespace {
// Desktops scale the window icon to their own sizes; 128 reads well from a task bar up to a switcher.
constexpr int kIconSide = 128;
}  // namespace

SurfacePtr squareIcon(const std::string& svgFile, int side) {
  SDL_RWops* rw = SDL_RWFromFile(svgFile.c_str(), "rb");
  if (rw == nullptr) return nullptr;
  const SurfacePtr drawn(IMG_LoadSizedSVG_RW(rw, side, side));
  SDL_RWclose(rw);
  if (!drawn || drawn->w < side || drawn->h < side) return nullptr;
  SurfacePtr square(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!square) return nullptr;
  SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(drawn.get(), nullptr, square.get(), nullptr) != 0) return nullptr;
  return square;
}

void setWindowIcon(SDL_Window* window, const std::string& iconFile) {
  if (window == nullptr || iconFile.empty()) return;
  // Not the sprites' rasteriser: it cuts an empty last row and column off, which would leave the
  // icon a pixel short of square (the logo's shadow stops short of its edge).
  if (const SurfacePtr icon = squareIcon(iconFile, kIconSide)) SDL_SetWindowIcon(window, icon.get());
}

}  // namespace ys::sdl
