#pragma once

#include <SDL.h>

#include <cstdint>
#include <future>
#include <map>
#include <string>
#include <tuple>

#include "sdl_handles.h"
#include "sprite_raster.h"

namespace ys::sdl {

/// A sprite's texture and whether every pixel of it is opaque: such a sprite can be copied rather
/// than blended, which is much the cheaper for the software renderer.
struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  bool opaque = false;
};

/// Sprite textures by file and drawn size. An SVG is rasterised at the size it is drawn, so it stays
/// sharp at any window size; a PNG is decoded once at its own size.
///
/// Rasterising is slow (a full-screen background with a few gradients takes a fifth of a second), so
/// the sprites a frame needs are rasterised side by side on worker threads, and a large sprite that
/// is not ready shows first as a coarse copy, replaced by the sharp one a few frames later.
class SpriteCache {
 public:
  explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// Starts rasterising `file` for a drawing `w` x `h` pixels, unless it is there or under way.
  void request(const std::string& file, int w, int h, SpriteFit fit);
  /// The texture of `file` for a drawing `w` x `h` pixels; a null texture when the file cannot be
  /// read. `exact`: wait for the sharp texture rather than show a coarse one. Valid until endFrame().
  SpriteTexture texture(const std::string& file, int w, int h, SpriteFit fit, bool exact);
  /// Whether a sharp texture is ready where a coarse one was drawn: the screen is worth drawing again.
  bool sharperReady() const;
  /// Lets go of textures that the frame just drawn did not use, once there are many.
  void endFrame();

 private:
  using Key = std::tuple<std::string, int, int, SpriteFit>;
  struct Entry {
    std::future<SpriteRaster> pending;  // valid while the sharp raster is being made
    std::future<SpriteRaster> coarse;   // of a large sprite, made beside it
    TexturePtr texture;                 // the sharp one, or else the coarse one
    bool opaque = false;
    bool showsCoarse = false;
    std::uint64_t lastUsed = 0;
  };

  std::map<Key, Entry>::iterator find(const std::string& file, int w, int h, SpriteFit fit);
  void adopt(Entry& entry, SpriteRaster raster, bool coarse);

  SDL_Renderer* renderer_;
  std::map<Key, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace ys::sdl
