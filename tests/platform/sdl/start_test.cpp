// Bringing the front end up on machines without a display.
#include "sdl_test_support.h"

namespace ys::sdltest {
namespace {

class Start : public SdlFixture {
 protected:
  void TearDown() override {
    SdlFixture::TearDown();
    if (display_) setenv("DISPLAY", display_->c_str(), 1);
    if (wayland_) setenv("WAYLAND_DISPLAY", wayland_->c_str(), 1);
  }
  void forgetDisplays() {
    if (const char* d = getenv("DISPLAY")) display_ = d;
    if (const char* w = getenv("WAYLAND_DISPLAY")) wayland_ = w;
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
  }
  std::optional<std::string> display_, wayland_;
};

TEST_F(Start, WindowWithoutADisplaySaysWhatToDoInstead) {
  forgetDisplays();
  unsetenv("SDL_VIDEODRIVER");
  SdlOptions options;
  const auto made = makeSdlFrontEnd(options);
  ASSERT_FALSE(made);
  EXPECT_EQ(made.error().message, "no display found (use --offscreen or --headless)");
}

TEST_F(Start, OffscreenNeedsNoDisplayWhateverDriverTheEnvironmentNames) {
  forgetDisplays();
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_RENDER_DRIVER", "opengl", 1);
  open();
  GameObject& root = engine_.addRoot("Root");
  box(root, "Square", {0, 0, 10, 10}, {0, 1, 0, 1});
  EXPECT_EQ(shoot().count(kGreen), 100);
}

}  // namespace
}  // namespace ys::sdltest
