// The reference layout in windows of every shape, and taps through it back to reference points.
#include "platform/render/letterbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace ys::render {
namespace {

struct MappingCase {
  const char* window;
  int w, h;
  float px, py;
  std::optional<Vec2> reference;  // nothing: the point is in a bar
};

TEST(Letterbox, MapsOutputPixelsToReferencePoints) {
  const MappingCase cases[] = {
      {"reference size", 1080, 1920, 0, 0, Vec2{0, 0}},
      {"reference size, last pixel", 1080, 1920, 1079, 1919, Vec2{1079, 1919}},
      {"half size", 540, 960, 270, 480, Vec2{540, 960}},
      {"double density", 2160, 3840, 1, 1, Vec2{0.5f, 0.5f}},
      // 1920 x 1080: scale 0.5625, the layout 608 px wide from x = 656.
      {"landscape, left edge of the layout", 1920, 1080, 656, 0, Vec2{0, 0}},
      {"landscape, centre", 1920, 1080, 960, 540, Vec2{(960 - 656) / 0.5625f, 960}},
      {"landscape, left bar", 1920, 1080, 655, 500, std::nullopt},
      {"landscape, right bar", 1920, 1080, 1264, 500, std::nullopt},
      // 1000 x 2000: scale 0.92593, the layout 1778 px high from y = 111.
      {"tall, top bar", 1000, 2000, 500, 110, std::nullopt},
      {"tall, bottom bar", 1000, 2000, 500, 1889, std::nullopt},
      {"tall, top edge of the layout", 1000, 2000, 500, 111, Vec2{540, 0}},
  };
  for (const MappingCase& c : cases) {
    SCOPED_TRACE(c.window);
    const std::optional<Vec2> got = Letterbox(c.w, c.h).toReference(c.px, c.py);
    ASSERT_EQ(got.has_value(), c.reference.has_value());
    if (!got) continue;
    EXPECT_NEAR(got->x, c.reference->x, 0.05f);
    EXPECT_NEAR(got->y, c.reference->y, 0.05f);
    // Whatever the window, a mapped point lies inside the layout.
    EXPECT_TRUE((Rect{0, 0, 1080, 1920}.contains(*got)));
  }
}

TEST(Letterbox, CentresTheLayoutAndTilesNeighbouringRectangles) {
  const Letterbox landscape(1920, 1080);
  EXPECT_EQ(landscape.area(), (PixelRect{656, 0, 608, 1080}));
  // Three thirds of the width at an awkward scale: no gap, no overlap, the whole width.
  const Letterbox odd(700, 1244);
  const float third = 1080.0f / 3;
  int right = odd.area().x;
  for (int i = 0; i < 3; ++i) {
    const PixelRect r = odd.toPixels({third * static_cast<float>(i), 0, third, 100});
    EXPECT_EQ(r.x, right);
    right = r.x + r.w;
  }
  EXPECT_EQ(right, odd.area().x + odd.area().w);
}

TEST(Letterbox, CoverFillsTheOutputAroundTheAreaCentredOnIt) {
  struct Case {
    int w, h;
    PixelRect area, cover;
  };
  const Case cases[] = {
      {1170, 2532, {0, 226, 1170, 2080}, {-127, 0, 1424, 2532}},  // a tall phone: bars above and below
      {1920, 1080, {656, 0, 608, 1080}, {0, -1166, 1920, 3413}},  // landscape: bars at the sides
      {1080, 1920, {0, 0, 1080, 1920}, {0, 0, 1080, 1920}},       // no bars: the same rectangle
  };
  for (const Case& c : cases) {
    const Letterbox box(c.w, c.h);
    EXPECT_EQ(box.area(), c.area) << c.w << "x" << c.h;
    EXPECT_EQ(box.cover(), c.cover) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace ys::render
