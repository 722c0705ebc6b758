#include "scene_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/resources.h"

namespace ys::sdl {

namespace {
using render::shownColor;

Uint8 toByte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

void tintTexture(SDL_Texture* t, const Color& c) {
  SDL_SetTextureColorMod(t, toByte(c.r), toByte(c.g), toByte(c.b));
  SDL_SetTextureAlphaMod(t, toByte(c.a));
}

int scaled(int length, float amount) {
  return static_cast<int>(std::lround(static_cast<float>(length) * amount));
}

SDL_Rect toSdl(const PixelRect& r) {
  return {r.x, r.y, r.w, r.h};
}

// What shows of a drawing at `at` in the frame `area`, in the drawing's own pixels.
SDL_Rect visiblePart(const PixelRect& at, const PixelRect& area) {
  const SDL_Rect a = toSdl(at), frame = toSdl(area);
  SDL_Rect shown{0, 0, 0, 0};
  if (!SDL_IntersectRect(&a, &frame, &shown)) return {0, 0, 0, 0};
  return {shown.x - at.x, shown.y - at.y, shown.w, shown.h};
}

int rounded(double v) {
  return static_cast<int>(std::lround(v));
}

ItemMotion motionOf(const render::DrawItem& item, const PixelRect& at) {
  return {static_cast<float>(at.x) + static_cast<float>(at.w) / 2,
          static_cast<float>(at.y) + static_cast<float>(at.h) / 2, item.scale, item.alpha};
}
}  // namespace

SDL_Rect ItemMotion::operator()(const SDL_Rect& r) const {
  if (scale == 1) return r;
  // Both edges are moved and then rounded, so neighbouring pieces (a text's runs) stay joined.
  const auto x = [&](int v) { return rounded(centreX + (static_cast<float>(v) - centreX) * scale); };
  const auto y = [&](int v) { return rounded(centreY + (static_cast<float>(v) - centreY) * scale); };
  const int left = x(r.x), top = y(r.y);
  return {left, top, x(r.x + r.w) - left, y(r.y + r.h) - top};
}

ScenePainter::ScenePainter(SDL_Renderer* renderer, const std::string& assetsDir)
    : renderer_(renderer),
      fonts_(assetsDir),
      sprites_(renderer),
      texts_(renderer, fonts_),
      solids_(renderer) {}

void ScenePainter::paint(const render::DrawList& list, const Resources& resources, const Letterbox& box,
                         bool exact) {
  exact_ = exact;
  int w = 0, h = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  } else {
    SDL_GetRendererOutputSize(renderer_, &w, &h);
  }
  const PixelRect whole{0, 0, w, h};
  requestSprites(list, resources, box, whole);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Clearing is left for the first draw, which may cover the whole frame by itself: a screen's
  // background usually does, and writing a frame of pixels twice is a good part of drawing it.
  area_ = box.area();
  cleared_ = false;
  if (!(area_ == whole)) {
    // Around the layout, what covers all of it (the base colour, the background, a pop-up's shade) is
    // drawn again scaled to cover the whole window, so that no bars show.
    area_ = whole;
    for (const render::DrawItem& item : list.items)
      if (render::fillsLayout(item))
        paintImage(std::get<render::ImageItem>(item.content), resources, box.cover(), item.dimmed,
                   ItemMotion{0, 0, 1, item.alpha});
    if (!cleared_) clear();
    area_ = box.area();
  }
  // Nothing of the layout spills over what is around it.
  const SDL_Rect area = toSdl(area_);
  SDL_RenderSetClipRect(renderer_, &area);
  for (const render::DrawItem& item : list.items) {
    const PixelRect at = box.toPixels(item.rect);
    const ItemMotion moved = motionOf(item, at);
    if (const auto* img = std::get_if<render::ImageItem>(&item.content))
      paintImage(*img, resources, at, item.dimmed, moved);
    else if (const auto* txt = std::get_if<render::TextItem>(&item.content))
      paintText(*txt, at, box.scale(), item.dimmed, moved);
    else if (const auto* ring = std::get_if<render::FocusRingItem>(&item.content))
      paintFocusRing(*ring, at, box.scale());
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!cleared_) clear();  // nothing was drawn
  sprites_.endFrame();
  texts_.endFrame();
  solids_.endFrame();
}

void ScenePainter::clear() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  cleared_ = true;
}

void ScenePainter::beforeDrawing(const SDL_Rect& drawn, bool opaque) {
  if (cleared_) return;
  const bool coversFrame = opaque && drawn.x <= area_.x && drawn.y <= area_.y &&
                           drawn.x + drawn.w >= area_.x + area_.w && drawn.y + drawn.h >= area_.y + area_.h;
  if (coversFrame) {
    cleared_ = true;
  } else {
    clear();
  }
}

void ScenePainter::requestSprites(const render::DrawList& list, const Resources& resources,
                                  const Letterbox& box, const PixelRect& output) {
  for (const render::DrawItem& item : list.items) {
    const auto* img = std::get_if<render::ImageItem>(&item.content);
    if (img == nullptr || img->sprite.empty()) continue;
    if (const auto& file = spriteFile(resources, img->sprite)) {
      const SpriteFit fit = img->preserveAspect ? SpriteFit::Keep : SpriteFit::Stretch;
      const PixelRect at = box.toPixels(item.rect);
      sprites_.request(*file, at.w, at.h, fit, visiblePart(at, box.area()));
      const PixelRect& cover = box.cover();
      if (render::fillsLayout(item) && !(cover == box.area()))
        sprites_.request(*file, cover.w, cover.h, fit, visiblePart(cover, output));
    }
  }
}

void ScenePainter::paintImage(const render::ImageItem& img, const Resources& resources, const PixelRect& at,
                              bool dimmed, const ItemMotion& moved) {
  const float fill = img.fillAmount;
  if (at.w <= 0 || at.h <= 0 || fill <= 0) return;
  Color color = shownColor(img.color, dimmed);
  color.a *= moved.alpha;
  if (img.sprite.empty()) {
    const SDL_Rect r = moved(SDL_Rect{at.x, at.y, scaled(at.w, fill), at.h});
    const SDL_Color c{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    beforeDrawing(r, c.a == 255);
    if (c.a == 255) {
      solids_.fill(r, c);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRect(renderer_, &r);
    }
    return;
  }
  const std::optional<std::string>& file = spriteFile(resources, img.sprite);
  if (!file) return;
  const SpriteTexture sprite =
      sprites_.texture(*file, at.w, at.h, img.preserveAspect ? SpriteFit::Keep : SpriteFit::Stretch,
                       visiblePart(at, area_), exact_);
  SDL_Texture* texture = sprite.texture;
  if (texture == nullptr) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const SDL_Rect& part = sprite.part;
  if (tw <= 0 || th <= 0 || sprite.fullW <= 0 || sprite.fullH <= 0 || part.w <= 0 || part.h <= 0) return;
  // Where the whole sprite goes.
  SDL_Rect whole = toSdl(at);
  if (img.preserveAspect) {
    const float s = std::min(static_cast<float>(at.w) / static_cast<float>(sprite.fullW),
                             static_cast<float>(at.h) / static_cast<float>(sprite.fullH));
    whole.w = scaled(sprite.fullW, s);
    whole.h = scaled(sprite.fullH, s);
    whole.x = at.x + (at.w - whole.w) / 2;
    whole.y = at.y + (at.h - whole.h) / 2;
  }
  // Where the texture's part of it goes (all of it, mostly).
  const double perColumn = static_cast<double>(whole.w) / sprite.fullW;
  const double perRow = static_cast<double>(whole.h) / sprite.fullH;
  const int left = whole.x + rounded(part.x * perColumn),
            right = whole.x + rounded((part.x + part.w) * perColumn);
  const int top = whole.y + rounded(part.y * perRow), bottom = whole.y + rounded((part.y + part.h) * perRow);
  // The fill cuts the sprite and its place alike, so what shows is not squeezed.
  const int filledRight = whole.x + scaled(whole.w, fill);
  const int filledColumns = scaled(sprite.fullW, fill);  // of the whole
  const SDL_Rect src{0, 0, std::min(tw, rounded((filledColumns - part.x) * static_cast<double>(tw) / part.w)),
                     th};
  // The sprite is rasterised at its resting size; its motion only moves and stretches the copy.
  const SDL_Rect dst = moved(SDL_Rect{left, top, std::min(right, filledRight) - left, bottom - top});
  if (src.w <= 0 || dst.w <= 0 || dst.h <= 0) return;
  tintTexture(texture, color);
  const bool opaque = sprite.opaque && toByte(color.a) == 255;
  beforeDrawing(dst, opaque);
  // A wide opaque sprite is copied rather than blended (see SolidTiles for why not a narrow one).
  const bool copy = opaque && dst.w >= SolidTiles::kNarrow;
  SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(renderer_, texture, &src, &dst);
}

void ScenePainter::paintFocusRing(const render::FocusRingItem& ring, const PixelRect& at, float scale) {
  // Three nested frames of filled bands: the edge, the colour, the edge again, so the ring reads
  // whatever lies under it. However small the window, each band keeps at least a pixel.
  const int band = std::max(3, static_cast<int>(std::lround(ring.width * scale)));
  const int edge = std::max(1, band / 4);
  beforeDrawing(SDL_Rect{at.x, at.y, 0, 0}, false);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const auto frame = [&](int inset, int width, const Color& c) {
    SDL_SetRenderDrawColor(renderer_, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
    const int x = at.x + inset, y = at.y + inset, w = at.w - 2 * inset, h = at.h - 2 * inset;
    const SDL_Rect sides[] = {
        {x, y, w, width}, {x, y + h - width, w, width}, {x, y, width, h}, {x + w - width, y, width, h}};
    SDL_RenderFillRects(renderer_, sides, 4);
  };
  frame(0, band, ring.edge);
  frame(edge, band - 2 * edge, ring.color);
}

void ScenePainter::paintText(const render::TextItem& txt, const PixelRect& at, float scale, bool dimmed,
                             const ItemMotion& moved) {
  TextStyle style;
  style.pixelSize = static_cast<int>(std::lround(txt.size * scale));
  style.bold = txt.bold;
  // However small the window, an outline that is on stays visible.
  style.outline = txt.outline ? std::max(1, static_cast<int>(std::lround(txt.outline->width * scale))) : 0;
  style.boxWidth = at.w;
  style.wrap = txt.wrap;
  style.align = txt.align;
  if (txt.outline) style.outlineColor = shownColor(txt.outline->color, dimmed);
  if (style.pixelSize <= 0) return;
  // Only a dimmed text needs runs of its own colours; the others are drawn from the list as they are.
  std::vector<render::ColourRun> dimmedRuns;
  if (dimmed) {
    dimmedRuns = txt.runs;
    for (render::ColourRun& run : dimmedRuns) run.color = shownColor(run.color, true);
  }
  const RenderedText* rendered = texts_.render(dimmed ? dimmedRuns : txt.runs, style);
  if (rendered == nullptr) return;

  int top = at.y;
  if (txt.valign == VAlign::Middle) top += (at.h - rendered->height) / 2;
  if (txt.valign == VAlign::Bottom) top += at.h - rendered->height;
  // Laid out at the resting size (so the cache keeps one texture through a motion), then moved.
  const auto place = [&](const SDL_Rect& r) { return moved(SDL_Rect{at.x + r.x, top + r.y, r.w, r.h}); };
  // The cached textures are shared by every frame: the fade is set on each copy.
  const Uint8 alpha = toByte(moved.alpha);
  beforeDrawing({}, false);
  // Every outline first, so that no outline of one run covers the glyphs of its neighbour.
  for (const TextPiece& p : rendered->pieces) {
    if (!p.outline) continue;
    const SDL_Rect dst = place(p.outlineAt);
    SDL_SetTextureAlphaMod(p.outline.get(), alpha);
    SDL_RenderCopy(renderer_, p.outline.get(), nullptr, &dst);
  }
  for (const TextPiece& p : rendered->pieces) {
    const SDL_Rect dst = place(p.glyphsAt);
    SDL_SetTextureAlphaMod(p.glyphs.get(), alpha);
    SDL_RenderCopy(renderer_, p.glyphs.get(), nullptr, &dst);
  }
}

const std::optional<std::string>& ScenePainter::spriteFile(const Resources& resources,
                                                           const std::string& path) {
  auto it = spriteFiles_.find(path);
  if (it == spriteFiles_.end()) it = spriteFiles_.emplace(path, resources.spriteFile(path)).first;
  return it->second;
}

}  // namespace ys::sdl
