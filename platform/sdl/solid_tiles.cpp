#include "solid_tiles.h"

#include <algorithm>

namespace ys::sdl {

namespace {
constexpr int kTile = SolidTiles::kNarrow;
constexpr std::size_t kKeptColours = 64;
}  // namespace

SDL_Texture* SolidTiles::tile(SDL_Color c) {
  const std::uint32_t key = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
  auto it = tiles_.find(key);
  if (it == tiles_.end()) {
    Entry entry;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kTile, kTile, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface) {
      SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, c.r, c.g, c.b, 255));
      entry.tile.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
      if (entry.tile) SDL_SetTextureBlendMode(entry.tile.get(), SDL_BLENDMODE_BLEND);
    }
    it = tiles_.emplace(key, std::move(entry)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.tile.get();
}

void SolidTiles::fill(const SDL_Rect& r, SDL_Color opaque) {
  SDL_Texture* t = r.w < kTile ? tile(opaque) : nullptr;
  if (t == nullptr) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, opaque.r, opaque.g, opaque.b, 255);
    SDL_RenderFillRect(renderer_, &r);
    return;
  }
  for (int y = 0; y < r.h; y += kTile) {
    const int h = std::min(kTile, r.h - y);
    const SDL_Rect src{0, 0, r.w, h}, dst{r.x, r.y + y, r.w, h};
    SDL_RenderCopy(renderer_, t, &src, &dst);
  }
}

void SolidTiles::endFrame() {
  if (tiles_.size() > kKeptColours)
    std::erase_if(tiles_, [this](const auto& e) { return e.second.lastUsed != frame_; });
  ++frame_;
}

}  // namespace ys::sdl
