#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <unordered_map>

#include "font_cache.h"
#include "letterbox.h"
#include "platform/engine/color.h"
#include "solid_tiles.h"
#include "sprite_cache.h"
#include "text_cache.h"

namespace ys {
class Engine;
class GameObject;
class Image;
struct Text;
}  // namespace ys

namespace ys::sdl {

/// Draws the engine's scene with an SDL renderer: images (sprite or plain colour, tint, horizontal
/// fill), then texts with their colour runs and outline, object by object in the engine's drawing
/// order. A button that cannot be pressed is drawn dimmed, with everything under it.
class ScenePainter {
 public:
  ScenePainter(SDL_Renderer* renderer, const std::string& assetsDir);

  /// Clears the current render target and draws the scene into it, the layout placed by `box`.
  /// `exact`: every sprite sharp, however long rasterising takes (a screenshot); else a large sprite
  /// still being rasterised shows coarse for a few frames.
  void paint(const Engine& engine, const Letterbox& box, bool exact = false);
  /// Whether a sprite drawn coarse has its sharp texture ready now.
  bool sharperSpriteReady() const { return sprites_.sharperReady(); }

 private:
  void clear();
  /// Clears the frame before the first draw, unless that draw covers all of it opaquely.
  void beforeDrawing(const SDL_Rect& drawn, bool opaque);
  /// Sets off the rasterising of every sprite the scene shows, so that they are made side by side.
  void requestSprites(const Engine& engine, const GameObject& o, const Letterbox& box);
  void paintObject(const Engine& engine, const GameObject& o, const Letterbox& box, const Color& tint);
  void paintImage(const Engine& engine, const Image& img, const PixelRect& at, const Color& tint);
  void paintText(const GameObject& o, const Text& txt, const PixelRect& at, float scale, const Color& tint);
  /// The file of a sprite's resource path, looked up once: assets do not change while the game runs.
  const std::optional<std::string>& spriteFile(const Engine& engine, const std::string& path);

  SDL_Renderer* renderer_;
  FontCache fonts_;
  SpriteCache sprites_;
  TextCache texts_;
  SolidTiles solids_;
  PixelRect area_;        // of the frame being painted
  bool cleared_ = false;  // whether the frame being painted needs no more clearing
  bool exact_ = false;
  std::unordered_map<std::string, std::optional<std::string>> spriteFiles_;
};

}  // namespace ys::sdl
