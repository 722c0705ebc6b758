#include "window_icon.h"

#include "sprite_raster.h"

namespace ys::sdl {

namespace {
// Desktops scale the window icon to their own sizes; 128 reads well from a task bar up to a switcher.
constexpr int kIconSide = 128;
}  // namespace

void setWindowIcon(SDL_Window* window, const std::string& iconFile) {
  if (window == nullptr || iconFile.empty()) return;
  const SpriteRaster raster = rasteriseSprite(iconFile, kIconSide, kIconSide, SpriteFit::Keep);
  if (raster.surface) SDL_SetWindowIcon(window, raster.surface.get());
}

}  // namespace ys::sdl
