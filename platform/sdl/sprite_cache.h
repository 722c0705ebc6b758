#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "sdl_handles.h"

namespace ys::sdl {

/// How a sprite is to fill the pixels it is drawn into.
enum class SpriteFit {
  Stretch,  // the whole rectangle: rasterised to cover it, then scaled down in one direction
  Keep,     // the largest size of the sprite's own shape that fits
};

/// A sprite's texture and whether every pixel of it is opaque: such a sprite can be copied rather
/// than blended, which is much the cheaper for the software renderer.
struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  bool opaque = false;
};

/// Sprite textures by file and drawn size. An SVG is rasterised at the size it is drawn, so it stays
/// sharp at any window size; a PNG is decoded once at its own size.
class SpriteCache {
 public:
  explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// The texture of `file` for a drawing `w` x `h` pixels; a null texture when the file cannot be
  /// read. Valid until the next endFrame().
  SpriteTexture texture(const std::string& file, int w, int h, SpriteFit fit);
  /// Lets go of textures that the frame just drawn did not use, once there are many.
  void endFrame();
  void clear() { entries_.clear(); }

 private:
  using Key = std::tuple<std::string, int, int, SpriteFit>;
  struct Entry {
    TexturePtr texture;
    bool opaque = false;
    std::uint64_t lastUsed = 0;
  };

  SurfacePtr load(const std::string& file, int w, int h, SpriteFit fit) const;

  SDL_Renderer* renderer_;
  std::map<Key, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace ys::sdl
