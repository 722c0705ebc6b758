// The reference layout in windows of every shape, and taps through it back to reference points.
#include "platform/sdl/letterbox.h"

#include <cmath>
#include <optional>

#include "sdl_test_support.h"

namespace ys::sdltest {
namespace {

using sdl::Letterbox;
using sdl::PixelRect;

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

// A window on the dummy video driver: the events that SDL would deliver are pushed into its queue.
class WindowTaps : public SdlFixture {
 protected:
  void SetUp() override {
    SdlFixture::SetUp();
    // 1000 x 1000: scale 0.5208, the layout 563 px wide from x = 218.
    open(1000, 1000);
    GameObject& root = engine_.addRoot("Root");
    GameObject& button = box(root, "Button", {0, 0, 540, 960}, {1, 1, 1, 1});
    Binding count;
    count.invoke = [this] { ++taps_; };
    button.addButton().onClick.push_back(count);
  }

  void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  void finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }

  int taps_ = 0;
};

TEST_F(WindowTaps, ClickAndTouchReachTheButtonUnderThemAndTheBarsCatchNothing) {
  // (218 + 260, 490) is reference (499, 941): inside the button's top-left quarter of the layout.
  mouse(SDL_MOUSEBUTTONDOWN, 478, 490);
  mouse(SDL_MOUSEBUTTONUP, 478, 490);
  ASSERT_TRUE(frontEnd_->pumpEvents(engine_));
  EXPECT_EQ(taps_, 1);
  finger(SDL_FINGERDOWN, 0.478f, 0.49f);
  finger(SDL_FINGERUP, 0.478f, 0.49f);
  frontEnd_->pumpEvents(engine_);
  EXPECT_EQ(taps_, 2);

  // Reference (541, 941): just right of the button.
  mouse(SDL_MOUSEBUTTONDOWN, 500, 490);
  mouse(SDL_MOUSEBUTTONUP, 500, 490);
  // In the left bar, over where the layout's button would be if it were stretched.
  mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
  mouse(SDL_MOUSEBUTTONUP, 100, 100);
  // Pressed on the button, let go beside it: a slide off the button cancels the tap.
  mouse(SDL_MOUSEBUTTONDOWN, 300, 100);
  mouse(SDL_MOUSEBUTTONUP, 700, 100);
  frontEnd_->pumpEvents(engine_);
  EXPECT_EQ(taps_, 2);
}

TEST_F(WindowTaps, ClosingTheWindowEndsTheLoop) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  EXPECT_FALSE(frontEnd_->pumpEvents(engine_));
}

}  // namespace
}  // namespace ys::sdltest
