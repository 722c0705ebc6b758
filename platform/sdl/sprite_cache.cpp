#include "sprite_cache.h"

#include <SDL_image.h>

namespace ys::sdl {

namespace {
// Enough for every sprite of a few screens at a few sizes; past it, unused ones go.
constexpr std::size_t kKeptTextures = 256;

bool isSvg(const std::string& file) {
  return file.size() >= 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
}

SurfacePtr rasterise(const std::string& file, int w, int h) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (rw == nullptr) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, w, h));
  SDL_RWclose(rw);
  return surface;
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

SDL_Texture* SpriteCache::texture(const std::string& file, int w, int h, SpriteFit fit) {
  if (w <= 0 || h <= 0) return nullptr;
  // A PNG has one size whatever it is drawn at.
  Key key = isSvg(file) ? Key{file, w, h, fit} : Key{file, 0, 0, SpriteFit::Stretch};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry entry;
    // A file that cannot be read is remembered too, so it is not read again every frame.
    if (SurfacePtr surface = load(file, w, h, fit)) {
      entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
      if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    }
    it = entries_.emplace(std::move(key), std::move(entry)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture.get();
}

void SpriteCache::endFrame() {
  if (entries_.size() > kKeptTextures)
    std::erase_if(entries_, [this](const auto& e) { return e.second.lastUsed != frame_; });
  ++frame_;
}

}  // namespace ys::sdl
