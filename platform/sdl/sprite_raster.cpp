#include "sprite_raster.h"

#include <SDL_image.h>

#include <optional>

#include "platform/render/sprite_pixels.h"
#include "platform/render/svg_cutting.h"
#include "svg_bands.h"

namespace ys::sdl {

namespace {

using render::isSvgFile;

constexpr long kBandedSprite = 1080L * 1920 / 4;

render::ArgbPixels pixelsOf(const SDL_Surface* argb) {
  return {argb->pixels, argb->w, argb->h, argb->pitch};
}

// A sprite that the rasteriser made a pixel too large loses the empty column or row that rounding
// left (render::roundingEdge), which stretching would smear in as a faint edge.
SurfacePtr withoutRoundingEdge(SurfacePtr argb) {
  const render::RoundingEdge edge = render::roundingEdge(pixelsOf(argb.get()));
  if (!edge.column && !edge.row) return argb;
  SurfacePtr cut(SDL_CreateRGBSurfaceWithFormat(0, argb->w - edge.column, argb->h - edge.row, 32,
                                                SDL_PIXELFORMAT_ARGB8888));
  if (!cut) return argb;
  SDL_SetSurfaceBlendMode(argb.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(argb.get(), nullptr, cut.get(), nullptr);
  return cut;
}

// A loaded surface, and whether it is known to be ARGB8888 already. Known from how it was made, never
// read from the surface: its pixel format is an object SDL shares between all surfaces of that format
// and all threads, allocated and freed under a lock of SDL's own that this code cannot take part in,
// so a rasterising thread must not look into it.
struct Loaded {
  SurfacePtr surface;
  bool argb = false;
};

Loaded rasterise(const std::string& file, int w, int h) {
  // A large sprite is cut into bands rasterised side by side, into a surface made in ARGB8888.
  if (static_cast<long>(w) * h >= kBandedSprite)
    if (SurfacePtr banded = rasteriseSvgInBands(file, w, h)) return {std::move(banded), true};
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (rw == nullptr) return {};
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, w, h));
  SDL_RWclose(rw);
  return {std::move(surface), false};
}

Loaded load(const std::string& file, int w, int h, SpriteFit fit) {
  if (!isSvgFile(file)) return {SurfacePtr(IMG_Load(file.c_str())), false};
  // The rasteriser keeps the sprite's shape and fits it inside w x h.
  Loaded loaded = rasterise(file, w, h);
  if (!loaded.surface || fit == SpriteFit::Keep) return loaded;
  // Stretching: rasterise along the direction that falls short, so the texture is only ever shrunk.
  if (loaded.surface->w + 1 < w) return rasterise(file, w, 0);
  if (loaded.surface->h + 1 < h) return rasterise(file, 0, h);
  return loaded;
}

SurfacePtr inArgb(Loaded loaded) {
  if (!loaded.surface) return nullptr;
  // (A large sprite comes from the bands in this format already: no second full-screen copy.)
  return loaded.argb
             ? std::move(loaded.surface)
             : SurfacePtr(SDL_ConvertSurfaceFormat(loaded.surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// The whole sprite at the surface's own size.
SpriteRaster whole(SurfacePtr argb) {
  if (!argb) return {};
  SpriteRaster raster;
  raster.opaque = render::everyPixelOpaque(pixelsOf(argb.get()));
  raster.fullW = argb->w;
  raster.fullH = argb->h;
  raster.part = {0, 0, argb->w, argb->h};
  raster.surface = std::move(argb);
  return raster;
}

}  // namespace

SpriteRaster rasteriseSprite(const std::string& file, int w, int h, SpriteFit fit) {
  SurfacePtr argb = inArgb(load(file, w, h, fit));
  if (argb && isSvgFile(file)) argb = withoutRoundingEdge(std::move(argb));
  return whole(std::move(argb));
}

SpriteRaster rasteriseSpritePart(const std::string& file, int w, int h, SpriteFit fit, SDL_Rect visible,
                                 int divisor, int maxSide) {
  if (w <= 0 || h <= 0 || divisor <= 0 || maxSide <= 1) return {};
  if (!isSvgFile(file)) return rasteriseSprite(file, w, h, fit);
  // Only the part that shows, exactly at its size: nothing to cut off.
  const double detail = 1.0 / divisor;
  if (std::optional<SvgPart> part =
          rasteriseSvgPart(file, w, h, fit == SpriteFit::Keep, visible, detail, maxSide)) {
    SpriteRaster raster = whole(inArgb({std::move(part->surface), part->argb}));
    raster.fullW = part->fullW;
    raster.fullH = part->fullH;
    raster.part = part->part;
    return raster;
  }
  // A document that cannot be cut: the whole, but no larger than maxSide on a side, and stretched.
  // (Fitted even when stretched: covering the rectangle could go past maxSide.)
  const render::ShrunkWhole shrunk = render::shrunkWhole(w, h, detail, maxSide);
  SpriteRaster raster = rasteriseSprite(file, shrunk.w, shrunk.h, SpriteFit::Keep);
  if (!raster.surface) return raster;
  raster.fullW = fit == SpriteFit::Keep ? shrunk.unshrunk(raster.surface->w) : w;
  raster.fullH = fit == SpriteFit::Keep ? shrunk.unshrunk(raster.surface->h) : h;
  raster.part = {0, 0, raster.fullW, raster.fullH};
  return raster;
}

}  // namespace ys::sdl
