#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <unordered_map>

#include "font_cache.h"
#include "platform/engine/color.h"
#include "platform/render/draw_list.h"
#include "platform/render/letterbox.h"
#include "solid_tiles.h"
#include "sprite_cache.h"
#include "text_cache.h"

namespace ys {
class Resources;
}  // namespace ys

namespace ys::sdl {

using render::Letterbox;
using render::PixelRect;

/// An item's motion at device pixels: a scale about the centre of where it rests, and an alpha.
struct ItemMotion {
  float centreX = 0, centreY = 0, scale = 1, alpha = 1;

  bool still() const { return scale == 1 && alpha == 1; }
  SDL_Rect operator()(const SDL_Rect& r) const;
};

/// Rasterises a draw list with an SDL renderer: images (sprite or plain colour, tint, horizontal
/// fill) and texts (colour runs, outline), item by item, dimmed items through the dimming tint.
class ScenePainter {
 public:
  ScenePainter(SDL_Renderer* renderer, const std::string& assetsDir);

  /// Clears the current render target and draws the list into it, the layout placed by `box`; the
  /// sprites' files are found through `resources`. `exact`: every sprite sharp, however long
  /// rasterising takes (a screenshot); else a large sprite still being rasterised shows coarse for a
  /// few frames.
  void paint(const render::DrawList& list, const Resources& resources, const Letterbox& box,
             bool exact = false);
  /// Whether a sprite drawn coarse has its sharp texture ready now.
  bool sharperSpriteReady() const { return sprites_.sharperReady(); }

 private:
  void clear();
  /// Clears the frame before the first draw, unless that draw covers all of it opaquely.
  void beforeDrawing(const SDL_Rect& drawn, bool opaque);
  /// Sets off the rasterising of every sprite the list shows, so that they are made side by side;
  /// `output` is the whole of what is drawn on.
  void requestSprites(const render::DrawList& list, const Resources& resources, const Letterbox& box,
                      const PixelRect& output);
  /// `moved` takes a rectangle placed at `at` to where the item's motion draws it.
  void paintImage(const render::ImageItem& img, const Resources& resources, const PixelRect& at, bool dimmed,
                  const ItemMotion& moved);
  void paintText(const render::TextItem& txt, const PixelRect& at, float scale, bool dimmed,
                 const ItemMotion& moved);
  void paintFocusRing(const render::FocusRingItem& ring, const PixelRect& at, float scale);
  /// The file of a sprite's resource path, looked up once: assets do not change while the game runs.
  const std::optional<std::string>& spriteFile(const Resources& resources, const std::string& path);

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
