#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>

#include "sdl_handles.h"

namespace ys::sdl {

/// Draws opaque plain rectangles. SDL's software fill (and copy) writes past the cache, which is
/// quick for a wide rectangle but about twice as slow as blending for a narrow one; so a narrow
/// rectangle is drawn by blending tiles of an opaque texture of its colour, which gives the same pixels.
class SolidTiles {
 public:
  explicit SolidTiles(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// Below this width in pixels a draw is narrow (measured at 1080 x 1920 on the software renderer).
  static constexpr int kNarrow = 256;

  void fill(const SDL_Rect& r, SDL_Color opaque);
  /// Lets go of the tiles of colours that the frame just drawn did not use, once there are many.
  void endFrame();

 private:
  struct Entry {
    TexturePtr tile;
    std::uint64_t lastUsed = 0;
  };
  SDL_Texture* tile(SDL_Color c);

  SDL_Renderer* renderer_;
  std::map<std::uint32_t, Entry> tiles_;
  std::uint64_t frame_ = 0;
};

}  // namespace ys::sdl
