#include "text_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/render/text_layout.h"

namespace ys::sdl {

namespace {
constexpr std::size_t kKeptTexts = 256;

void appendColor(std::string& key, const Color& c) {
  const float channels[] = {c.r, c.g, c.b, c.a};
  key.append(reinterpret_cast<const char*>(channels), sizeof channels);
}

std::string cacheKey(const std::vector<render::ColourRun>& runs, const TextStyle& s) {
  std::string key;
  for (const render::ColourRun& run : runs) {
    const std::size_t length = run.text.size();
    key.append(reinterpret_cast<const char*>(&length), sizeof length);
    key += run.text;
    appendColor(key, run.color);
  }
  key += '\0';
  const int fields[] = {s.pixelSize, s.bold, s.outline, s.boxWidth, s.wrap, static_cast<int>(s.align)};
  key.append(reinterpret_cast<const char*>(fields), sizeof fields);
  appendColor(key, s.outlineColor);
  return key;
}

Uint8 toByte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color toSdl(const Color& c) {
  return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

TexturePtr renderRun(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, SDL_Color color,
                     SDL_Rect& at) {
  SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), color));
  if (!surface) return nullptr;
  at.w = surface->w;
  at.h = surface->h;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

int alignedLeft(HAlign align, int boxWidth, int lineWidth) {
  switch (align) {
    case HAlign::Left:
      return 0;
    case HAlign::Center:
      return (boxWidth - lineWidth) / 2;
    case HAlign::Right:
      return boxWidth - lineWidth;
  }
  return 0;
}
}  // namespace

std::optional<RenderedText> TextCache::build(const std::vector<render::ColourRun>& runs,
                                             const TextStyle& style) {
  TTF_Font* font = fonts_.font(style.pixelSize, style.bold);
  TTF_Font* outlineFont =
      style.outline > 0 ? fonts_.font(style.pixelSize, style.bold, style.outline) : nullptr;
  if (font == nullptr || (style.outline > 0 && outlineFont == nullptr)) return std::nullopt;

  const render::MeasureText measure = [font](std::string_view piece) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, std::string(piece).c_str(), &w, &h) == 0 ? w : 0;
  };
  std::vector<TextRun> coloured;
  for (const render::ColourRun& run : runs) coloured.push_back({run.text, run.color});
  const std::vector<render::TextLine> lines =
      render::layoutText(coloured, style.boxWidth, style.wrap, measure);

  RenderedText out;
  const int lineSkip = TTF_FontLineSkip(font);
  if (!lines.empty()) out.height = static_cast<int>(lines.size() - 1) * lineSkip + TTF_FontHeight(font);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int x = alignedLeft(style.align, style.boxWidth, lines[i].width);
    const int y = static_cast<int>(i) * lineSkip;
    for (const TextRun& run : lines[i].runs) {
      const int advance = measure(run.text);
      TextPiece piece;
      piece.glyphsAt = {x, y, 0, 0};
      piece.glyphs = renderRun(renderer_, font, run.text, toSdl(run.color.value_or(Color{})), piece.glyphsAt);
      if (piece.glyphs && outlineFont != nullptr) {
        // The outlined glyphs are larger by the outline on every side.
        piece.outlineAt = {x - style.outline, y - style.outline, 0, 0};
        piece.outline =
            renderRun(renderer_, outlineFont, run.text, toSdl(style.outlineColor), piece.outlineAt);
      }
      x += advance;
      if (!piece.glyphs) continue;
      out.pieces.push_back(std::move(piece));
    }
  }
  return out;
}

const RenderedText* TextCache::render(const std::vector<render::ColourRun>& runs, const TextStyle& style) {
  std::string key = cacheKey(runs, style);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    std::optional<RenderedText> built = build(runs, style);
    if (!built) return nullptr;
    it = entries_.emplace(std::move(key), Entry{std::move(*built), 0}).first;
  }
  it->second.lastUsed = frame_;
  return &it->second.rendered;
}

void TextCache::endFrame() {
  if (entries_.size() > kKeptTexts)
    std::erase_if(entries_, [this](const auto& e) { return e.second.lastUsed != frame_; });
  ++frame_;
}

}  // namespace ys::sdl
