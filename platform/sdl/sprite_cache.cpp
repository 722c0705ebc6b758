#include "sprite_cache.h"

#include <SDL_image.h>

namespace ys::sdl {

namespace {
// Enough for every sprite of a few screens at a few sizes; past it, unused ones go.
constexpr std::size_t kKeptTextures = 256;

bool isSvg(const std::string& file) {
  return file.size() >= 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
}

bool everyPixelOpaque(SDL_Surface* surface) {
  if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format)) return true;
  SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return false;
  for (int y = 0; y < argb->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

// The rasteriser rounds its size up, so a sprite asked for at 1080 px may come out 1081 px wide with
// an empty last column, which stretching would smear in as a faint edge: cut such a column (and
// such a row) off.
SurfacePtr withoutRoundingEdge(SurfacePtr surface) {
  SurfacePtr argb(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb || argb->w < 2 || argb->h < 2) return surface;
  const auto alpha = [&](int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch)[x] >>
           24;
  };
  bool emptyColumn = true, emptyRow = true;
  for (int y = 0; y < argb->h && emptyColumn; ++y) emptyColumn = alpha(argb->w - 1, y) == 0;
  for (int x = 0; x < argb->w && emptyRow; ++x) emptyRow = alpha(x, argb->h - 1) == 0;
  if (!emptyColumn && !emptyRow) return argb;
  SurfacePtr cut(SDL_CreateRGBSurfaceWithFormat(0, argb->w - emptyColumn, argb->h - emptyRow, 32,
                                                SDL_PIXELFORMAT_ARGB8888));
  if (!cut) return argb;
  SDL_SetSurfaceBlendMode(argb.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(argb.get(), nullptr, cut.get(), nullptr);
  return cut;
}

SurfacePtr rasterise(const std::string& file, int w, int h) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (rw == nullptr) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, w, h));
  SDL_RWclose(rw);
  return surface ? withoutRoundingEdge(std::move(surface)) : nullptr;
}
}  // namespace

SurfacePtr SpriteCache::load(const std::string& file, int w, int h, SpriteFit fit) const {
  if (!isSvg(file)) return SurfacePtr(IMG_Load(file.c_str()));
  // The rasteriser keeps the sprite's shape and fits it inside w x h.
  SurfacePtr surface = rasterise(file, w, h);
  if (!surface || fit == SpriteFit::Keep) return surface;
  // Stretching: rasterise along the direction that falls short, so the texture is only ever shrunk.
  if (surface->w + 1 < w) return rasterise(file, w, 0);
  if (surface->h + 1 < h) return rasterise(file, 0, h);
  return surface;
}

SpriteTexture SpriteCache::texture(const std::string& file, int w, int h, SpriteFit fit) {
  if (w <= 0 || h <= 0) return {};
  // A PNG has one size whatever it is drawn at.
  Key key = isSvg(file) ? Key{file, w, h, fit} : Key{file, 0, 0, SpriteFit::Stretch};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry entry;
    // A file that cannot be read is remembered too, so it is not read again every frame.
    if (SurfacePtr surface = load(file, w, h, fit)) {
      entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
      entry.opaque = everyPixelOpaque(surface.get());
    }
    it = entries_.emplace(std::move(key), std::move(entry)).first;
  }
  it->second.lastUsed = frame_;
  return {it->second.texture.get(), it->second.opaque};
}

void SpriteCache::endFrame() {
  if (entries_.size() > kKeptTextures)
    std::erase_if(entries_, [this](const auto& e) { return e.second.lastUsed != frame_; });
  ++frame_;
}

}  // namespace ys::sdl
