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
///
/// The texture shows `part` of the sprite as rasterised whole at `fullW` x `fullH`, stretched over
/// all its pixels: mostly the whole at the texture's own size, but only what shows of a sprite drawn
/// far larger than the screen.
struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  bool opaque = false;
  int fullW = 0, fullH = 0;
  SDL_Rect part{0, 0, 0, 0};
};

/// Sprite textures by file and drawn size. An SVG is rasterised at the size it is drawn, so it stays
/// sharp at any window size; a PNG is decoded once at its own size.
///
/// Rasterising is slow (a full-screen background with a few gradients takes a fifth of a second), so
/// the sprites a frame needs are rasterised side by side on worker threads, and a large sprite that
/// is not ready shows first as a coarse copy, replaced by the sharp one a few frames later.
///
/// An SVG drawn more than kMaxSide pixels (or the renderer's largest texture) on a side is no
/// sprite of a sound scene: only the part of it that shows is rasterised, and no larger than that
/// limit, so that a broken scene cannot take all the machine's memory and time.
class SpriteCache {
 public:
  static constexpr int kMaxSide = 4096;

  explicit SpriteCache(SDL_Renderer* renderer);

  /// Starts rasterising `file` for a drawing `w` x `h` pixels, unless it is there or under way.
  /// `visible`: what shows of the drawing, in its own pixels.
  void request(const std::string& file, int w, int h, SpriteFit fit, const SDL_Rect& visible);
  /// The texture of `file` for a drawing `w` x `h` pixels of which `visible` shows; a null texture
  /// when the file cannot be read. `exact`: wait for the sharp texture rather than show a coarse one.
  /// Valid until endFrame().
  SpriteTexture texture(const std::string& file, int w, int h, SpriteFit fit, const SDL_Rect& visible,
                        bool exact);
  /// The longest side of a drawing that is rasterised whole.
  int maxSide() const { return maxSide_; }
  /// Whether a sharp texture is ready where a coarse one was drawn: the screen is worth drawing again.
  bool sharperReady() const;
  /// Lets go of textures that the frame just drawn did not use, once there are many.
  void endFrame();

 private:
  // File, drawn size, fit, and for a drawing rasterised only where it shows, that part.
  using Key = std::tuple<std::string, int, int, SpriteFit, int, int, int, int>;
  struct Entry {
    std::future<SpriteRaster> pending;  // valid while the sharp raster is being made
    std::future<SpriteRaster> coarse;   // of a large sprite, made beside it
    TexturePtr texture;                 // the sharp one, or else the coarse one
    bool opaque = false;
    int fullW = 0, fullH = 0;
    SDL_Rect part{0, 0, 0, 0};
    bool showsCoarse = false;
    bool onlyVisible = false;  // rasterised only where it showed, so of no use once it moves
    std::uint64_t lastUsed = 0;
  };

  bool onlyVisible(const std::string& file, int w, int h) const;
  /// Null when nothing of a drawing rasterised only where it shows would show.
  Entry* find(const std::string& file, int w, int h, SpriteFit fit, const SDL_Rect& visible);
  void adopt(Entry& entry, SpriteRaster raster, bool coarse);

  SDL_Renderer* renderer_;
  int maxSide_ = kMaxSide;
  std::map<Key, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace ys::sdl
