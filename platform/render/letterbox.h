#pragma once

#include <optional>

#include "platform/engine/rect.h"
#include "platform/render/pixel_rect.h"

namespace ys::render {

/// The reference layout's size: every rectangle of the scene is given in these coordinates.
inline constexpr float kReferenceWidth = 1080;
inline constexpr float kReferenceHeight = 1920;

/// How the reference layout sits in an output of some pixel size: scaled as large as fits, centred,
/// with bars on the two sides that are left over.
class Letterbox {
 public:
  Letterbox() = default;
  /// Fits the reference layout into an output of `width` x `height` pixels.
  Letterbox(int width, int height);

  float scale() const { return scale_; }
  /// The part of the output that shows the layout.
  const PixelRect& area() const { return area_; }
  /// The layout scaled to cover the whole output instead, centred as the area is: where what fills
  /// the layout's background is drawn so that it fills the bars as well.
  const PixelRect& cover() const { return cover_; }
  /// A reference rectangle in output pixels, edges rounded so that neighbouring rectangles of the
  /// layout tile without gaps.
  PixelRect toPixels(const Rect& r) const;
  /// An output pixel point in reference coordinates; nothing in the bars.
  std::optional<Vec2> toReference(float px, float py) const;

 private:
  float scale_ = 1;
  float offsetX_ = 0, offsetY_ = 0;
  PixelRect area_{0, 0, static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight)};
  PixelRect cover_ = area_;
};

}  // namespace ys::render
