#include "sprite_cache.h"

#include <algorithm>
#include <chrono>

#include "platform/render/svg_cutting.h"

namespace ys::sdl {

namespace {
using render::isSvgFile;

// Enough for every sprite of a few screens at a few sizes; past it, unused ones go.
constexpr std::size_t kKeptTextures = 256;
// From a quarter of the reference screen on, a sprite is first drawn coarse while it is rasterised.
constexpr long kLargeSprite = 1080L * 1920 / 4;
// The coarse copy has a quarter of the width and height: a sixteenth of the work.
constexpr int kCoarseDivisor = 4;

bool ready(const std::future<SpriteRaster>& f) {
  return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool large(const std::string& file, int w, int h) {
  return static_cast<long>(w) * h >= kLargeSprite && isSvgFile(file);
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    // (0 when the renderer has no limit of its own.)
    if (info.max_texture_width > 0) maxSide_ = std::min(maxSide_, info.max_texture_width);
    if (info.max_texture_height > 0) maxSide_ = std::min(maxSide_, info.max_texture_height);
  }
}

bool SpriteCache::onlyVisible(const std::string& file, int w, int h) const {
  return isSvgFile(file) && (w > maxSide_ || h > maxSide_);
}

SpriteCache::Entry* SpriteCache::find(const std::string& file, int w, int h, SpriteFit fit,
                                      const SDL_Rect& visible) {
  const bool partly = onlyVisible(file, w, h);
  if (partly && (visible.w <= 0 || visible.h <= 0)) return nullptr;
  // A PNG has one size whatever it is drawn at.
  Key key = !isSvgFile(file) ? Key{file, 0, 0, SpriteFit::Stretch, 0, 0, 0, 0}
            : partly         ? Key{file, w, h, fit, visible.x, visible.y, visible.w, visible.h}
                             : Key{file, w, h, fit, 0, 0, 0, 0};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry entry;
    entry.onlyVisible = partly;
    // A file that cannot be read is remembered too, so it is not read again every frame.
    if (partly) {
      entry.pending =
          std::async(std::launch::async, rasteriseSpritePart, file, w, h, fit, visible, 1, maxSide_);
      if (large(file, visible.w, visible.h))
        entry.coarse = std::async(std::launch::async, rasteriseSpritePart, file, w, h, fit, visible,
                                  kCoarseDivisor, maxSide_);
    } else {
      entry.pending = std::async(std::launch::async, rasteriseSprite, file, w, h, fit);
      if (large(file, w, h))
        entry.coarse = std::async(std::launch::async, rasteriseSprite, file, w / kCoarseDivisor,
                                  h / kCoarseDivisor, fit);
    }
    it = entries_.emplace(std::move(key), std::move(entry)).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

void SpriteCache::request(const std::string& file, int w, int h, SpriteFit fit, const SDL_Rect& visible) {
  if (w > 0 && h > 0) find(file, w, h, fit, visible);
}

void SpriteCache::adopt(Entry& entry, SpriteRaster raster, bool coarse) {
  entry.texture.reset(raster.surface ? SDL_CreateTextureFromSurface(renderer_, raster.surface.get())
                                     : nullptr);
  entry.opaque = raster.opaque;
  entry.fullW = raster.fullW;
  entry.fullH = raster.fullH;
  entry.part = raster.part;
  entry.showsCoarse = coarse;
}

SpriteTexture SpriteCache::texture(const std::string& file, int w, int h, SpriteFit fit,
                                   const SDL_Rect& visible, bool exact) {
  if (w <= 0 || h <= 0) return {};
  Entry* entry = find(file, w, h, fit, visible);
  if (entry == nullptr) return {};
  if (entry->pending.valid()) {
    if (exact || !entry->coarse.valid() || ready(entry->pending)) {
      adopt(*entry, entry->pending.get(), false);
      entry->coarse = {};
    } else if (!entry->texture) {
      adopt(*entry, entry->coarse.get(), true);
    }
  }
  return {entry->texture.get(), entry->opaque, entry->fullW, entry->fullH, entry->part};
}

bool SpriteCache::sharperReady() const {
  for (const auto& [key, entry] : entries_)
    if (entry.showsCoarse && entry.pending.valid() && ready(entry.pending)) return true;
  return false;
}

void SpriteCache::endFrame() {
  const bool many = entries_.size() > kKeptTextures;
  std::erase_if(entries_, [this, many](const auto& e) {
    return e.second.lastUsed != frame_ && (many || e.second.onlyVisible);
  });
  ++frame_;
}

}  // namespace ys::sdl
