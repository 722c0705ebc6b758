#include "letterbox.h"

#include <algorithm>
#include <cmath>

namespace ys::render {

namespace {
// Far past any screen, an edge is held back, so that no size overflows (a broken scene's, say).
constexpr float kFarEdge = 1 << 29;
}  // namespace

Letterbox::Letterbox(int width, int height) {
  scale_ =
      std::min(static_cast<float>(width) / kReferenceWidth, static_cast<float>(height) / kReferenceHeight);
  const int w = static_cast<int>(std::lround(kReferenceWidth * scale_));
  const int h = static_cast<int>(std::lround(kReferenceHeight * scale_));
  area_ = {(width - w) / 2, (height - h) / 2, w, h};
  const float coverScale =
      std::max(static_cast<float>(width) / kReferenceWidth, static_cast<float>(height) / kReferenceHeight);
  const int cw = static_cast<int>(std::lround(kReferenceWidth * coverScale));
  const int ch = static_cast<int>(std::lround(kReferenceHeight * coverScale));
  cover_ = {(width - cw) / 2, (height - ch) / 2, cw, ch};
  offsetX_ = static_cast<float>(area_.x);
  offsetY_ = static_cast<float>(area_.y);
}

PixelRect Letterbox::toPixels(const Rect& r) const {
  // Round the edges, not the size, so that a row of touching rectangles stays touching.
  const auto edge = [this](float v, float offset) {
    return static_cast<int>(std::lround(std::clamp(v * scale_ + offset, -kFarEdge, kFarEdge)));
  };
  const int x0 = edge(r.x, offsetX_), x1 = edge(r.x + r.w, offsetX_);
  const int y0 = edge(r.y, offsetY_), y1 = edge(r.y + r.h, offsetY_);
  return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<Vec2> Letterbox::toReference(float px, float py) const {
  if (scale_ <= 0) return std::nullopt;
  const bool inside = px >= static_cast<float>(area_.x) && px < static_cast<float>(area_.x + area_.w) &&
                      py >= static_cast<float>(area_.y) && py < static_cast<float>(area_.y + area_.h);
  if (!inside) return std::nullopt;
  // The last pixel row maps just inside the layout, never onto its far edge.
  const float x = std::min((px - offsetX_) / scale_, std::nextafter(kReferenceWidth, 0.0f));
  const float y = std::min((py - offsetY_) / scale_, std::nextafter(kReferenceHeight, 0.0f));
  return Vec2{x, y};
}

}  // namespace ys::render
