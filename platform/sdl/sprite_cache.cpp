#include "sprite_cache.h"

#include <chrono>

namespace ys::sdl {

namespace {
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

std::map<SpriteCache::Key, SpriteCache::Entry>::iterator SpriteCache::find(const std::string& file, int w,
                                                                           int h, SpriteFit fit) {
  // A PNG has one size whatever it is drawn at.
  Key key = isSvgFile(file) ? Key{file, w, h, fit} : Key{file, 0, 0, SpriteFit::Stretch};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry entry;
    // A file that cannot be read is remembered too, so it is not read again every frame.
    entry.pending = std::async(std::launch::async, rasteriseSprite, file, w, h, fit);
    if (large(file, w, h))
      entry.coarse =
          std::async(std::launch::async, rasteriseSprite, file, w / kCoarseDivisor, h / kCoarseDivisor, fit);
    it = entries_.emplace(std::move(key), std::move(entry)).first;
  }
  it->second.lastUsed = frame_;
  return it;
}

void SpriteCache::request(const std::string& file, int w, int h, SpriteFit fit) {
  if (w > 0 && h > 0) find(file, w, h, fit);
}

void SpriteCache::adopt(Entry& entry, SpriteRaster raster, bool coarse) {
  entry.texture.reset(raster.surface ? SDL_CreateTextureFromSurface(renderer_, raster.surface.get())
                                     : nullptr);
  entry.opaque = raster.opaque;
  entry.showsCoarse = coarse;
}

SpriteTexture SpriteCache::texture(const std::string& file, int w, int h, SpriteFit fit, bool exact) {
  if (w <= 0 || h <= 0) return {};
  Entry& entry = find(file, w, h, fit)->second;
  if (entry.pending.valid()) {
    if (exact || !entry.coarse.valid() || ready(entry.pending)) {
      adopt(entry, entry.pending.get(), false);
      entry.coarse = {};
    } else if (!entry.texture) {
      adopt(entry, entry.coarse.get(), true);
    }
  }
  return {entry.texture.get(), entry.opaque};
}

bool SpriteCache::sharperReady() const {
  for (const auto& [key, entry] : entries_)
    if (entry.showsCoarse && entry.pending.valid() && ready(entry.pending)) return true;
  return false;
}

void SpriteCache::endFrame() {
  if (entries_.size() > kKeptTextures)
    std::erase_if(entries_, [this](const auto& e) { return e.second.lastUsed != frame_; });
  ++frame_;
}

}  // namespace ys::sdl
