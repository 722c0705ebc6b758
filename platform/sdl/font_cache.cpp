#include "font_cache.h"

#include <filesystem>

namespace ys::sdl {

namespace {
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu";

std::string findFont(const std::string& assetsDir, const char* name) {
  std::error_code ec;
  if (!assetsDir.empty()) {
    std::string shipped = assetsDir + "/fonts/" + name;
    if (std::filesystem::is_regular_file(shipped, ec)) return shipped;
  }
  return std::string(kSystemFontDir) + "/" + name;
}
}  // namespace

FontCache::FontCache(const std::string& assetsDir)
    : regularFile_(findFont(assetsDir, "DejaVuSans.ttf")),
      boldFile_(findFont(assetsDir, "DejaVuSans-Bold.ttf")) {}

TTF_Font* FontCache::font(int pixelSize, bool bold, int outline) {
  if (pixelSize <= 0) return nullptr;
  auto& slot = fonts_[{pixelSize, bold, outline}];
  if (!slot) {
    // At SDL_ttf's 72 dpi a point is a pixel.
    slot.reset(TTF_OpenFont((bold ? boldFile_ : regularFile_).c_str(), pixelSize));
    if (slot && outline > 0) TTF_SetFontOutline(slot.get(), outline);
  }
  return slot.get();
}

}  // namespace ys::sdl
